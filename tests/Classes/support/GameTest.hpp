#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "tests/Classes/support/Game.hpp"
#include "tests/support/StageTest.hpp"

namespace support {

inline constexpr const char* ClickSound = "button_click.mp3";
/// In the seconds of `stage::WallClock`.
inline constexpr std::int64_t Day = 24 * 60 * 60;

/// The fixture of every test of a screen. Like `StageTest`, it fails on an error or assertion line that was not taken.
class GameTest : public testing::Test, public Game {
protected:
    using Game::Game;

    void TearDown() override;

    /// Restarts in each language at 3:2 and at 20:9, calls `show` and checks the layout of the node that it returns.
    void expectSoundLayouts(std::string_view name, const std::function<stage::Node*()>& show);

    /// Expects no `layoutFaults` as things stand. When the environment variable VESKO_SCREENSHOTS names a folder, it
    /// also saves the picture there, as "<name>-vi-480.png".
    void expectSoundLayout(std::string_view name, stage::Node* root);
};

} // namespace support
