#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "libraries/jw-library/JWDataHandler.hpp"
#include "libraries/jw-library/JWScopeGuard.hpp"

namespace vesko {

class GameData;
class PreferencesFile;

/// Keeps the values of DataIds.hpp. It is the first handler of the data store: it answers every read, and puts every
/// write into the preferences file before anyone else hears of it. It also holds the last saved game.
class Preferences {
public:
    static Preferences* getInstance();
    ~Preferences();

    /// Joins the data store and reads the file. Call it once the save key is set, before any value is used.
    void initialize();
    /// Forgets everything that is not on the disk and leaves the data store, as the end of the program does.
    void reset();

    void onSaving(jw::DataId dataId, const std::string& key, const std::string& value);
    /// Gives the id's default when nothing is stored that the game could use.
    bool onLoading(jw::DataId dataId, const std::string& key, std::string& value);

    /// Holds the file back until the guard goes, and then writes it once if anything has changed. However the program
    /// ends, the next run finds all of those changes or none. Guards may nest.
    [[nodiscard]] jw::ScopeGuard writeTogether();

    /// Merges the members of `entries` into the preferences and writes the file.
    void flush(const nlohmann::json& entries) const;
    /// A copy of all the preferences.
    nlohmann::json getGameData() const;
    /// Writes `data` as the whole file.
    void setGameData(const nlohmann::json& data) const;

    /// Holds the stored game as the last saved one, if it is sound.
    void loadLastSavedGame();
    /// Holds and stores the game, and marks it as one to continue.
    void saveGame(const GameData& gameData);
    bool hasSavedGame() const { return lastSavedGame_ != nullptr; }
    /// Null when there is none. Valid until the next `saveGame`.
    const GameData* getLastSavedGame() const { return lastSavedGame_.get(); }
    /// Drops the game that is held; the stored one stays.
    void clearSavedGame();

private:
    Preferences();

    PreferencesFile& file() const;
    nlohmann::json& loadedData() const;

    /// Null until first needed. The file is never read again after that.
    static nlohmann::json _dataJson;

    mutable std::unique_ptr<PreferencesFile> file_;
    std::unique_ptr<jw::DataHandler> handler_;
    std::unique_ptr<GameData> lastSavedGame_;
    unsigned openGuards_ = 0;
    mutable bool hasHeldChanges_ = false;
};

} // namespace vesko
