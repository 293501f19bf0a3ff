#pragma once

// The numbers on which the game and the host's ads plug-ins agree.

namespace stage {

enum class AdPosition { Center, Top, TopLeft, TopRight, Bottom, BottomLeft, BottomRight };

/// The result codes that mean something to the game.
enum class AdResult {
    InterstitialAdClosed = 63,
    RewardedVideoClosed = 74,
    /// The reward was earned.
    RewardedVideoCompleted = 75,
};

/// A size code is one of these, or else a length in density-independent pixels.
inline constexpr int AdFullWidth = -1;
inline constexpr int AdAutomaticHeight = -2;

} // namespace stage
