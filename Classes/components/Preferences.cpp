/*
 * Answers the data store from one JSON object in memory, which is read from the file when first
 * needed and written back as a whole. A value to be saved passes from `onSaving` through `flush`
 * to `setGameData`, and a value to be loaded is checked against its catalogue entry. While a guard
 * of `writeTogether` is open, `flush` changes only the memory and notes that a write is due. The
 * saved game is held as an object and also stored as one of these values.
 */
#include "Classes/components/Preferences.hpp"

#include <optional>

#include <nlohmann/json.hpp>

#include "Classes/AppSettings.hpp"
#include "Classes/components/DataCatalogue.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/GameData.hpp"
#include "Classes/components/PreferencesFile.hpp"
#include "libraries/jw-library/JWDigest.hpp"
#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/files/KeyValueStore.hpp"

namespace vesko {
namespace {

using nlohmann::json;

constexpr const char* StartingMoney = "100000";

std::string fileKey(jw::DataId dataId, const std::string& key) {
    return std::to_string(dataId) + key;
}

bool isPlayersMoney(jw::DataId dataId, const std::string& key) {
    return dataId == MoneyData::Id && key == MoneyData::Format::key(0);
}

/// The player's money is stored with a salted digest, so that editing the amount gains nothing.
std::string seal(const std::string& amount) {
    const auto& salts = AppSettings::getInstance()->moneySalts;
    return amount + '_' + jw::generateSha1(salts[0] + amount + salts[1]);
}

// Seals the part before the first '_' again and compares the whole. A bare "500" has no '_', so
// all of it counts as the amount, and its seal then differs from it.
std::optional<std::string> unseal(const std::string& sealed) {
    const std::string amount = sealed.substr(0, sealed.find('_'));
    return seal(amount) == sealed ? std::optional{amount} : std::nullopt;
}

} // namespace

json Preferences::_dataJson;

Preferences* Preferences::getInstance() {
    static Preferences instance;
    return &instance;
}

Preferences::Preferences() = default;
Preferences::~Preferences() = default;

void Preferences::initialize() {
    if (handler_) {
        return;
    }
    using Text = const std::string&;
    // The handler must be in place before the saved game is loaded below, because that read goes
    // through the data store.
    handler_ = std::make_unique<jw::DataHandler>(0);
    handler_->setCallback([this](jw::DataId id, Text key, Text value) { onSaving(id, key, value); })
        .setCallback([this](jw::DataId id, Text key, std::string& value) { return onLoading(id, key, value); })
        .setCallback([](jw::DataId id, Text key) { stage::KeyValueStore::remove(fileKey(id, key)); });
    loadLastSavedGame();
}

void Preferences::reset() {
    // Null is the sign for "not yet read", so the next use after this reads the disk again through
    // a new file object.
    handler_.reset();
    file_.reset();
    _dataJson = nullptr;
    clearSavedGame();
}

void Preferences::onSaving(jw::DataId dataId, const std::string& key, const std::string& value) {
    if (stage::check(findInCatalogue(dataId))) {
        flush(json::object({{fileKey(dataId, key), isPlayersMoney(dataId, key) ? seal(value) : value}}));
    }
}

bool Preferences::onLoading(jw::DataId dataId, const std::string& key, std::string& value) {
    const CatalogueEntry* entry = findInCatalogue(dataId);
    if (!stage::check(entry)) {
        return false;
    }

    const bool sealed = isPlayersMoney(dataId, key);
    const json& data = loadedData();
    std::optional<std::string> stored;
    if (const auto member = data.find(fileKey(dataId, key)); member != data.end() && member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        stored = sealed ? unseal(text) : text;
    }

    // Money that is missing, fails its seal or is not accepted becomes the starting amount. Any
    // other id tells the two cases apart: a text that is present but not accepted gives the
    // unusable text, an absent one the default.
    if (stored && entry->accepts(*stored)) {
        value = *stored;
    } else if (sealed) {
        value = StartingMoney;
    } else {
        value = stored ? entry->unusableText() : entry->defaultText();
    }
    return true;
}

jw::ScopeGuard Preferences::writeTogether() {
    ++openGuards_;
    return jw::ScopeGuard{[this] {
        // Only the last guard to go writes: with two nested, the count falls from 2 to 1 without a
        // write, then to 0. The exchange clears the flag, so a later guard without changes writes
        // nothing.
        if (--openGuards_ == 0 && std::exchange(hasHeldChanges_, false)) {
            setGameData(_dataJson);
        }
    }};
}

void Preferences::flush(const json& entries) const {
    loadedData().update(entries);
    if (openGuards_ > 0) {
        hasHeldChanges_ = true;
    } else {
        setGameData(_dataJson);
    }
}

json Preferences::getGameData() const {
    return loadedData();
}

// Writes even while a guard is open, and does not take `data` into memory.
void Preferences::setGameData(const json& data) const {
    // Reading comes first, for it finds out whether the file may be replaced.
    loadedData();
    file().write(data);
}

void Preferences::loadLastSavedGame() {
    // Parsed into a new record, since a failed parse spoils it; the game held so far then stays.
    auto game = std::make_unique<GameData>();
    if (game->parseZorlith(jw::get<SavedGameData>())) {
        lastSavedGame_ = std::move(game);
    }
}

void Preferences::saveGame(const GameData& gameData) {
    lastSavedGame_ = std::make_unique<GameData>(gameData);
    // The game goes before its mark, so that a stop between the two cannot leave a new mark
    // without its game. A caller's guard joins both into one write.
    jw::set<SavedGameData>(lastSavedGame_->toString());
    jw::set<HasSavedGameData>(true);
}

void Preferences::clearSavedGame() {
    lastSavedGame_.reset();
}

PreferencesFile& Preferences::file() const {
    if (!file_) {
        file_ = std::make_unique<PreferencesFile>(stage::Files::instance().writablePath() + PreferencesFile::Name);
    }
    return *file_;
}

json& Preferences::loadedData() const {
    if (_dataJson.is_null()) {
        _dataJson = file().read();
    }
    return _dataJson;
}

} // namespace vesko
