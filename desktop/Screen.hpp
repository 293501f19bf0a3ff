#pragma once

#include "libraries/stage/base/Geometry.hpp"
#include "libraries/stage/graphics/View.hpp"
#include "libraries/stage/scene/Director.hpp"

// What counts as the screen on a desktop is the picture in the window.

namespace desktop {

inline stage::Size screenPixels() {
    const stage::Director& director = stage::Director::instance();
    return director.view() ? director.view()->frameSize() : director.windowSize();
}

/// Pixels for each density-independent pixel.
inline float screenDensity() {
    const stage::View* view = stage::Director::instance().view();
    return view ? view->density() : 1;
}

} // namespace desktop
