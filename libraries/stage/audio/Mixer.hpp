#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "libraries/stage/audio/Audio.hpp"

namespace stage {

/// Plays through the sound device. There is at most one at a time.
class Mixer final : public Audio {
public:
    Mixer();
    ~Mixer() override;

    void preloadEffect(std::string_view file) override;
    void playEffect(std::string_view file, bool loop, float volume) override;
    void stopEffects() override;

    void preloadMusic(std::string_view file) override;
    void playMusic(std::string_view file, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(float volume) override;

    void rest() override;

private:
    /// The open device with all that is loaded into it.
    class Device;

    /// What could not be played, by the kind that it was wanted as.
    struct Unplayable {
        std::set<std::string, std::less<>> effects;
        std::set<std::string, std::less<>> music;
    };

    /// Null when the machine has none.
    Device* device();
    void startMusic(double seconds);

    /// Before the device, which refers to it.
    Unplayable unplayable_;
    std::unique_ptr<Device> device_;
    bool hasNoDevice_ = false;

    // All that is needed to take the music up again on a device opened anew.
    std::string musicFile_;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    std::optional<double> pausedAt_;
};

} // namespace stage
