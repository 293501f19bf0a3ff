#include "Classes/common/RewardedVideo.hpp"

#include <memory>
#include <utility>

#include "Classes/common/InfoDialog.hpp"
#include "Classes/services/ServiceLocator.hpp"

namespace vesko {
namespace {

using Completion = std::function<void(bool)>;

/// Of the last video. The ads service holds it, so a service that goes away takes its video with it.
std::weak_ptr<Completion> lastCompletion;

bool isVideoRunning() {
    const auto completion = lastCompletion.lock();
    return completion && *completion;
}

} // namespace

bool showRewardedVideo(Completion onFinished) {
    if (isVideoRunning()) {
        return false;
    }
    for (AdsInterface* ads : ServiceLocator::getAllAds()) {
        if (ads && ads->hasRewardedVideo()) {
            const auto completion = std::make_shared<Completion>(std::move(onFinished));
            lastCompletion = completion;
            ads->showRewardedVideo([completion](bool watched) {
                if (const Completion finish = std::exchange(*completion, {})) {
                    finish(watched);
                }
            });
            return isVideoRunning();
        }
    }
    InfoDialog::showNotice("info_dialog_no_ads");
    return false;
}

} // namespace vesko
