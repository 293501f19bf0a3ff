/*
 * Turns the events of the rules into changes to one row of cards per seat. A played or folded card
 * goes through FlyCard, which adds it to its row and sends a double across the table. A refresh
 * instead rebuilds the rows from the state, without flights. The glow is redone over all rows each
 * time the card to beat changes. Listeners are added on entering the stage and dropped on leaving
 * it, so events in between are what keep the rows up to date.
 */
#include "Classes/interfaces/game-scene/nodes/PlayedCollection.hpp"

#include "Classes/Utility.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "engine/vesko/CardPlayerProtocol.hpp"
#include "libraries/stage/actions/Actions.hpp"

namespace vesko {
namespace {

namespace rules = engine::vesko;

constexpr float CardStep = 18;
// Shared by the move, the removal of the double and the showing of the row's own sprite. The three
// must end together, or the card would flicker or be seen twice.
constexpr float FlightSeconds = 0.3f;
constexpr float FadeInSeconds = 0.06f;

} // namespace

void PlayedCollection::bindMembers(MemberBinder& members) {
    members.bindEach("playedCollection{}", rows_).bind("sprCamXao", sprCamXao_);
}

void PlayedCollection::onNodeLoaded() {
    sprCamXao_->setVisible(false);
    for (CardSpriteCollection* row : rows_) {
        row->setMaxDelta(CardStep);
    }
}

void PlayedCollection::onEnter() {
    Widget::onEnter();
    registerEvents();
}

void PlayedCollection::onExit() {
    Widget::onExit();
    unregisterEvents();
}

// The listener for new deals is not among these: whoever wants the rows emptied at each deal calls
// handleNewGameEvents as well.
void PlayedCollection::registerEvents() {
    playedHandleEvent();
    trungedHandleEvent();
    thieppedHandleEvent();
    cupWinningCardEvent();
    newRoundEvent();
    handleRefreshEvents();
    handleFinishedEvent();
    handleGameOverEvents();
    registered_ = true;
}

void PlayedCollection::playedHandleEvent() {
    getListenerList().addListener<rules::PlayListener>([this](unsigned seat, Card card, CardCollection, bool led) {
        // The card has to be in its row before it is marked, because markCardToBeat looks for it
        // among the sprites there.
        FlyCard(seat, card, false);
        markCardToBeat(card);
        // Only a lead moves the flag or decides on it, so it stays put while the others answer.
        // Leading without an ace, or in a round other than the first, hides it.
        if (led) {
            sprCamXao_->setPosition(getRow(seat).position());
            sprCamXao_->setVisible(round_ == 1 && rules::Aces.contains(card));
        }
    });
}

void PlayedCollection::trungedHandleEvent() {
    getListenerList().addListener<rules::TrungListener>([this](auto...) { sprCamXao_->setVisible(false); });
}

void PlayedCollection::thieppedHandleEvent() {
    getListenerList().addListener<rules::ThiepListener>(
        [this](unsigned seat, Card card, CardCollection) { FlyCard(seat, card, true); });
}

void PlayedCollection::cupWinningCardEvent() {
    getListenerList().addListener<rules::CupListener>([this](unsigned round, unsigned beatenSeat, Card, unsigned) {
        // Dimming takes the last card of the row. The cards of later rounds are not laid in these
        // rows, so without this check a beaten card of round 5 would dim an older one.
        if (round <= rules::OpeningRounds) {
            cupLastPlayedCard(beatenSeat);
        }
    });
}

void PlayedCollection::newRoundEvent() {
    // The round is remembered here because the play event does not carry it, and the flag depends
    // on it.
    getListenerList().addListener<rules::NewRoundListener>([this](const State& state) {
        round_ = state.getRound();
        markCardToBeat({});
    });
}

void PlayedCollection::handleRefreshEvents() {
    getListenerList().addListener<rules::RefreshListener>([this](const State& state) {
        if (!state.isOver()) {
            clean();
        }
        sprCamXao_->setVisible(false);
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            rebuildRow(seat, state.getPlayerState(seat));
        }
        // At the start of a round and after the deal there is nothing to beat, so an empty card is
        // passed to clear the glow.
        markCardToBeat(state.isNewRound() || state.isOver() ? Card{} : state.getLastCardWinRound());
    });
}

