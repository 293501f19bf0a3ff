// The table's life, and what it shows of a deal as a whole. GameSceneButtons.cpp answers its buttons.

#include "Classes/interfaces/game-scene/GameScene.hpp"

#include "Classes/Money.hpp"
#include "Classes/common/AdsBackground.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/common/BackgroundSprite.hpp"
#include "Classes/common/Banners.hpp"
#include "Classes/common/ExpandedMenu.hpp"
#include "Classes/common/SceneOpener.hpp"
#include "Classes/common/SoundButton.hpp"
#include "Classes/interfaces/game-scene/ControlPanel.hpp"
#include "Classes/interfaces/game-scene/nodes/AiPlayer.hpp"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.hpp"
#include "Classes/interfaces/game-scene/nodes/PlayCardContainer.hpp"
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.hpp"
#include "Classes/interfaces/game-scene/nodes/UserPlayer.hpp"
#include "Classes/services/Reports.hpp"
#include "engine/vesko/VeskoController.hpp"
#include "libraries/jw-library/JWBackButtonComponent.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

namespace rules = engine::vesko;

// Any number outside 1 to XoRound would do, as updateRoundSprite shows the same picture for all of
// them.
constexpr unsigned EndOfDeal = 11;
constexpr float PulseSeconds = 0.35f;
/// How long the results stand alone before the way on is offered.
constexpr float ResultSeconds = 1.5f;

} // namespace

void GameScene::openScene(bool isNew) {
    SceneOpener opener;
    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        // The seats share one class, so the number is passed along to tell them apart.
        opener.with<AiPlayer>(fmt::format("Player{}", seat), seat);
    }
    opener.with<UserPlayer>("UserPlayer")
        .with<ControlPanel>("ControlPanel")
        .with<PlayCardContainer>("PlayCardContainer")
        .with<PlayedCollection>("PlayedCollection")
        .with<CardSprite>("CardSprite")
        .with<CardSpriteCollection>("CardSpriteCollection")
        .with<AvatarSprite>("AvatarSprite")
        .with<FinishingAnimation>("FinishingAnimation")
        .with<PointsLabel>("PointsLabel")
        .with<BackgroundSprite>("BackgroundSprite", FitPolicy::Cover)
        .with<AdsBackground>("AdsBackground")
        .with<SoundButton>("SoundButton")
        .with<ExpandedMenu>("ExpandedMenu")
        .openScene<GameScene>("game-scene/GameScene", isNew);
}

bool GameScene::initWithParams() {
    if (!Widget::init()) {
        return false;
    }
    addComponent(jw::BackButtonComponent::create([this] { onBackButtonPressed(); }));
    return true;
}

void GameScene::bindMembers(MemberBinder& members) {
    members.bind("userController", userController_)
        .bindEach("player{}", players_)
        .bind("deck", deck_)
        .bind("controlPanel", controlPanel_)
        .bind("playedCollection", playedCollection_)
        .bind("availableSpace", availableSpace_)
        .bind("continueButton", continueButton_)
        .bind("gameOverButton", gameOverButton_)
        .bind("bettingButton", bettingButton_)
        .bind("bettingLabel", bettingLabel_)
        .bind("buttonMenu", buttonMenu_)
        .bind("sprRound", sprRound_)
        .bind("luckyStarGlow", luckyStarGlow_);
}

void GameScene::onNodeLoaded() {
    controlPanel_->setDeck(deck_);
    controlPanel_->setUser(userController_);
    // The order matters: the control panel takes the first player added as the stand-by for seat
    // 0.
    for (CardPlayer* player : players_) {
        controlPanel_->addPlayer(player);
    }
    hideEndOfDeal();
    // Hidden until ControlPanel::bind seats the human. Up to then the stand-by is what shows at
    // seat 0.
    userController_->hide();
    availableSpace_->setContentSize(contentSize());

    expandedMenu_ = ExpandedMenu::addUnder(buttonMenu_);
}

void GameScene::onEnter() {
    // Ahead of the children, which use it as they enter.
    getControllerManager()->setController(std::make_unique<rules::VeskoController>());
    Widget::onEnter();
    reportScreen("Game scene");
    registerEvents();
}

// The match begins here and not in onEnter, so that nothing is dealt while the fade is still
// running.
void GameScene::onEnterTransitionFinished() {
    Widget::onEnterTransitionFinished();
    isNew_ ? start() : load();
    hideAllBanners();
}

void GameScene::onExitTransitionStarted() {
    // Set first, because settling the queue may still end the deal, and gameOver must not ask for
    // a rating on the way out.
    leaving_ = true;
    // Among the children, the driver settles what is still queued.
    Widget::onExitTransitionStarted();
    // Comes after the children have settled, which needs the controller. What is left in the queue
    // is then thrown away, so that it cannot reach the next table.
    getControllerManager()->resetController();
    getControllerManager()->getEventDispatcher()->clearEvents();
    unregisterEvents();
}

