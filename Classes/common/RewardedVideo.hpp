#pragma once

#include <functional>

namespace vesko {

/// Starts the video of the first ads service that has one, or else tells the player that there is none. While a video
/// is running it does nothing. Returns whether the player now waits for a video that this call has started.
///
/// `onFinished` is called once for a started video. The caller's dialog or scene may be gone by then: pay without it,
/// and reach it through a `stage::WeakRef`.
bool showRewardedVideo(std::function<void(bool watched)> onFinished);

} // namespace vesko