void PlayedCollection::handleFinishedEvent() {
    getListenerList().addListener<rules::FinishedListener>([this](unsigned seat, PlayerRanking ranking, auto...) {
        // All may see who could have stopped the sweep.
        if (ranking == PlayerRanking::DenLang || ranking == PlayerRanking::Spared) {
            for (CardSprite* sprite : getRow(seat).getCardSprites()) {
                sprite->setState(CardState::FaceUp);
            }
        }
    });
}

void PlayedCollection::handleGameOverEvents() {
    getListenerList().addListener<rules::GameOverListener>([this] { onGameOver(); });
}

void PlayedCollection::handleNewGameEvents() {
    getListenerList().addListener<rules::NewGameListener>([this](auto...) { onNewGame(); });
}

// The row is changed at once and the flight is only for show, so the row's contents are right even
// while the card is in the air.
void PlayedCollection::FlyCard(unsigned seat, const Card& card, bool faceDown) {
    CardSpriteCollection* row = rows_.at(seat);
    row->addCard(card, faceDown ? CardState::FaceDown : CardState::FaceUp);
    // Must precede the reading of the target below, since it settles where the card ends up. In a
    // right-aligned row it also shifts the earlier cards one step to the left.
    row->rearrangeX(sitsOnTheRight(seat));

    // The row's own sprite waits unseen in its place while a double makes the flight.
    CardSprite* landed = row->getLastCard();
    landed->setVisible(false);
    landed->runAction(stage::sequence({stage::delay(FlightSeconds), stage::show()}));

    const Transformation target = landed->getTransformation();
    const auto* player = getControllerManager()->getPlayer(seat);
    CardSprite* flying = landed->clone();
    flying->setOpacity(0);
    addChild(flying);
    // A duration of 0 puts the double at its start, and the next call sends it on its way. If the
    // seat has no player, start and target are the same, and the card just fades in there.
    transformNode(flying, player ? player->getTransformation(rules::xform::CardPosition{card}) : target, 0);
    transformNode(flying, target, FlightSeconds);
    flying->runAction(stage::fadeIn(FadeInSeconds));
    flying->runAction(stage::sequence({stage::delay(FlightSeconds), stage::removeSelf()}));
}

void PlayedCollection::rebuildRow(unsigned seat, const rules::PlayerState& player) {
    const auto& putDown = player.played_n_thieped_card_collection;
    CardSpriteCollection* row = rows_[seat];
    // The row takes its cards as a collection, which does not carry the order of play. The next
    // call restores that order from the list, and the last one lays the row out again for its side
    // of the table, as rearrangeByCollection lays it out from the left.
    row->setCardCollection({putDown.begin(), putDown.end()});
    row->rearrangeByCollection(putDown);
    row->rearrangeX(sitsOnTheRight(seat));

    for (CardSprite* sprite : row->getCardSprites()) {
        // Folding is tested first, so a card in both collections lies face down and is not dimmed.
        if (player.thieped_card_collection.contains(sprite->getCard())) {
            sprite->setState(CardState::FaceDown);
        } else if (player.cupped_card_collection.contains(sprite->getCard())) {
            sprite->cupped();
        }
    }
}

/// No other card glows; with no card, none does.
void PlayedCollection::markCardToBeat(const Card& card) {
    for (const CardSpriteCollection* row : rows_) {
        for (CardSprite* sprite : row->getCardSprites()) {
            sprite->unBigHighLight();
            if (sprite->getCard() == card) {
                sprite->bigHighLight();
            }
        }
    }
}

void PlayedCollection::cupLastPlayedCard(unsigned seat) {
    // The row must hold a card, as the last one is used without a check.
    getRow(seat).getLastCard()->cupped();
}

void PlayedCollection::clean() {
    for (CardSpriteCollection* row : rows_) {
        row->removeAllCards();
    }
    sprCamXao_->setVisible(false);
}

// The rows stay as they are, so the cards can still be seen after the deal; just the glow and the
// flag go.
void PlayedCollection::onGameOver() {
    markCardToBeat({});
    sprCamXao_->setVisible(false);
}

} // namespace vesko
