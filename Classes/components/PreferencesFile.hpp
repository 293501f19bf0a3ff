#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vesko {

/// The preferences on the disk: one compact JSON object of texts, scrambled with the save key.
/// Whatever is found there, nothing is destroyed that might be a player's chips, and the game can start.
class PreferencesFile {
public:
    static constexpr const char* Name = "vesko-p01.sav";

    explicit PreferencesFile(std::string path) : path_{std::move(path)} {}

    /// The members as texts, the empty one for a member that is not a text; none when the file is missing or of no use.
    /// A file that holds no JSON object is kept aside under another name. One that cannot be read, or not be moved, is
    /// left alone by `write`.
    nlohmann::json read();

    /// Replaces the file all or nothing, unless it is known to hold `data` already.
    void write(const nlohmann::json& data);

private:
    void keepAside();
    void leaveAlone(const std::string& problem);

    std::string path_;
    bool writable_ = true;
    /// The text of the last write, if that succeeded.
    std::optional<std::string> written_;
};

} // namespace vesko
