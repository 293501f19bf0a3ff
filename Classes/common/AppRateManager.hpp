#pragma once

#include "Classes/components/DataIds.hpp"

namespace vesko {

/// Decides when to ask the player for a rating: from the third launch of a version, a day after its first one, and two
/// days after each "later". A player who has rated or declined is left alone until the version changes.
class AppRateManager {
public:
    static AppRateManager* getInstance();

    /// Counts this launch. Call it once, when the preferences are ready.
    void initialize();
    /// Forgets that it was initialised, as the end of the program does.
    void reset() { initialized_ = false; }

    bool canShow() const;
    /// Opens the dialog if it is due.
    void tryShow() const;

    /// Stores the player's answer and acts on it.
    void setRate(AppRate rate) const;
    /// Opens the game's page in the store.
    void openUrl() const;

private:
    AppRateManager() = default;

    bool initialized_ = false;
};

} // namespace vesko
