#pragma once

#include <string_view>

#include "Classes/common/SceneBinding.hpp"
#include "libraries/jw-library/JWDialog.hpp"

namespace vesko {

/// In what dialogs differ.
struct DialogTraits {
    /// Reported to analytics whenever the dialog comes on the stage, unless it is empty.
    std::string_view screenName = {};
    /// Whether it stands in the middle of the window, over a shade. If not, its scene file places it.
    bool dimsAndCentres = true;
};

/// What all the game's dialogs share. No tap gets past one, and once it is told to hide it takes no more presses, so a
/// handler that closes its dialog runs once however fast the player taps.
class DialogBase : public jw::dialog::Dialog, public SceneBinding {
public:
    void show(std::size_t level = TopLevel) override;
    void hide() override;

    void onEnter() override;

protected:
    explicit DialogBase(DialogTraits traits = {}) : traits_{traits} {}

    bool init() override;

private:
    void blockTouches();
    void dimAndCentre();

    DialogTraits traits_;
};

} // namespace vesko
