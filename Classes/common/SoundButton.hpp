#pragma once

#include "libraries/jw-library/JWDataHandler.hpp"
#include "libraries/stage/widgets/Button.hpp"

namespace vesko {

/// Turns the sound effects and the music on or off together. Its icon shows whether the effects are on.
class SoundButton : public stage::Button {
public:
    static SoundButton* create() { return stage::make<SoundButton>(); }

    void onPressed();

    /// Shows the stored state.
    void updateIcon();
    void updateIcon(bool enabled);

    void onEnter() override;

private:
    bool init() override;

    /// The settings dialog has a switch for the same setting.
    jw::DataHandler settingHandler_{jw::DataHandler::LowestPriority};
};

} // namespace vesko
