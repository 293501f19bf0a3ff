#pragma once

#include <functional>

#include "libraries/stage/scene/Node.hpp"

// Plain panels that stand where ads would, and say so.

namespace desktop {

inline constexpr float VideoSeconds = 3;

/// Takes no input.
stage::Node* createBannerPanel(stage::Size size);

/// Covers the picture and takes all input, until its button or the back key closes it. It then removes itself.
stage::Node* createInterstitialPanel(std::function<void()> onClosed);

/// The same, but it also ends by itself after `VideoSeconds`. Only one of the two callbacks is called.
stage::Node* createVideoPanel(std::function<void()> onClosedEarly, std::function<void()> onWatched);

} // namespace desktop
