// The buttons around the play, and the ads that some of them show.

#include <optional>

#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/common/InfoDialog.hpp"
#include "Classes/common/PerRun.hpp"
#include "Classes/common/RewardedVideo.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "Classes/services/Reports.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/stage/base/Clock.hpp"

namespace vesko {
namespace {

using jw::dialog::Dialog;

/// Takes a press of the continue button, unless the last one that it took, at any table, was under two seconds ago.
bool acceptContinue() {
    static PerRun<std::optional<std::int64_t>> memory;
    auto& lastAccepted = memory.value;

    const std::int64_t now = stage::WallClock::now();
    // A clock that has been put back must not lock the button until it has caught up.
    if (lastAccepted && now >= *lastAccepted && now - *lastAccepted < 2) {
        return false;
    }
    lastAccepted = now;
    return true;
}

/// Calls `then` once an interstitial has been shown, or at once when no service has one.
void afterInterstitial(const std::function<void()>& then) {
    for (AdsInterface* ads : ServiceLocator::getAllAds()) {
        if (ads && ads->hasInterstitialAd()) {
            ads->showInterstitialAd(then);
            return;
        }
    }
    then();
}

} // namespace

/// A callback for an ad, which may end after the player has left this table.
template <class... Results>
std::function<void(Results...)> GameScene::unlessGone(auto handler) {
    return [table = stage::WeakRef{this}, handler](Results... results) {
        if (const auto held = table.lock(); held && !held->leaving_) {
            handler(results...);
        }
    };
}

void GameScene::bindHandlers(HandlerBinder& handlers) {
    handlers.bindSilent("onBackButtonPressed", &GameScene::onBackButtonPressed)
        .bindSilent("onChangeButtonPressed", &GameScene::onChangeButtonPressed)
        .bindSilent("onContinueButtonPressed", &GameScene::onContinueButtonPressed)
        .bind("onSettingButtonPressed", &GameScene::onSettingButtonPressed)
        .bind("onLuckyStarButtonPressed", &GameScene::onLuckyStarButtonPressed)
        .bind("onBettingButtonPressed", &GameScene::onBettingButtonPressed)
        .bind("onGameOverButtonPressed", &GameScene::onGameOverButtonPressed)
        .bind("onButtonMenuPressed", &GameScene::onButtonMenuPressed);
}

void GameScene::onBackButtonPressed() {
    playClick();
    leaving_ = true;
    // Now, so that the home screen is built from the chips as they will stay.
    controlPanel_->catchUp();
    controlPanel_->save();
    HomeScene::openScene();
}

void GameScene::onSettingButtonPressed() {
    SettingsDialog::openNode()->show(Dialog::TopLevel);
}

void GameScene::onBettingButtonPressed() {
    BettingDialog::openNode(true)->show(Dialog::TopLevel);
}

void GameScene::onButtonMenuPressed() {
    reportEvent("Home scene", "Menu button");
    expandedMenu_->toggleMenu();
}

void GameScene::onContinueButtonPressed() {
    if (!acceptContinue()) {
        return;
    }
    playClick();
    sprRound_->setVisible(false);
    // A second press does not wait for an ad that has failed to come.
    if (std::exchange(continuePending_, true)) {
        restart();
    } else {
        afterInterstitial(unlessGone([this, deal = deal_] { onContinueAdClosed(deal); }));
    }
}

void GameScene::onContinueAdClosed(unsigned deal) {
    if (deal == deal_) {
        restart();
    }
}

void GameScene::onGameOverButtonPressed() {
    afterInterstitial(unlessGone([] { HomeScene::openScene(); }));
}

void GameScene::onLuckyStarButtonPressed() {
    InfoDialog* offer = InfoDialog::openNode();
    const auto accept = [this, offer] {
        offer->hide();
        watchLuckyStarVideo();
    };
    offer->setContent("lucky_star_hint")->addButton("info_dialog_yes", accept)->addButton("info_dialog_no", {});
    offer->show(Dialog::TopLevel);
}

void GameScene::watchLuckyStarVideo() {
    showRewardedVideo(unlessGone<bool>(std::bind_front(&GameScene::onLuckyStarVideoResult, this)));
}

void GameScene::onLuckyStarVideoResult(bool watched) {
    if (watched) {
        jw::set<LuckyStarData>(true);
    }
    InfoDialog::showNotice(watched ? "lucky_star_success" : "info_dialog_ads_cancelled");
    if (auto* user = dynamic_cast<UserPlayer*>(userController_)) {
        user->updateLuckyStar(watched);
    }
}

} // namespace vesko
