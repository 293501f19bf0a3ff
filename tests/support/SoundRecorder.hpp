#pragma once

#include <string>
#include <utility>
#include <vector>

#include "libraries/stage/audio/Audio.hpp"

namespace support {

/// Takes the place of the sound device for as long as it lives, and keeps what would be heard.
class SoundRecorder final : public stage::Audio {
public:
    enum class MusicState { Stopped, Playing, Paused };

    struct Music {
        std::string file;
        bool loops = false;
        float volume = 1;
        MusicState state = MusicState::Stopped;
        /// How often music was started from its beginning.
        int starts = 0;
    };

    SoundRecorder() { redirect(this); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder() override { redirect(nullptr); }

    /// The files of the effects played, in order.
    const std::vector<std::string>& effects() const { return effects_; }
    /// The effects since the last call.
    std::vector<std::string> takeEffects() { return std::exchange(effects_, {}); }
    /// Whether an effect was played and has not been stopped; here none ends by itself.
    bool isEffectPlaying() const { return effectPlaying_; }
    const Music& music() const { return music_; }
    const std::vector<std::string>& preloaded() const { return preloaded_; }

    void preloadEffect(std::string_view file) override { preloaded_.emplace_back(file); }
    void playEffect(std::string_view file, bool /*loop*/, float /*volume*/) override {
        effects_.emplace_back(file);
        effectPlaying_ = true;
    }
    void stopEffects() override { effectPlaying_ = false; }

    void preloadMusic(std::string_view file) override { preloaded_.emplace_back(file); }
    void playMusic(std::string_view file, bool loop) override {
        const MusicState state = file.empty() ? MusicState::Stopped : MusicState::Playing;
        music_ = {std::string{file}, loop, music_.volume, state, music_.starts + 1};
    }
    void stopMusic() override { music_.state = MusicState::Stopped; }
    void pauseMusic() override { changeMusic(MusicState::Playing, MusicState::Paused); }
    void resumeMusic() override { changeMusic(MusicState::Paused, MusicState::Playing); }
    bool isMusicPlaying() const override { return music_.state == MusicState::Playing; }
    void setMusicVolume(float volume) override { music_.volume = volume; }

private:
    void changeMusic(MusicState from, MusicState to) {
        if (music_.state == from) {
            music_.state = to;
        }
    }

    std::vector<std::string> effects_;
    bool effectPlaying_ = false;
    Music music_;
    std::vector<std::string> preloaded_;
};

} // namespace support
