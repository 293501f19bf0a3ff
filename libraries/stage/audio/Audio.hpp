#pragma once

#include <string_view>

namespace stage {

/// Sound effects, any number at once, and one piece of music. Files are found through the search paths; one that is
/// missing or damaged is one line in the log. Volumes run from 0 to 1. For the main thread only.
class Audio {
public:
    /// The sound device, opened when first needed. Without one, every call does nothing after one line in the log.
    static Audio& instance();
    /// The seam for tests: `output` takes the place of the sound device, until this is called with null.
    static void redirect(Audio* output);

    virtual ~Audio() = default;

    virtual void preloadEffect(std::string_view file) = 0;
    virtual void playEffect(std::string_view file, bool loop, float volume) = 0;
    virtual void stopEffects() = 0;

    virtual void preloadMusic(std::string_view file) = 0;
    /// Starts from the beginning, in place of any other music. An empty name plays nothing.
    virtual void playMusic(std::string_view file, bool loop) = 0;
    /// Stopped music stays loaded, but cannot be resumed.
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    /// False while paused.
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// Lets go of the device until it is next needed, unless something is to be heard: even silence costs work.
    virtual void rest() {}
};

} // namespace stage
