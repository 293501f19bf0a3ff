/*
 * Carries out the taps on the home screen's buttons. A table ties handler names to methods, most
 * of which report the press and then open a dialog or an outside link. The play button has the
 * longest path: with a saved game it asks whether to give that game up for a penalty or go on with
 * it, and otherwise it opens the choice of stakes or, when the money covers none, the money
 * dialog. A flag shared by the two answers keeps a game that is already opening from being
 * abandoned or opened twice.
 */
#include <algorithm>

#include "Classes/Money.hpp"
#include "Classes/adapter/Cards.hpp"
#include "Classes/common/Banners.hpp"
#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/common/InfoDialog.hpp"
#include "Classes/common/OutsideLink.hpp"
#include "Classes/common/VideoDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/Preferences.hpp"
#include "Classes/interfaces/game-scene/GameScene.hpp"
#include "Classes/interfaces/home-scene/HomeScene.hpp"
#include "Classes/interfaces/home-scene/layer/BettingDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/ExitDialog.hpp"
#include "Classes/interfaces/home-scene/layer/MoneyDialog.hpp"
#include "Classes/interfaces/settings-scene/SettingsDialog.hpp"
#include "Classes/services/Reports.hpp"

namespace vesko {
namespace {

using jw::dialog::Dialog;

constexpr int StakesForAbandoning = 10;
constexpr int SocialLinkTag = 1;

} // namespace

// The names are plain strings, so the compiler does not tie them to the methods' own names: a
// handler renamed on one side must be renamed by hand wherever its string is used.
void HomeScene::bindHandlers(HandlerBinder& handlers) {
    handlers.bind("HomeScene::onPlayCasinoButtonPressed", &HomeScene::onPlayCasinoButtonPressed)
        .bind("HomeScene::onFreeChipButtonPressed", &HomeScene::onFreeChipButtonPressed)
        .bind("HomeScene::onDailyRewardButtonPressed", &HomeScene::onDailyRewardButtonPressed)
        .bind("HomeScene::onSettingButtonPressed", &HomeScene::onSettingButtonPressed)
        .bind("HomeScene::onButtonShopPressed", &HomeScene::onButtonShopPressed)
        .bind("HomeScene::onRateButtonPressed", &HomeScene::onRateButtonPressed)
        .bind("HomeScene::onMoreGamesButtonPressed", &HomeScene::onMoreGamesButtonPressed)
        .bind("HomeScene::onFacebookPageButtonPressed", &HomeScene::onFacebookPageButtonPressed)
        .bind("HomeScene::onButtonLeaderboardPressed", &HomeScene::onButtonLeaderboardPressed)
        .bind("HomeScene::onTutorialButtonPressed", &HomeScene::onTutorialButtonPressed)
        .bind("HomeScene::onButtonMenuPressed", &HomeScene::onButtonMenuPressed)
        .bind("HomeScene::onButtonChipPressed", &HomeScene::onButtonChipPressed);
}

void HomeScene::trackPress(const std::string& action) {
    reportEvent("Home scene", action);
}

// This handler is not in the table above, and it plays its click itself, which those in the table
// do not.
void HomeScene::onBackButtonPressed() {
    playClick();
    ExitDialog::openNode()->show(Dialog::TopLevel);
}

void HomeScene::onFreeChipButtonPressed() {
    trackPress("Free chip button");
    VideoDialog::openNode()->show(Dialog::TopLevel);
}

void HomeScene::onDailyRewardButtonPressed() {
    trackPress("Daily Reward");
    DailyRewardDialog::openNode()->show(Dialog::TopLevel);
}

void HomeScene::onSettingButtonPressed() {
    trackPress("Settings button");
    SettingsDialog::openNode()->show(Dialog::TopLevel);
}

void HomeScene::onRateButtonPressed() {
    trackPress("Rate button");
    runAction(openLinkSoon(outsideLinks().storePage));
}

void HomeScene::onMoreGamesButtonPressed() {
    trackPress("More games button");
    runAction(openLinkSoon(outsideLinks().developerPage));
}

void HomeScene::onFacebookPageButtonPressed() {
    trackPress("Facebook button");
    // The tag marks the running action, so another tap while the link is on its way finds it and
    // starts no second one.
    if (!actionByTag(SocialLinkTag)) {
        runAction(openLinkSoon(outsideLinks().socialAppPage, outsideLinks().socialPage))->setTag(SocialLinkTag);
    }
}

void HomeScene::onButtonMenuPressed() {
    trackPress("Menu button");
    expandedMenu_->toggleMenu();
}

void HomeScene::onPlayCasinoButtonPressed() {
    trackPress("Casino button");
    if (!jw::get<HasSavedGameData>()) {
        openBettingOrMoneyDialog();
        return;
    }
    // Worked out once and captured by value, so the sum that the question names is the sum that is
    // taken.
    const std::int64_t penalty = StakesForAbandoning * currentStake();
    InfoDialog* question = InfoDialog::openNode();
    question->setContent("info_dialog_abort_game", {formatMoney(penalty)})
        ->addButton("info_dialog_new_game", [=, this] { abandonSavedGame(question, penalty); })
        ->addButton("info_dialog_continue", [this] { continueSavedGame(); })
        ->show(Dialog::TopLevel);
}

void HomeScene::abandonSavedGame(InfoDialog* question, std::int64_t penalty) {
    // The question stays open after "continue", and takes taps until the fade begins.
    if (isOpeningGame_) {
        return;
    }
    // Money and flag are written as one while this guard lives, which is to the end of the method.
    const auto together = Preferences::getInstance()->writeTogether();
    // Raising the money to the penalty first keeps the result from going below zero: 30,000
    // against a penalty of 50,000 leaves 0, and 80,000 leaves 30,000.
    jw::set<MoneyData>(std::max(jw::get<MoneyData>(HumanSeat), penalty) - penalty, HumanSeat);
    jw::set<HasSavedGameData>(false);
    question->hide();
    // This must follow the deduction, as the choice of dialog depends on the money that is left.
    openBettingOrMoneyDialog();
}

void HomeScene::continueSavedGame() {
    // The exchange sets the flag and gives back its old value, so only the first tap gets through.
    if (!std::exchange(isOpeningGame_, true)) {
        GameScene::openScene(!Preferences::getInstance()->hasSavedGame());
    }
}

void HomeScene::openBettingOrMoneyDialog() {
    // The first stake is taken as the lowest, and there must be at least one.
    const bool canPlay = jw::get<MoneyData>(HumanSeat) >= getBettingMoneys().front();
    Dialog* dialog = canPlay ? static_cast<Dialog*>(BettingDialog::openNode(false)) : MoneyDialog::openNode();
    dialog->addDialogDidShowCallback([](Dialog*) { hideAllBanners(); })
        ->addDialogDidHideCallback([](Dialog*) { showFirstBanner(); })
        ->show(Dialog::TopLevel);
}

} // namespace vesko
