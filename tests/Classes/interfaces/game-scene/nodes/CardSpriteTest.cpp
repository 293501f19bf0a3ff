/*
 * Checks what a card sprite shows for its state and the chosen styles, which overlays it carries,
 * and how sprites return to a shared pool. Single sprites come from `addCard`; the pool tests go
 * through a row instead, because taking a card out of a row is what gives its sprite back.
 */
#include "Classes/interfaces/game-scene/nodes/CardSprite.hpp"

#include "Classes/components/DataIds.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "libraries/stage/actions/Actions.hpp"
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using support::card;
using support::cards;
using support::showsFrame;

class CardSprites : public support::GameTest {
protected:
    CardSprite* addCard(const std::string& text, CardState state) {
        CardSprite* sprite = add(CardSprite::getSprite());
        sprite->setCard(card(text));
        sprite->setState(state);
        return sprite;
    }
};

TEST_F(CardSprites, FollowTheStylesOfTheSettings) {
    CardSprite* ace = addCard("A♠", CardState::FaceUp);
    CardSprite* ten = addCard("10♥", CardState::FaceDown);
    EXPECT_THAT(ace, showsFrame("big-icon-A-4.png"));
    EXPECT_THAT(ten, showsFrame("card-back-1.png"));

    jw::set<CardBackStyleData>(0);
    EXPECT_THAT(ace, showsFrame("big-icon-A-4.png"));
    EXPECT_THAT(ten, showsFrame("card-back-0.png"));

    jw::set<CardFrontStyleData>(1);
    // Deselecting a card that lies face down also turns it up, so the ten now shows its front, in
    // the new style.
    ten->setSelected(false);
    EXPECT_THAT(ace, showsFrame("classic-icon-A-4.png"));
    EXPECT_THAT(ten, showsFrame("classic-icon-10-1.png"));
}

// Selecting again or changing the card must not pile up overlays. Big highlights do add up: two
// put on and one taken off leave one.
TEST_F(CardSprites, HaveOneOverlayWhileSelectedAndOneForEachBigHighlight) {
    CardSprite* sprite = addCard("5♦", CardState::Selected);
    sprite->setSelected(true);
    sprite->setCard(card("6♦"));
    EXPECT_EQ(sprite->childCount(), 1);
    sprite->setState(CardState::FaceDown);
    EXPECT_EQ(sprite->childCount(), 0);

    sprite->bigHighLight();
    sprite->bigHighLight();
    sprite->unBigHighLight();
    EXPECT_EQ(sprite->childCount(), 1);
}

TEST_F(CardSprites, ComeBackFromThePoolWithNothingLeftOfTheirLastUse) {
    auto* row = add(CardSpriteCollection::create());
    row->addCard(card("K♣"), CardState::Selected);
    CardSprite* used = row->getLastCard();
    used->cupped();
    used->bigHighLight();
    used->bigHighLight();
    used->setZOrder(7);
    used->setVisible(false);
    used->runAction(
        stage::spawn({stage::moveBy(1, {90, 0}), stage::fadeOut(1), stage::scaleTo(1, 3), stage::rotateBy(1, 90)}));
    // Stops halfway through the actions, so the sprite goes back while it is moved, faded, scaled
    // and turned.
    advance(0.5f);
    row->removeCard(card("K♣"));

    CardSprite* again = CardSprite::getSprite();
    // Without the same sprite, the checks below would only look at a fresh one.
    ASSERT_EQ(again, used);
    scene()->addChild(again);
    // Time enough for the remaining half second of the old actions to show, had they survived.
    advance(1);

    EXPECT_EQ(again->getTransformation(), Transformation{});
    EXPECT_EQ(again->displayedColor(), stage::Color::White);
    EXPECT_EQ(again->getState(), CardState::FaceDown);
    EXPECT_EQ(again->childCount(), 0);
    EXPECT_EQ(again->zOrder(), 0);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(CardSprites, ThatARowDropsAreUsedAgain) {
    auto* row = add(CardSpriteCollection::create());
    for (int deal = 0; deal < 3; ++deal) {
        row->addCollection(cards("2♠ 3♠ 4♠"));
        step();
        row->removeAllCards();
    }
    // Three rounds of three cards need three sprites, not nine.
    EXPECT_EQ(CardSprite::getPoolSize(), 3);
}

} // namespace
} // namespace vesko
