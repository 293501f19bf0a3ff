/*
 * Reads sprite sheets and keeps their frames by name. `addSheet` checks the list, the picture's
 * presence and each rectangle before it touches either cache, so a refused sheet leaves nothing
 * half added. Then it takes the picture's texture from the texture cache, or puts a deferred one
 * there, and makes the frames over it.
 */
#include "libraries/stage/graphics/SpriteFrameCache.hpp"

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/files/PropertyList.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"

namespace stage {
namespace {

/// A measure that is missing or no whole number reads as -1, which no frame may have.
Rect rectOf(const Value& frame) {
    const auto measure = [&frame](std::string_view key) {
        const int* number = frame[key].as<int>();
        return number ? float(*number) : -1;
    };
    return {{measure("x"), measure("y")}, {measure("width"), measure("height")}};
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

bool SpriteFrameCache::addSheet(std::string_view file) {
    const auto refuse = [file](std::string_view reason) {
        logError("Cannot use the sprite sheet {}: {}", file, reason);
        return false;
    };

    auto list = readPropertyList(file);
    if (!list) {
        return false;
    }
    const Value sheet{std::move(*list)};
    const auto* textureName = sheet["texture"].as<std::string>();
    const auto* frames = sheet["frames"].as<ValueMap>();
    if (!textureName || !frames) {
        return refuse("it must have a texture and frames");
    }
    // Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which leaves the folder
    // empty. With one, `a/b.plist` and `c.png` give `a/c.png`.
    const std::string picture = std::string{file.substr(0, file.rfind('/') + 1)} + *textureName;
    if (!Files::instance().exists(picture)) {
        return refuse(fmt::format("its picture {} is missing", picture));
    }
    for (const auto& [name, frame] : *frames) {
        if (const Rect rect = rectOf(frame); rect.left() < 0 || rect.bottom() < 0 || rect.size.empty()) {
            return refuse(fmt::format("the frame {} has no proper rectangle", name));
        }
    }

    auto& textures = TextureCache::instance();
    Texture* texture = textures.find(picture);
    if (!texture) {
        texture = textures.add(picture, Texture::createDeferred(picture));
    }
    for (const auto& [name, frame] : *frames) {
        // Uses the constructor, not `SpriteFrame::create`, which would scale the rectangle
        // although the sheet already counts in pixels.
        add(name, make<SpriteFrame>(texture, rectOf(frame)));
    }
    return true;
}

// Returns null for an unknown name, after the log line, so the caller still has to check.
SpriteFrame* SpriteFrameCache::frame(std::string_view name) const {
    SpriteFrame* found = find(name);
    if (!found) {
        logError("No sprite sheet has the frame {}", name);
    }
    return found;
}

} // namespace stage
