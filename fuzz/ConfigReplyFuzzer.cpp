// No reply of the server harms the game or names a file outside the writable folder, and whatever the JSON utilities
// read they write as valid JSON.

#include <rapidjson/document.h>

#include "fuzz/Fuzzer.hpp"
#include "json/JSONUtils.hpp"
#include "tests/Classes/support/Installation.hpp"

namespace {

void checkImagePaths(const std::map<std::int32_t, vesko::AppEvent>& events, const std::string& folder) {
    for (const auto& [id, event] : events) {
        const std::string path = event.getImgPath(0);
        fuzz::require(path.empty() || (path.starts_with(folder) && path.find('/', folder.size()) == path.npos));
    }
}

bool isEmptyOrJson(const std::string& text) {
    rapidjson::Document document;
    return text.empty() || JSONUtils::gI()->parseJSONFromString(document, text);
}

} // namespace

void fuzz::run(const std::string& input) {
    static const support::DataFolder data;
    auto& config = *vesko::Config::getInstance();
    config.reset();
    config.onUpdate(input);
    const auto version = config.getAppVersion();
    checkImagePaths(version.events, data.folder.path());
    checkImagePaths(version.promotes, data.folder.path());

    const JSONUtils& utils = *JSONUtils::gI();
    rapidjson::Document document;
    utils.parseJSONFromString(document, input);
    require(isEmptyOrJson(utils.stringFromJSON(document)));
    require(isEmptyOrJson(utils.JSONStringFromValue(utils.valueFromString(input))));
}
