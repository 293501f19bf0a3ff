/*
 * Plays effects and music through SDL_mixer on a device that is opened on demand and closed by
 * `rest`. Calls that need sound go through `device()`, and the caches in Device read and decode
 * each file on first use. Closing the device frees those caches, while the music's name, loop
 * flag, volume and paused position stay in Mixer, so `startMusic` can load the file again and go
 * on from there.
 */
#include "libraries/stage/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"

namespace stage {
namespace {

constexpr int SampleRate = 44100;
/// 23 ms: a click still feels immediate, and the mixing thread seldom wakes.
constexpr int BufferSamples = 1024;
constexpr int EffectChannels = 32;
constexpr int AllChannels = -1;

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// SDL_mixer takes -1 as without end and 0 as played once.
int repeats(bool loop) {
    return loop ? -1 : 0;
}

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, ALSA writes a screenful of its own to standard error.
void hushAlsa() {
    using Setter = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so the program need not link to ALSA; without the symbol, nothing
    // happens.
    if (const auto set = reinterpret_cast<Setter>(::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))) {
        set(ignoreAlsaError);
    }
}

using FileNames = std::set<std::string, std::less<>>;

/// Sounds of one kind by file name, each read once. A failure goes to `unplayable`, which outlives the cache, so that
/// it is logged once however often the device rests.
template <class Sound, Sound* (*Decode)(SDL_RWops*, int), void (*Free)(Sound*)>
class SoundCache {
public:
    explicit SoundCache(FileNames& unplayable) : unplayable_{unplayable} {}

    // Returns a borrowed sound that lasts as long as the cache, or null on failure. Failed entries
    // are erased, so an entry that is not new holds a decoded sound. The stream points into the
    // entry's bytes, which stay put because a map does not move its elements.
    Sound* get(std::string_view file) {
        if (unplayable_.contains(file)) {
            return nullptr;
        }
        const auto [place, isNew] = entries_.try_emplace(std::string{file});
        Entry& entry = place->second;
        if (isNew && (entry.bytes = Files::instance().load(file))) {
            entry.stream.reset(SDL_RWFromConstMem(entry.bytes->data(), static_cast<int>(entry.bytes->size())));
            entry.sound.reset(Decode(entry.stream.get(), /*closesStream=*/0));
            if (!entry.sound) {
                logError("Cannot play {}: {}", file, Mix_GetError());
            }
        }
        if (!entry.sound) {
            // Before the erase, which destroys the key being copied.
            unplayable_.insert(place->first);
            entries_.erase(place);
            return nullptr;
        }
        return entry.sound.get();
    }

private:
    // The order matters: members are destroyed from the last up, so the sound goes before its
    // stream, and the stream before its bytes.
    struct Entry {
        /// Music is decoded from these as it plays.
        std::optional<std::string> bytes;
        /// Ours to close: the decoders forget it after some of their failures.
        std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{nullptr, SDL_RWclose};
        std::unique_ptr<Sound, decltype(Free)> sound{nullptr, Free};
    };

    FileNames& unplayable_;
    std::map<std::string, Entry> entries_;
};

} // namespace

class Mixer::Device {
    /// Declared before the sounds, which must be freed while the device is open.
    struct Connection {
        Connection() {
            hushAlsa();
            // Set before SDL starts, so that it leaves the handling of interrupt and termination
            // signals alone.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
            open = started && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
            if (open) {
                Mix_AllocateChannels(EffectChannels);
            }
        }
        // The two flags are apart because the subsystem may start and the device still fail to
        // open.
        ~Connection() {
            if (open) {
                Mix_CloseAudio();
            }
            Mix_Quit();
            if (started) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
        }

        bool started;
        bool open;
    } connection_;

public:
    explicit Device(Unplayable& unplayable) : effects{unplayable.effects}, music{unplayable.music} {}

    bool isOpen() const { return connection_.open; }

    SoundCache<Mix_Chunk, Mix_LoadWAV_RW, Mix_FreeChunk> effects;
    SoundCache<Mix_Music, Mix_LoadMUS_RW, Mix_FreeMusic> music;
};

Mixer::Mixer() = default;
Mixer::~Mixer() = default;

// A failed opening is remembered and not tried again, whereas a device closed by `rest` is opened
// anew.
Mixer::Device* Mixer::device() {
    if (!device_ && !hasNoDevice_) {
        device_ = std::make_unique<Device>(unplayable_);
        if (!device_->isOpen()) {
            logInfo("No sound device, so the game is silent: {}", Mix_GetError());
            device_.reset();
            hasNoDevice_ = true;
        }
    }
    return device_.get();
}

void Mixer::preloadEffect(std::string_view file) {
    if (device()) {
        device_->effects.get(file);
    }
}

void Mixer::playEffect(std::string_view file, bool loop, float volume) {
    Mix_Chunk* effect = device() ? device_->effects.get(file) : nullptr;
    // With every channel busy, one more effect would not be missed.
    const int channel = effect ? Mix_GroupAvailable(AllChannels) : -1;
    if (channel >= 0) {
        // A channel keeps its last volume, so it is set before the effect starts.
        Mix_Volume(channel, mixerVolume(volume));
        Mix_PlayChannel(channel, effect, repeats(loop));
    }
}

void Mixer::stopEffects() {
    // Tests `device_` and not `device()`, since stopping must not open a device.
    if (device_) {
        Mix_HaltChannel(AllChannels);
    }
}

void Mixer::preloadMusic(std::string_view file) {
    if (device()) {
        device_->music.get(file);
    }
}

void Mixer::playMusic(std::string_view file, bool loop) {
    // Also clears `pausedAt_`, so a later resume cannot start the new file at the old one's
    // position.
    stopMusic();
    musicFile_ = file;
    musicLoops_ = loop;
    if (!file.empty()) {
        startMusic(0);
    }
}

void Mixer::startMusic(double seconds) {
    if (Mix_Music* music = device() ? device_->music.get(musicFile_) : nullptr) {
        Mix_VolumeMusic(mixerVolume(musicVolume_));
        Mix_FadeInMusicPos(music, repeats(musicLoops_), 0, seconds);
    }
}

void Mixer::stopMusic() {
    pausedAt_.reset();
    if (device_) {
        Mix_HaltMusic();
    }
}

// Halts the music instead of pausing it in SDL_mixer, so that `rest` may close the device
// meanwhile. The position is read before the halt and stored after it, because `stopMusic` clears
// `pausedAt_`. A format that cannot tell its position reports -1, which becomes 0, and resumes
// from the beginning.
void Mixer::pauseMusic() {
    if (isMusicPlaying()) {
        const double position = Mix_GetMusicPosition(device_->music.get(musicFile_));
        stopMusic();
        pausedAt_ = std::max(position, 0.0);
    }
}

void Mixer::resumeMusic() {
    // Taking the position out makes a second resume do nothing.
    if (const auto position = std::exchange(pausedAt_, std::nullopt)) {
        startMusic(*position);
    }
}

bool Mixer::isMusicPlaying() const {
    return device_ && Mix_PlayingMusic() != 0;
}

void Mixer::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (device_) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void Mixer::rest() {
    // A looping effect counts as playing and keeps the device open.
    if (device_ && !isMusicPlaying() && Mix_Playing(AllChannels) == 0) {
        device_.reset();
    }
}

} // namespace stage
