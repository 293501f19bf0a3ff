#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vesko {

enum class SoundEffect : std::int32_t {
    ButtonClick = 0,
    ChiaBai = 1, ///< A card is dealt.
    Win = 2,
    Thua = 3,    ///< The deal is lost.
    BoQua = 4,   ///< "Pass."
    ToiLuot = 5, ///< "Your turn."

    // Taunts
    ChetMayNeCon = 7,
    ChiuThuaDi = 8,
    HoBaoHaMay = 12,
    MayHaBuoi = 13,
    LauBaCoLuon = 14,
    LeDi = 15,
    NgonDoDi = 16,

    DownCards = 17,
    DownCardsHard = 18,
    DownCardsSoft = 19,
    DungLai = 20, ///< "Stop."
    RutBai0 = 21, ///< A card is drawn.
    RutBai1 = 22,
};

enum class BackgroundMusic : std::int32_t { Background = 0 };

/// The game's sounds and music, with the player's switch for each.
class AudioInterface {
public:
    virtual ~AudioInterface() = default;

    virtual bool isSoundEffectEnabled() const = 0;
    virtual void setSoundEffectEnabled(bool enabled) = 0;
    virtual void playSoundEffect(SoundEffect effect) = 0;
    virtual void playRandomSoundEffectInList(const std::vector<SoundEffect>& effects) = 0;
    virtual void stopAllSoundEffects() = 0;

    virtual bool isBackgroundMusicEnabled() const = 0;
    virtual void setBackgroundMusicEnabled(bool enabled) = 0;
    /// Music that is playing plays on. While music is switched off, the track is remembered for later.
    virtual void playBackgroundMusic(BackgroundMusic track) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;

    /// Everything goes quiet: the application is in the background.
    virtual void pause() = 0;
    virtual void resume() = 0;

    virtual void preloadSoundEffect(const std::string& file) = 0;
    virtual void preloadBackgroundMusic(const std::string& file) = 0;
};

class AudioFactory {
public:
    enum class Type : std::int32_t { None = 0, Common = 1 };

    /// Null for any type but `Common`.
    static std::unique_ptr<AudioInterface> create(Type type);
};

} // namespace vesko
