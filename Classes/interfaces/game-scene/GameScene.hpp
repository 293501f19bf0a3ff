#pragma once

#include <array>

#include "Classes/adapter/Cards.hpp"
#include "Classes/adapter/TableListener.hpp"
#include "Classes/common/SceneBinding.hpp"
#include "libraries/stage/widgets/Widget.hpp"

namespace stage {
class Button;
class Sprite;
class Text;
} // namespace stage

namespace vesko {

class CardDeck;
class CardPlayer;
class ControlPanel;
class ExpandedMenu;
class PlayedCollection;

/// The table. It wires the seats to the match driver, shows the round and the end of a deal, and answers the buttons
/// around the play.
///
/// There is one rules controller at a time, and during a fade there may be two tables. So a table has the controller
/// from when it enters the stage until it starts to fade out, which is just before the next one enters.
class GameScene : public TableListener, public stage::Widget, public SceneBinding {
public:
    /// Fades to the table. Unless `isNew`, it goes on with the saved game if there is one.
    static void openScene(bool isNew);
    static GameScene* create(bool isNew) { return stage::make<GameScene>(isNew); }

    explicit GameScene(bool isNew) : isNew_{isNew} {}

    void start();
    void load();
    /// Clears the table and deals again.
    void restart();

    void newGame();
    void gameOver();
    /// Anything but a round from 1 to 6 shows the end of the deal.
    void updateRoundSprite(unsigned round);
    void updateMoney();

    void onBackButtonPressed();
    void onChangeButtonPressed() {}
    void onSettingButtonPressed();
    void onLuckyStarButtonPressed();
    void onContinueButtonPressed();
    void onBettingButtonPressed();
    void onGameOverButtonPressed();
    void onButtonMenuPressed();

    void registerEvents() override;

    void onNodeLoaded() override;
    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExitTransitionStarted() override;
    void resume() override;

private:
    bool init() override { return initWithParams(); }
    bool initWithParams();
    void bindMembers(MemberBinder& members) override;
    void bindHandlers(HandlerBinder& handlers) override;

    void onRefreshEvent(const State& state);
    void onNewRoundEvent(const State& state);
    void hideEndOfDeal();
    /// While the lucky star is lit, its button glows, so that the player sees the doubled win waiting.
    void showLuckyStar();

    template <class... Results>
    std::function<void(Results...)> unlessGone(auto handler);
    void onContinueAdClosed(unsigned deal);
    void watchLuckyStarVideo();
    void onLuckyStarVideoResult(bool watched);

    CardPlayer* userController_ = nullptr;
    /// The computer seats. Seat 0's stands by for the human.
    std::array<CardPlayer*, PlayerCount> players_{};
    CardDeck* deck_ = nullptr;
    ControlPanel* controlPanel_ = nullptr;
    PlayedCollection* playedCollection_ = nullptr;
    stage::Widget* availableSpace_ = nullptr;
    stage::Button* continueButton_ = nullptr;
    stage::Button* gameOverButton_ = nullptr;
    stage::Button* bettingButton_ = nullptr;
    stage::Button* buttonMenu_ = nullptr;
    stage::Text* bettingLabel_ = nullptr;
    stage::Sprite* sprRound_ = nullptr;
    stage::Sprite* luckyStarGlow_ = nullptr;
    ExpandedMenu* expandedMenu_ = nullptr;

    bool isNew_;
    bool leaving_ = false;
    /// An interstitial stands between this deal and the next.
    bool continuePending_ = false;
    /// Counts the deals of this visit, so that a late ad can tell that its own is past.
    unsigned deal_ = 0;
};

} // namespace vesko
