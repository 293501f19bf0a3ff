/*
 * Turns the screen, or a picture from the network, into images, sprites and textures. A capture in
 * window pixels is asynchronous: it waits for a draw to finish, reads the frame back and posts it
 * through the scheduler. A capture in points visits the scene at once and draws it into an
 * off-screen target; the blurred one passes that image on with the blur as its processor.
 * Downloads ask the texture cache before a request is sent, and fill it when a usable reply
 * arrives.
 */
#include "libraries/jw-library/JWImageUtils.hpp"

#include <algorithm>
#include <memory>

#include "libraries/jw-library/JWImage.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/graphics/RenderTarget.hpp"
#include "libraries/stage/graphics/Renderer.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"
#include "libraries/stage/net/HttpClient.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "libraries/stage/scene/Sprite.hpp"

namespace jw {
namespace {

// A failed request, a status other than 200, a body under three bytes or one that starts as a GIF
// gives nullopt without reaching the decoder.
std::optional<stage::Image> imageOf(const stage::HttpResponse& response, const std::string& url) {
    constexpr std::string_view GifSignature = "GIF";
    const std::string& body = response.body;
    const bool usable = response.succeeded && response.status == 200 && body.size() >= GifSignature.size() &&
                        !body.starts_with(GifSignature);
    return usable ? stage::Image::decode(body, url) : std::nullopt;
}

/// Reads the frame that has just been drawn, and hands it over outside the drawing.
void onCaptured(const std::function<void(stage::Image&)>& callback) {
    stage::Director& director = stage::Director::instance();
    // The capture runs now, while the frame can still be read; only the callback waits. `mutable`
    // lets it change the image in place.
    director.scheduler().post([callback, image = director.renderer()->capture()]() mutable { callback(image); });
}

} // namespace

void captureScreenInPixels(const std::function<void(stage::Image&)>& callback) {
    // Expires with the request, whether that is carried out or dropped by a shut-down.
    static std::weak_ptr<void> pending;

    stage::Director& director = stage::Director::instance();
    if (!pending.expired() || !stage::check(director.renderer())) {
        return;
    }
    const auto request = std::make_shared<char>();
    pending = request;
    // The lambda's copy of `request` keeps `pending` from expiring once this function has
    // returned.
    director.afterDraw([callback, request] { onCaptured(callback); });
}

stage::Image captureScreenInPoints(float scale) {
    stage::Director& director = stage::Director::instance();
    const stage::Size window = director.windowSize();
    // Truncates twice, to whole points and then to whole pixels: 333 points at scale 0.5 give 166,
    // and at a content scale of 2 that makes 332 pixels, not 333.
    const auto pixels = [scale](float points) { return int(float(int(points * scale)) * stage::contentScale()); };
    const int width = pixels(window.width);
    const int height = pixels(window.height);
    if (!stage::check(director.renderer() && width > 0 && height > 0)) {
        return {};
    }

    stage::DrawList list;
    list.reset(float(height) / window.height);
    director.visit(list);
    stage::RenderTarget target{width, height};
    director.renderer()->drawTo(target, list, window);
    return target.image();
}

stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int iterations) {
    return createSpriteFromImage(captureScreenInPoints(scale), [=](stage::Image& picture) {
        // Points become whole pixels: a radius of 3 at a content scale of 1.5 gives 4. Negative
        // values are raised to 0 first, since they have no unsigned counterpart.
        image::tentBlur1D(picture, std::size_t(float(std::max(radius, 0)) * stage::contentScale()),
                          std::size_t(std::max(iterations, 0)));
    });
}

stage::Sprite* createSpriteFromImage(stage::Image image, const std::function<void(stage::Image&)>& processor) {
    if (processor) {
        processor(image);
    }
    return stage::Sprite::createWithTexture(stage::Texture::create(std::move(image)));
}

void downloadImage(const std::string& url, const std::function<void(stage::Texture*)>& callback) {
    if (stage::Texture* cached = stage::TextureCache::instance().find(url)) {
        callback(cached);
        return;
    }
    // The client replies from the main thread's queue, so the cache may be used here and now.
    const auto onResponse = [url, callback](stage::HttpClient&, const stage::HttpResponse& response) {
        if (callback) {
            auto image = imageOf(response, url);
            callback(image ? stage::TextureCache::instance().add(url, stage::Texture::create(std::move(*image)))
                           : nullptr);
        }
    };
    stage::HttpClient::instance().send({.url = url, .callback = onResponse});
}

} // namespace jw
