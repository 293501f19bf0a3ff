/*
 * Lays JSON files over a `Settings` object by means of a tree of `Reader` functions shaped like
 * the file. `readerInto` ties each leaf to a field, and `object` hands each member of the JSON to
 * the reader of that name. A setting that the file leaves out keeps its value, so a second file
 * may hold just the few that differ. Problems travel up as `BadSetting` until `overlay` adds the
 * path and throws a `StartError`.
 */
#include "desktop/Settings.hpp"

#include <algorithm>
#include <functional>
#include <map>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "desktop/StartError.hpp"
#include "libraries/stage/files/Files.hpp"

namespace desktop {
namespace {

using Json = nlohmann::json;

/// Stores the value of the setting `name`, or throws `BadSetting`.
using Reader = std::function<void(const Json& value, const std::string& name)>;

struct BadSetting {
    std::string problem;
};

void expect(bool condition, const std::string& name, std::string_view what) {
    if (!condition) {
        // An empty name stands for the root, so a file that holds a list gives "the whole file
        // must be an object".
        throw BadSetting{fmt::format("{} must be {}", name.empty() ? "the whole file" : '"' + name + '"', what)};
    }
}

Reader text(std::string& target) {
    // The reader holds a reference to the field, so it must not outlive the `Settings` it was made
    // for.
    return [&target](const Json& value, const std::string& name) {
        expect(value.is_string(), name, "a text");
        value.get_to(target);
    };
}

Reader twoTexts(std::array<std::string, 2>& target) {
    return [&target](const Json& value, const std::string& name) {
        // The size is checked before the elements, because indexing a constant array past its end
        // is undefined. A longer list would otherwise lose its tail unnoticed.
        expect(value.is_array() && value.size() == 2 && value[0].is_string() && value[1].is_string(), name,
               "a list of two texts");
        value.get_to(target);
    };
}

Reader placeholders(AdPlaceholders& target) {
    return [&target](const Json& value, const std::string& name) {
        using enum AdPlaceholders;
        expect(value == "none" || value == "rewarded" || value == "all", name, R"("none", "rewarded" or "all")");
        target = value == "all" ? All : value == "rewarded" ? Rewarded : None;
    };
}

Reader object(std::map<std::string, Reader> members) {
    return [members = std::move(members)](const Json& value, const std::string& name) {
        expect(value.is_object(), name, "an object");
        for (const auto& [key, member] : value.items()) {
            // Names grow on the way down: "help" inside "links" is reported as "links.help".
            const std::string memberName = name.empty() ? key : name + '.' + key;
            // An unknown name is an error, so that a misspelt setting is reported and not ignored.
            if (!members.contains(key)) {
                throw BadSetting{fmt::format("there is no setting \"{}\"", memberName)};
            }
            members.at(key)(member, memberName);
        }
    };
}

Reader readerInto(Settings& settings) {
    return object({
        {"resourceKey", text(settings.resourceKey)},
        {"nameKey", text(settings.nameKey)},
        {"saveKey", text(settings.saveKey)},
        {"moneySalts", twoTexts(settings.moneySalts)},
        {"serverAddress", text(settings.serverAddress)},
        {"links", object({
                      {"storePage", text(settings.links.storePage)},
                      {"developerPage", text(settings.links.developerPage)},
                      {"socialPage", text(settings.links.socialPage)},
                      {"socialAppPage", text(settings.links.socialAppPage)},
                      {"help", text(settings.links.help)},
                  })},
        {"adIds", object({
                      {"application", text(settings.adIds.application)},
                      {"banner", text(settings.adIds.banner)},
                      {"interstitial", text(settings.adIds.interstitial)},
                      {"rewardedVideo", text(settings.adIds.rewardedVideo)},
                      {"secondNetworkGame", text(settings.adIds.secondNetworkGame)},
                  })},
        {"adPlaceholders", placeholders(settings.adPlaceholders)},
    });
}

Json parse(const stage::FileContents& file) {
    if (!file) {
        throw BadSetting{file.problem};
    }
    // The library's own messages quote the text around the fault, which may be a key.
    try {
        return Json::parse(file.bytes);
    } catch (const Json::parse_error& error) {
        const auto line = 1 + std::ranges::count(file.bytes.substr(0, error.byte - 1), '\n');
        throw BadSetting{fmt::format("line {} is not valid JSON", line)};
    } catch (const Json::out_of_range&) {
        // Raised for a number that no `double` can hold, such as 1e999.
        throw BadSetting{"it holds a number that is too large"};
    }
}

} // namespace

Settings Settings::shipped() {
    Settings settings;
    settings.overlay(stage::Files::instance().resourceRoot() + "settings.json");
    return settings;
}

void Settings::overlay(const std::string& path) {
    try {
        const Reader read = readerInto(*this);
        // Fields are stored as they are read, so a failure leaves those before it already changed.
        read(parse(stage::readFile(path)), "");
    } catch (const BadSetting& bad) {
        throw StartError{ExitCode::Usage, fmt::format("Cannot use the settings in {}: {}", path, bad.problem)};
    }
}

void Settings::overlayIfPresent(const std::string& path) {
    // Just a missing file is passed over. One that exists but cannot be read goes on to `overlay`,
    // which reports it.
    if (stage::readFile(path).status != stage::FileContents::Status::Missing) {
        overlay(path);
    }
}

} // namespace desktop
