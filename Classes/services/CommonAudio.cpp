/*
 * Turns requests for sounds and music into calls on the stage's one audio output. The player's two
 * switches are read from the preferences at each request, so a change takes effect with the next
 * one. Effects that are switched off are dropped, while a music track is remembered and starts
 * once music is switched on. Pausing for the background goes past the switches, and resuming has
 * to ask the music switch again.
 */
#include "Classes/services/CommonAudio.hpp"

#include <array>
#include <cstdlib>
#include <string_view>

#include "Classes/components/DataIds.hpp"
#include "libraries/stage/audio/Audio.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Random.hpp"

namespace vesko {
namespace {

constexpr float EffectVolume = 1.0f;
constexpr float InitialMusicVolume = 0.4f;
constexpr float MusicVolume = 0.5f;

// These are string literals, which live as long as the program, so the views that chooseFile
// returns stay valid.
constexpr std::array DealingFiles{"chia_bai.mp3"};

/// Empty for a number that names no sound.
std::string_view chooseFile(SoundEffect effect) {
    using enum SoundEffect;
    switch (effect) {
    case ButtonClick: return "button_click.mp3";
    // Both bounds can be drawn, hence the minus one. With one file listed both are 0, and the
    // choice is fixed.
    case ChiaBai: return DealingFiles[stage::randomInt<std::size_t>(0, DealingFiles.size() - 1)];
    case Win: return "win.mp3";
    case Thua: return "thua.mp3";
    case BoQua: return "bo_qua.mp3";
    case ToiLuot: return "toi_luot.mp3";
    case ChetMayNeCon: return "chet_may_ne_con.mp3";
    case ChiuThuaDi: return "chiu_thua_di.mp3";
    case HoBaoHaMay: return "ho_bao_ha_may.mp3";
    case MayHaBuoi: return "may_ha_buoi.mp3";
    case LauBaCoLuon: return "lau_ba_co_luon.mp3";
    case LeDi: return "le_di.mp3";
    case NgonDoDi: return "ngon_do_di.mp3";
    case DownCards: return "downcards.mp3";
    case DownCardsHard: return "downcardshard.mp3";
    case DownCardsSoft: return "downcardssoft.mp3";
    case DungLai: return "dung_lai.mp3";
    case RutBai0: return "rut_bai_0.mp3";
    case RutBai1: return "rut_bai_1.mp3";
    }
    // The sound numbers have gaps, such as 6 and 9 to 11, and a cast can put one of these into the
    // enum, so the switch can end without a match.
    return {};
}

stage::Audio& output() {
    return stage::Audio::instance();
}

} // namespace

CommonAudio::CommonAudio() {
    output().setMusicVolume(InitialMusicVolume);
}

bool CommonAudio::isSoundEffectEnabled() const {
    return jw::get<SoundEnabledData>();
}

void CommonAudio::setSoundEffectEnabled(bool enabled) {
    jw::set<SoundEnabledData>(enabled);
    // Later effects are stopped by the check in playSoundEffect; those already sounding have to be
    // silenced here.
    if (!enabled) {
        stopAllSoundEffects();
    }
}

void CommonAudio::playSoundEffect(SoundEffect effect) {
    if (!isSoundEffectEnabled()) {
        return;
    }
    if (const std::string_view file = chooseFile(effect); !file.empty()) {
        output().playEffect(file, /*loop=*/false, EffectVolume);
    }
}

void CommonAudio::playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) {
    if (!effects.empty()) {
        // The remainder keeps the index in range: for three effects, a draw of 7 picks index 1. An
        // empty list must not get here, as it would divide by zero.
        playSoundEffect(effects[::arc4random() % effects.size()]);
    }
}

void CommonAudio::stopAllSoundEffects() {
    output().stopEffects();
}

bool CommonAudio::isBackgroundMusicEnabled() const {
    return jw::get<MusicEnabledData>();
}

void CommonAudio::setBackgroundMusicEnabled(bool enabled) {
    jw::set<MusicEnabledData>(enabled);
    // Switching off only pauses, so that switching on again can go on from the same place. If no
    // track was started yet, the remembered one is played from its beginning.
    if (!enabled) {
        pauseBackgroundMusic();
    } else if (musicStarted_) {
        resumeBackgroundMusic();
    } else {
        playBackgroundMusic(currentMusic_);
    }
}

void CommonAudio::playBackgroundMusic(BackgroundMusic track) {
    // Stored before the switch is checked, so that setBackgroundMusicEnabled can start this track
    // later.
    currentMusic_ = track;
    if (!isBackgroundMusicEnabled()) {
        return;
    }
    // Set before the next check, so that it also holds when the output is already playing.
    musicStarted_ = true;
    if (output().isMusicPlaying()) {
        return;
    }
    const char* file = stage::check(track == BackgroundMusic::Background) ? "background.mp3" : "";
    // Replaces the constructor's 0.4 with 0.5 before the track is heard.
    output().setMusicVolume(MusicVolume);
    output().playMusic(file, /*loop=*/true);
}

void CommonAudio::stopBackgroundMusic() {
    output().stopMusic();
}

void CommonAudio::pauseBackgroundMusic() {
    output().pauseMusic();
}

void CommonAudio::resumeBackgroundMusic() {
    output().resumeMusic();
}

void CommonAudio::pause() {
    pauseBackgroundMusic();
    stopAllSoundEffects();
}

void CommonAudio::resume() {
    // pause() quiets the music whatever the switch says, so without this check a return to the
    // foreground could bring back music that the player turned off. Effects were stopped, not
    // paused, and do not come back.
    if (isBackgroundMusicEnabled()) {
        resumeBackgroundMusic();
    }
}

void CommonAudio::preloadSoundEffect(const std::string& file) {
    output().preloadEffect(file);
}

void CommonAudio::preloadBackgroundMusic(const std::string& file) {
    output().preloadMusic(file);
}

} // namespace vesko
