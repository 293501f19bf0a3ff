/*
 * Switches sound effects and music together and keeps the icon in step with the stored setting. A
 * press goes to the audio service and leaves the icon alone; the observer of `SoundEnabledData`
 * redraws it, and so does each entry to the stage.
 */
#include "Classes/common/SoundButton.hpp"

#include "Classes/common/HandlerBinder.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/SettingObserver.hpp"
#include "Classes/services/Reports.hpp"
#include "Classes/services/ServiceLocator.hpp"

namespace vesko {

bool SoundButton::init() {
    if (!Button::init()) {
        return false;
    }
    setClickListener([this](Object*) { onPressed(); });
    settingHandler_.setCallback(observe<SoundEnabledData>([this](bool enabled) { updateIcon(enabled); }));
    return true;
}

void SoundButton::onEnter() {
    Button::onEnter();
    updateIcon();
}

void SoundButton::onPressed() {
    playClick();
    AudioInterface* audio = ServiceLocator::getAudio();
    // The effects alone decide the new state: with effects on and music off, a press turns both
    // off.
    const bool enabled = !audio->isSoundEffectEnabled();
    audio->setSoundEffectEnabled(enabled);
    audio->setBackgroundMusicEnabled(enabled);
    reportEvent("Sound button", enabled ? "Enabled" : "Disabled");
}

void SoundButton::updateIcon() {
    updateIcon(jw::get<SoundEnabledData>());
}

void SoundButton::updateIcon(bool enabled) {
    loadTextures(enabled ? "btn-sound-on.png" : "btn-sound-off.png", "", "", stage::TextureSource::SheetFrame);
}

} // namespace vesko
