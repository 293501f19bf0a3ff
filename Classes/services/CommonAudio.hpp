/*
 * Declares the audio service that plays through the stage. It holds no switch of its own, only
 * what it needs to choose between starting the music and resuming it when the player turns music
 * on.
 */
#pragma once

#include "Classes/services/AudioInterface.hpp"

namespace vesko {

/// Plays the game's sounds on the stage. The two switches live in the preferences.
class CommonAudio : public AudioInterface {
public:
    CommonAudio();

    bool isSoundEffectEnabled() const override;
    void setSoundEffectEnabled(bool enabled) override;
    void playSoundEffect(SoundEffect effect) override;
    void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) override;
    void stopAllSoundEffects() override;

    bool isBackgroundMusicEnabled() const override;
    void setBackgroundMusicEnabled(bool enabled) override;
    void playBackgroundMusic(BackgroundMusic track) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;

    void pause() override;
    void resume() override;

    void preloadSoundEffect(const std::string& file) override;
    void preloadBackgroundMusic(const std::string& file) override;

private:
    // The track last asked for, even if music was off at the time.
    BackgroundMusic currentMusic_ = BackgroundMusic::Background;
    // True once a track was asked for while music was on.
    bool musicStarted_ = false;
};

} // namespace vesko
