#pragma once

#include <algorithm>

#include "libraries/stage/scene/Director.hpp"

namespace vesko {

/// Scales a picture, keeping its shape, until it is as wide and as high as the window.
inline void coverWindow(stage::Node& picture) {
    const stage::Size window = stage::Director::instance().windowSize();
    const stage::Size size = picture.contentSize();
    picture.setScale(std::max(window.width / size.width, window.height / size.height));
}

} // namespace vesko
