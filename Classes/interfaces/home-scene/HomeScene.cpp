/*
 * Runs the home screen, from its layout to the dialogs that greet the player. Once the nodes are
 * bound, `onNodeLoaded` sets up the background, the promotion button with its timer, and the menu.
 * Entering adds the listeners for the web service's events and leaving removes them, while banners
 * and dialogs wait until the transition is over. Saved data reaches the screen in two ways:
 * `resume` reads money, language and avatar afresh, and `onDataChanged` passes on changes of money
 * and language as they happen.
 */
#include "Classes/interfaces/home-scene/HomeScene.hpp"

#include "Classes/Money.hpp"
#include "Classes/WebService.hpp"
#include "Classes/adapter/Cards.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/BackgroundSprite.hpp"
#include "Classes/common/Banners.hpp"
#include "Classes/common/CoverWindow.hpp"
#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/common/PerRun.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/common/SoundButton.hpp"
#include "Classes/common/VideoDialog.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/home-scene/ConfigReaction.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardDialog.hpp"
#include "Classes/interfaces/home-scene/layer/DailyRewardManager.hpp"
#include "Classes/services/Reports.hpp"
#include "Classes/services/ServiceLocator.hpp"
#include "libraries/jw-library/JWBackButtonComponent.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "libraries/stage/scene/NineSlice.hpp"
#include "libraries/stage/widgets/ControlButton.hpp"

namespace vesko {
namespace {

constexpr float SecondsPerPromotion = 3;

} // namespace

void HomeScene::openScene() {
    SceneOpener{}
        .with<ExpandedMenu>("ExpandedMenu")
        .with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
        .with<SoundButton>("SoundButton")
        .with<VideoDialog>("VideoDialog")
        .openScene<HomeScene>("home-scene/HomeScene");
}

bool HomeScene::init() {
    if (!SceneBase::init()) {
        return false;
    }
    addComponent(jw::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    dataHandler_.setCallback(jw::DataHandler::SetCallback{std::bind_front(&HomeScene::onDataChanged, this)});
    return true;
}

void HomeScene::bindMembers(MemberBinder& members) {
    members.bind("freeChipButton", freeChipButton_)
        .bind("bigFreeChipButton", bigFreeChipButton_)
        .bind("dailyRewardButton", dailyRewardButton_)
        .bind("leaderboardButton", leaderboardButton_)
        .bind("moneyLabel", moneyLabel_)
        .bind("crossPromotionBtn", crossPromotionBtn_)
        .bind("playShader", playShader_)
        .bind("buttonPlayScore", buttonPlayScore_)
        .bind("buttonPlayCasino", buttonPlayCasino_)
        .bind("buttonShop", buttonShop_)
        .bind("buttonMenu", buttonMenu_)
        .bind("backgroundSprite", backgroundSprite_)
        .bind("layerChip", layerChip_)
        .bind("avatarSprite", avatarSprite_);
}

void HomeScene::onNodeLoaded() {
    // Taken before the promotion code below runs, so that it is the place that the layout gave the
    // button.
    promotionButtonPosition_ = crossPromotionBtn_->position();
    updateSizeBackground();
    prepareCrossPromotionQueue();
    prepareCrossPromotionButton();
    // Goes on for as long as the screen is scheduled, with a call every three seconds.
    schedule("promotion", SecondsPerPromotion, [this](float seconds) { updatePromote(seconds); });
    updateUIWithMode();

    expandedMenu_ = ExpandedMenu::addUnder(buttonMenu_);
    expandedMenu_->showBannerOnClose_ = true;
}

void HomeScene::onEnter() {
    SceneBase::onEnter();
    reportScreen("Home scene");
    ServiceLocator::getAudio()->playBackgroundMusic(BackgroundMusic::Background);
    updateMoneyLabel();

    // Needs nothing of the screen, unlike the promotion listener below, which is bound to this
    // object.
    eventListeners_.add(WebService::ConfigDoneEvent, [](stage::CustomEvent&) { onConfigDone(); });
    // The screen has no place for the picture of an event.
    eventListeners_.add(WebService::EventImageDoneEvent, [](stage::CustomEvent&) {});
    eventListeners_.add(WebService::PromoteImageDoneEvent, std::bind_front(&HomeScene::onPromoteImageDownloaded, this));
}

void HomeScene::onEnterTransitionFinished() {
    SceneBase::onEnterTransitionFinished();
    showFirstBanner();

    // The first visit of a run shows the daily reward even when none is due, for its countdown.
    static PerRun<bool> hasEnteredOnce;
    // `exchange` gives back the old value and leaves true behind: false on the first visit, which
    // takes the branch below, and true on each later one, where `tryShow` decides.
    if (std::exchange(hasEnteredOnce.value, true)) {
        runAction(stage::call([] { DailyRewardManager::getInstance()->tryShow(); }));
    } else {
        runAction(stage::call([] { DailyRewardDialog::openNode()->show(DailyRewardDialog::TopLevel); }));
    }
    runAction(stage::call([] { AppRateManager::getInstance()->tryShow(); }));
}

void HomeScene::onExit() {
    SceneBase::onExit();
    hideAllBanners();
    // One of the handlers is bound to this screen, and would still be called after the exit if it
    // stayed registered.
    eventListeners_.removeAll();
}

// Reads again what may have changed while the screen was paused. The avatar depends on this,
// because `onDataChanged` does not handle it.
void HomeScene::resume() {
    SceneBase::resume();
    updateMoneyLabel();
    updateButtonPlay(jw::get<LanguageData>());
    // The pictures are numbered from 1, so index 0 gives `avatar-1.png`.
    avatarSprite_->setFrameName(fmt::format("avatar-{}.png", jw::get<AvatarIndexData>() + 1));
}

void HomeScene::onDataChanged(jw::DataId id, const std::string& key, const std::string& value) {
    // The seats' money shares one id and differs by key, so the key is checked too; otherwise a
    // computer's money would appear in the label.
    if (id == MoneyData::Id && key == MoneyData::Format::key(HumanSeat)) {
        // The new value comes as text with the event and is parsed from there, without another
        // look at the store.
        updateMoneyLabel(MoneyData::Traits::load(value));
    } else if (id == LanguageData::Id) {
        updateButtonPlay(LanguageData::Traits::load(value));
    }
}

void HomeScene::updateMoneyLabel() {
    updateMoneyLabel(jw::get<MoneyData>(HumanSeat));
}

void HomeScene::updateMoneyLabel(long money) {
    moneyLabel_->setString(formatMoney(money));
}

void HomeScene::updateButtonPlay(Language language) {
    // Any language but Vietnamese gets the English pictures: "shop" becomes `btn-shop-vi.png` or
    // `btn-shop-en.png`.
    const auto load = [suffix = language == Language::Vietnamese ? "vi" : "en"](stage::Button* button, auto name) {
        button->loadNormalTexture(fmt::format("btn-{}-{}.png", name, suffix), stage::TextureSource::SheetFrame);
    };
    load(buttonPlayCasino_, "gameplay");
    load(freeChipButton_, "freechip");
    load(buttonShop_, "shop");
}

void HomeScene::updateSizeBackground() {
    coverWindow(*backgroundSprite_);
}

void HomeScene::updateUIWithMode() {
    for (stage::Button* button : {freeChipButton_, bigFreeChipButton_, dailyRewardButton_}) {
        button->setVisible(true);
    }
}

} // namespace vesko
