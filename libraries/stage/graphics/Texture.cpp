#include "libraries/stage/graphics/Texture.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include <SDL_video.h>
#include <malloc.h>

#include "libraries/stage/graphics/Gl.hpp"

namespace stage {
namespace {

float pixelsPerPicturePoint = 1;

void premultiply(Image& image) {
    for (Color& pixel : image.pixels()) {
        // Nearly all of a sheet is either opaque or clear.
        if (pixel.alpha != 255) {
            pixel = pixel.alpha == 0 ? Color::Clear : premultiplied(pixel);
        }
    }
}

/// Adds two channels at a time, each in sixteen bits of a word.
Color average(Color a, Color b, Color c, Color d) {
    const auto mean = [&](int shift) {
        constexpr std::uint32_t Lanes = 0x00FF00FF;
        const auto lanes = [shift](Color color) { return std::bit_cast<std::uint32_t>(color) >> shift & Lanes; };
        return ((lanes(a) + lanes(b) + lanes(c) + lanes(d) + 0x00020002) >> 2 & Lanes) << shift;
    };
    return std::bit_cast<Color>(mean(0) | mean(8));
}

/// Turns the mipmap level at the start of `pixels` into the next one, in place.
void halve(std::span<Color> pixels, int& width, int& height) {
    const int right = width > 1 ? 1 : 0;
    const int below = height > 1 ? width : 0;
    const int stride = std::exchange(width, std::max(width / 2, 1));
    height = std::max(height / 2, 1);

    Color* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const Color* in = &pixels[2 * y * stride];
        for (int x = 0; x < width; ++x, in += 2 * right) {
            *out++ = average(in[0], in[right], in[below], in[below + right]);
        }
    }
}

void uploadLevel(int level, int width, int height, const Color* pixels) {
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// The mipmaps are made here because a software GL takes longer to compile its own way of making them than this takes
/// to run.
void uploadWithMipmaps(Image image) {
    int width = image.width();
    int height = image.height();
    const bool powerOfTwo = std::has_single_bit(unsigned(width)) && std::has_single_bit(unsigned(height));
    const bool mipmapped = powerOfTwo || SDL_GL_ExtensionSupported("GL_OES_texture_npot");
    // Said first, so that the driver makes room for all levels at once.
    if (mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    }

    premultiply(image);
    uploadLevel(0, width, height, image.pixels().data());
    for (int level = 1; mipmapped && (width > 1 || height > 1); ++level) {
        halve(image.pixels(), width, height);
        uploadLevel(level, width, height, image.pixels().data());
    }
}

} // namespace

float contentScale() {
    return pixelsPerPicturePoint;
}

void setContentScale(float scale) {
    pixelsPerPicturePoint = scale;
}

Texture* Texture::create(Image image) {
    auto* texture = make<Texture>();
    texture->take(std::move(image));
    return texture;
}

Texture* Texture::createDeferred(std::string file) {
    auto* texture = make<Texture>();
    texture->file_ = std::move(file);
    return texture;
}

Texture* Texture::createBlank(int width, int height) {
    auto* texture = make<Texture>();
    texture->pixelSize_ = {float(width), float(height)};
    texture->blank_ = true;
    return texture;
}

Size Texture::pixelSize() {
    readFile();
    return pixelSize_;
}

void Texture::write(int x, int y, Image patch) {
    premultiply(patch);
    patches_.push_back({x, y, std::move(patch)});
}

unsigned Texture::bind() {
    if (!name_) {
        upload();
    }
    glBindTexture(GL_TEXTURE_2D, name_.get());
    for (const auto& [x, y, image] : std::exchange(patches_, {})) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        image.pixels().data());
    }
    return name_.get();
}

void Texture::take(Image image) {
    pixelSize_ = {float(image.width()), float(image.height())};
    image_ = std::move(image);
}

void Texture::readFile() {
    if (!file_.empty()) {
        take(Image::load(std::exchange(file_, {})).value_or(Image{}));
    }
}

void Texture::upload() {
    readFile();
    if (!blank_ && image_.pixels().empty()) {
        return;
    }

    name_ = generateName<glGenTextures, glDeleteTextures>();
    glBindTexture(GL_TEXTURE_2D, name_.get());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (blank_) {
        uploadLevel(0, int(pixelSize_.width), int(pixelSize_.height), nullptr);
    } else {
        uploadWithMipmaps(std::exchange(image_, {}));
        // Or the allocator would keep the megabytes that the pixels took for the rest of the run.
        malloc_trim(0);
    }
}

} // namespace stage
