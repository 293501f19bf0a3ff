/*
 * Turns the settings held by `Config` into at most one notice and a set of downloads. The status
 * code decides between the server's own message, an update notice and silence. After that, events
 * and promotions go through the same loop, which asks `WebService` for the pictures still missing.
 */
#include "Classes/interfaces/home-scene/ConfigReaction.hpp"

#include "Classes/Config.hpp"
#include "Classes/WebService.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"

namespace vesko {
namespace {

// Any other status asks for the versions to be compared.
constexpr int NothingToSay = 0;
constexpr int ServerMessage = -1;

void showNoticeIfAny(const Config& config, const AppVersion& newest) {
    const int status = config.getApiStatusCode();
    if (status == ServerMessage) {
        NotifyDialog* notice = NotifyDialog::openNode();
        notice->setUrl(config.getApiUrl());
        notice->setDescrition(config.getApiMessage());
        notice->show(NotifyDialog::TopLevel);
    } else if (status != NothingToSay && config.getVersionCode() != newest.versionCode) {
        // Any difference in the version code opens this notice, not just a higher one: 10 against
        // 11 does, and so does 12 against 11.
        NotifyDialog* notice = NotifyDialog::openNode();
        notice->setUrl(newest.updateUrl);
        notice->setMustUpdate(newest.mustUpdate);
        notice->show(NotifyDialog::TopLevel);
    }
}

void downloadMissingPictures(std::map<std::int32_t, AppEvent>& events, bool isEvent) {
    for (auto& [id, event] : events) {
        // An entry that is ready is skipped whole, even if one of its pictures is not cached.
        if (event.iSReadyForShow()) {
            continue;
        }
        for (const auto& [url, cached] : event.imgUrls) {
            if (!cached) {
                WebService::gI()->downloadImg(url, id, getImageCachePath(url), isEvent);
            }
        }
    }
}

} // namespace

void onConfigDone() {
    const Config& config = *Config::getInstance();
    // A copy, since the maps are passed on by non-const reference and `config` is const.
    AppVersion newest = config.getAppVersion();
    showNoticeIfAny(config, newest);
    downloadMissingPictures(newest.events, true);
    downloadMissingPictures(newest.promotes, false);
}

} // namespace vesko
