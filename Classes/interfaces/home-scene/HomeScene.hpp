#pragma once

#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "Classes/common/Language.hpp"
#include "Classes/common/SceneBase.hpp"
#include "Classes/interfaces/home-scene/EventListeners.hpp"
#include "libraries/jw-library/JWDataHandler.hpp"

namespace stage {
class Button;
class ControlButton;
class NineSlice;
class Sprite;
class Text;
} // namespace stage

namespace vesko {

class ExpandedMenu;
class InfoDialog;

/// The main menu, which follows the launch screen and to which the table returns. Each visit builds a new one.
class HomeScene : public SceneBase {
public:
    /// Fades from the running scene to a new home screen.
    static void openScene();
    static HomeScene* create() { return stage::make<HomeScene>(); }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    /// Also catches up with what a dialog has changed.
    void resume() override;

    stage::ControlHandler resolveControlSelector(stage::Object* target, std::string_view name) override;

    void updateMoneyLabel();
    void updateMoneyLabel(long money);
    /// The three large buttons have their words in their pictures.
    void updateButtonPlay(Language language);
    void updateSizeBackground();
    /// Shows the buttons that give chips away.
    void updateUIWithMode();

private:
    bool init() override;
    void bindMembers(MemberBinder& members) override;
    void onNodeLoaded() override;
    void onDataChanged(jw::DataId id, const std::string& key, const std::string& value);

    // HomeSceneButtons.cpp

    void bindHandlers(HandlerBinder& handlers) override;
    void onBackButtonPressed();
    void onFreeChipButtonPressed();
    void onDailyRewardButtonPressed();
    void onSettingButtonPressed();
    void onRateButtonPressed();
    void onMoreGamesButtonPressed();
    void onFacebookPageButtonPressed();
    void onButtonMenuPressed();
    // These lead nowhere.
    void onButtonShopPressed() { trackPress("Shop button"); }
    void onButtonLeaderboardPressed() { trackPress("Leaderboard button"); }
    void onButtonChipPressed() { trackPress("More chips button"); }
    void onTutorialButtonPressed() {}
    static void trackPress(const std::string& action);

    void onPlayCasinoButtonPressed();
    void abandonSavedGame(InfoDialog* question, std::int64_t penalty);
    void continueSavedGame();
    static void openBettingOrMoneyDialog();

    // HomeScenePromotion.cpp: one button shows the server's promotions in turn.

    /// Appends the promotions whose pictures have all arrived.
    void prepareCrossPromotionQueue();
    /// Gives the next promotion its turn.
    void prepareCrossPromotionButton();
    void updatePromote(float /*seconds*/) { prepareCrossPromotionButton(); }
    /// False, with the button as it was, when either file is no picture.
    static bool setPromotionImages(stage::ControlButton* button, const std::string& normal, const std::string& pressed);
    void onPromotionButtonPressed(stage::Object* sender, stage::ControlEvent event);
    void onPromoteImageDownloaded(stage::CustomEvent& event);

    stage::Button* freeChipButton_ = nullptr;
    stage::Button* bigFreeChipButton_ = nullptr;
    stage::Button* dailyRewardButton_ = nullptr;
    stage::Button* leaderboardButton_ = nullptr;
    stage::Text* moneyLabel_ = nullptr;
    stage::ControlButton* crossPromotionBtn_ = nullptr;
    stage::NineSlice* playShader_ = nullptr;
    stage::Button* buttonPlayScore_ = nullptr;
    stage::Button* buttonPlayCasino_ = nullptr;
    stage::Button* buttonShop_ = nullptr;
    stage::Button* buttonMenu_ = nullptr;
    stage::Sprite* backgroundSprite_ = nullptr;
    stage::Node* layerChip_ = nullptr;
    stage::Sprite* avatarSprite_ = nullptr;
    ExpandedMenu* expandedMenu_ = nullptr;

    jw::DataHandler dataHandler_{jw::DataHandler::LowestPriority};
    EventListeners eventListeners_;
    bool isOpeningGame_ = false;

    std::deque<int> promotionQueue_;
    /// Those with a picture that did not load, which is not tried again.
    std::set<int> brokenPromotions_;
    stage::Point promotionButtonPosition_;
};

} // namespace vesko
