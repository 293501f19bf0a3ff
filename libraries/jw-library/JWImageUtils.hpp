#pragma once

#include <functional>
#include <string>

#include "libraries/stage/graphics/Image.hpp"

namespace stage {
class Sprite;
class Texture;
} // namespace stage

namespace jw {

/// Captures the next frame at the window's own pixels, and hands it over in the frame after that.
/// While one capture is pending, another is dropped without a call.
void captureScreenInPixels(const std::function<void(stage::Image&)>& callback);

/// Draws the screen as it stands into a picture that measures the window's size times `scale`, in points.
stage::Image captureScreenInPoints(float scale);

/// The same, blurred. `radius` is in points of the picture.
stage::Sprite* captureBlurredScreenInPoints(float scale, int radius, int iterations);

/// `processor`, unless it is empty, may change the pixels first.
stage::Sprite* createSpriteFromImage(stage::Image image, const std::function<void(stage::Image&)>& processor = {});

/// Calls back with the picture at `url`: at once when the texture cache has it under that key, else after fetching it.
/// Whatever fails, the callback gets null and nothing is cached.
void downloadImage(const std::string& url, const std::function<void(stage::Texture*)>& callback);

} // namespace jw
