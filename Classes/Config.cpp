#include "Classes/Config.hpp"

#include <cmath>
#include <limits>

#include "json/JSONUtils.hpp"

namespace vesko {
namespace {

/// Toward zero, to the nearest value that fits.
std::int64_t truncate(float number) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::abs(number) < 0x1p63f) {
        return static_cast<std::int64_t>(number);
    }
    return number > 0 ? Limits::max() : Limits::min();
}

AppEvent readEvent(const stage::Value& entry) {
    AppEvent event{
        .id = entry["ID"].toInt(),
        .link = entry["Link"].toString(),
        .title = entry["Title"].toString(),
        .content = entry["Content"].toString(),
        .bonusAdd = truncate(entry["BonusAdd"].toFloat()),
        .bonusMulti = entry["BonusMulti"].toFloat(),
        .eventType = entry["EventType"].toInt(),
        .bundleId = entry["BundleId"].toString(),
    };
    for (const auto& url : entry["ImgUrls"].toVector()) {
        event.imgUrls.emplace(url.toString(), false);
    }
    return event;
}

bool isReady(std::map<std::int32_t, AppEvent>& events, int id) {
    const auto event = events.find(id);
    return event != events.end() && event->second.iSReadyForShow();
}

} // namespace

Config* Config::getInstance() {
    static Config instance;
    return &instance;
}

void Config::initial() {
    partner_ = "PELU01";
    versionCode_ = "1.0";
}

void Config::onUpdate(const std::string& body) {
    const stage::Value reply = JSONUtils::gI()->valueFromString(body);
    if (reply["Code"].isNull()) {
        return;
    }
    apiStatusCode_ = reply["Code"].toInt();
    apiMessage_ = reply["Message"].toString();
    apiUrl_ = reply["Url"].toString();

    if (const stage::Value& info = reply["Info"]; info.as<stage::ValueMap>()) {
        appVersion_ = {
            .versionCode = info["VersionCode"].toString(),
            .mustUpdate = info["MustUpdate"].toBool(),
            .updateUrl = info["UpdateUrl"].toString(),
            .events = _parseEvent(info["Events"]),
            .promotes = _parseEvent(info["Promotes"]),
        };
    }
}

std::map<std::int32_t, AppEvent> Config::_parseEvent(const stage::Value& entries) {
    std::map<std::int32_t, AppEvent> events;
    for (const auto& entry : entries.toVector()) {
        if (entry["ImgUrls"].as<stage::ValueVector>()) {
            AppEvent event = readEvent(entry);
            event.iSReadyForShow(); // Marks the images that are cached already.
            events[event.id] = event;
        }
    }
    return events;
}

bool Config::isAppEventReady(int id) {
    return isReady(appVersion_.events, id);
}

bool Config::isAppPromoteReady(int id) {
    return isReady(appVersion_.promotes, id);
}

} // namespace vesko