// Stake and lucky star are read again on every resume, so that a change made in the meantime
// shows.
void GameScene::resume() {
    Widget::resume();
    bettingLabel_->setVisible(true);
    bettingLabel_->setString(formatMoney(currentStake()));
    showLuckyStar();
}

void GameScene::start() {
    controlPanel_->start();
}

void GameScene::load() {
    if (!controlPanel_->load()) {
        start();
    }
}

void GameScene::restart() {
    // Makes an ad of the last deal out of date. If a second press restarts deal 0 while its ad is
    // still pending, deal_ becomes 1, and the late callback, which carries 0, does nothing.
    ++deal_;
    continuePending_ = false;
    hideEndOfDeal();
    playedCollection_->clean();
    controlPanel_->restart();
}

void GameScene::registerEvents() {
    auto& listeners = getListenerList();
    listeners.addListener<rules::NewGameListener>([this](const auto&...) { newGame(); });
    listeners.addListener<rules::GameOverListener>([this] { gameOver(); });
    listeners.addListener<rules::RefreshListener>(std::bind_front(&GameScene::onRefreshEvent, this));
    listeners.addListener<rules::NewRoundListener>(std::bind_front(&GameScene::onNewRoundEvent, this));
    // The callbacks hold a plain pointer to this table, so unregisterEvents has to run before it
    // goes, as it does when the fade out starts.
    registered_ = true;
}

// Rebuilds the display from the state alone, since after an undo, for example, the events that led
// there are not repeated. newGame clears everything first. At the start of a round the sprite
// stays hidden until that round's event arrives.
void GameScene::onRefreshEvent(const State& state) {
    newGame();
    if (state.isOver()) {
        gameOver();
    } else if (!state.isNewRound()) {
        // This round's own event is past.
        updateRoundSprite(state.getRound());
    }
}

void GameScene::onNewRoundEvent(const State& state) {
    updateRoundSprite(state.getRound());
}

void GameScene::newGame() {
    // A factor of 1 cancels any speed-up left over from the deal before.
    controlPanel_->setSpeedMultiplier("fast_forward", 1);
    hideEndOfDeal();
}

void GameScene::hideEndOfDeal() {
    // The list's type is spelled out because buttons and a sprite have no common pointer type to
    // deduce.
    for (Node* node : std::initializer_list<Node*>{continueButton_, gameOverButton_, sprRound_}) {
        // Hiding alone is not enough: a button that gameOver has set to appear after its delay
        // would otherwise come up in the middle of the next deal.
        node->stopAllActions();
        node->setVisible(false);
    }
}

// Reached by the event that ends a deal and also by a refresh of a deal that is over, so it may
// run more than once for the same deal.
void GameScene::gameOver() {
    controller().pause();
    updateRoundSprite(EndOfDeal);

    // A debt is written off: with -200 stored, the balance becomes 0 and is saved as such.
    const long money = std::max(jw::get<MoneyData>(HumanSeat), 0L);
    jw::set<MoneyData>(money, HumanSeat);
    updateMoney();

    // Having exactly the stake is enough to go on. One of the two buttons appears, never both.
    const bool goesOn = money >= currentStake();
    (goesOn ? continueButton_ : gameOverButton_)
        ->runAction(stage::sequence({stage::delay(ResultSeconds), stage::show()}));
    if (goesOn) {
        // The lucky star goes out with the deal, but stays lit for a player who can no longer pay
        // the stake.
        jw::set<LuckyStarData>(false);
        showLuckyStar();
        const auto* user = dynamic_cast<UserPlayer*>(userController_);
        // The app asks for a rating after an ordinary win, not after an instant one, and not while
        // the table is being left.
        if (user && user->getRanking() == PlayerRanking::Win && !leaving_) {
            AppRateManager::getInstance()->tryShow();
        }
    }
}

void GameScene::showLuckyStar() {
    luckyStarGlow_->setVisible(jw::get<LuckyStarData>());
}

void GameScene::updateRoundSprite(unsigned round) {
    // Round 3 gives "ico-vong3.png", while 0 and 11 both give "ico-ketthuc.png".
    const bool inPlay = round >= 1 && round <= rules::XoRound;
    sprRound_->setFrameName(inPlay ? fmt::format("ico-vong{}.png", round) : "ico-ketthuc.png");
    sprRound_->setVisible(true);
    // Stops a pulse that is still running, so that two do not pull at the scale together. The new
    // one ends at an absolute scale of 1, wherever the old one was cut off, and takes 1.05 seconds
    // in three equal parts.
    sprRound_->stopAllActions();
    sprRound_->runAction(stage::sequence(
        {stage::scaleTo(PulseSeconds, 1.25f), stage::delay(PulseSeconds), stage::scaleTo(PulseSeconds, 1)}));
}

void GameScene::updateMoney() {
    // Both nodes of seat 0 are kept up to date, so the amount is right whichever of them is on
    // show.
    for (CardPlayer* seat : {userController_, players_[HumanSeat]}) {
        seat->setMoney(jw::get<MoneyData>(HumanSeat));
    }
}

} // namespace vesko
