/*
 * Exercises one row of cards by itself, from its layout and drawing order to its animations and
 * touches. The fixture puts up three cards at rest, and most expectations compare the text from
 * `layout`, which shows order and place together. A layout with a duration of 0 is in place at
 * once; after an animated one the tests have to advance the clock before they read it.
 */
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"

#include "tests/Classes/support/GameTest.hpp"
#include "tests/support/Deals.hpp"

namespace vesko {
namespace {

using support::card;
using support::cards;
using support::isNear;
using testing::ElementsAre;

/// Three cards of 48 by 66 in the middle of the window, at -20, 0 and 20.
class CardRow : public support::GameTest {
protected:
    CardRow() {
        row_->setAnchor(stage::Middle);
        row_->setPosition({240, 160});
        row_->setMaxDelta(20);
        row_->addCollection(cards("2♠ 5♥ 9♥"));
        row_->rearrange(0);
    }

    /// The cards and their x, in drawing order.
    std::string layout() const {
        std::string text;
        for (const CardSprite* sprite : support::findAll<CardSprite>(row_)) {
            // Adding 0 turns a negative zero into a plain one, which would otherwise be printed as
            // "-0".
            text += fmt::format("{}{}:{:g}", text.empty() ? "" : " ", engine::getDescription(sprite->getCard()),
                                sprite->position().x + 0);
        }
        return text;
    }

    CardSpriteCollection* row_ = add(CardSpriteCollection::create());
};

TEST_F(CardRow, SpreadsItsCardsByItsLimitsAlignmentAndAnchor) {
    // The cards are 48 wide. A limit of 108 leaves 60 for two gaps, so they stand 30 apart instead
    // of 50. Aligned right, the last card is at -24, with its right edge on the origin; with the
    // anchor at 0, the first is at 24, with its left edge there.
    const struct {
        const char* hand;
        float maxDelta;
        float maxWidth;
        bool rightAligned;
        float anchorX;
        const char* expected;
    } cases[] = {
        {"2♠ 5♥ 9♥", 50, 480, false, 0.5f, "2♠:-50 5♥:0 9♥:50"},
        {"2♠ 5♥ 9♥", 50, 108, false, 0.5f, "2♠:-30 5♥:0 9♥:30"},
        {"2♠ 5♥ 9♥", 50, 480, true, 0.5f, "2♠:-124 5♥:-74 9♥:-24"},
        {"2♠ 5♥ 9♥", 50, 480, false, 0, "2♠:24 5♥:74 9♥:124"},
        {"2♠ 3♣ 9♥", 0, 480, false, 0.5f, "2♠:0 3♣:0 9♥:0"},
        {"9♥", 50, 480, false, 0.5f, "9♥:0"},
        {"9♥", 50, 480, true, 0.5f, "9♥:-24"},
        {"", 50, 480, true, 0.5f, ""},
    };
    for (const auto& [hand, maxDelta, maxWidth, rightAligned, anchorX, expected] : cases) {
        row_->setMaxDelta(maxDelta);
        row_->setMaxWidth(maxWidth);
        row_->rightAligned_ = rightAligned;
        row_->setAnchor({anchorX, 0.5f});
        row_->setCardCollection(cards(hand));
        row_->rearrange(0);
        EXPECT_EQ(layout(), expected);
    }
}

// The spacing of 20 is measured along the circle: 20 / 100 is 0.2 radians, or 11.46 degrees, which
// puts the last card at 100 * sin 0.2 = 19.87 and 100 * cos 0.2 = 98.01.
TEST_F(CardRow, StandsAFanOnItsCircle) {
    row_->setRadius(100);
    row_->rearrange(0);
    EXPECT_THAT(row_->getCard(1)->position(), isNear({0, 100}));
    EXPECT_THAT(row_->getLastCard()->position(), isNear({19.87f, 98.01f}));
    EXPECT_NEAR(row_->getCard(0)->rotation(), -11.46, 0.01);
}

TEST_F(CardRow, KeepsTheSpritesOfTheCardsThatStay) {
    CardSprite* five = row_->getCard(card("5♥"));
    five->setSelected(true);
    row_->setCardCollection(cards("3♣ 5♥"));

    EXPECT_EQ(row_->getCollection(), cards("3♣ 5♥"));
    // The 5♥ keeps its sprite, and with it its selection. The sprites are listed with the new 3♣
    // last, although it ranks lower.
    EXPECT_THAT(row_->getCardSprites(), ElementsAre(five, row_->getCard(card("3♣"))));
    EXPECT_EQ(row_->getSelectedCardCollection(), cards("5♥"));
    EXPECT_EQ(row_->childCount(), 2);

    row_->removeAllCards();
    EXPECT_THROW(row_->getLastCard(), std::out_of_range);
}

TEST_F(CardRow, ANewLayoutTakesOverFromOneUnderWay) {
    row_->setMaxDelta(100);
    row_->rearrange(0.5f);
    advance(0.25f);
    row_->removeCard(card("5♥"));
    row_->rearrange(0.5f);
    // Halfway from 20 to 100. The new layout has to start from here without a jump, and the old
    // one must not go on pulling the card to 100.
    EXPECT_THAT(row_->getLastCard()->position(), isNear({60, 0}));
    advance(0.6f);
    EXPECT_EQ(layout(), "2♠:-50 9♥:50");
}

TEST_F(CardRow, TakesAnOrderOtherThanByRank) {
    // The 5♥ is left out on purpose: cards that are not in the given order follow after those that
    // are.
    const Card played[] = {card("9♥"), card("2♠")};
    row_->rearrangeByCollection({std::begin(played), std::end(played)});
    EXPECT_EQ(layout(), "9♥:0 2♠:20 5♥:40");
    row_->rearrangeX(true);
    EXPECT_EQ(layout(), "9♥:-40 2♠:-20 5♥:0");
    row_->arrangeCard(row_->getLastCard(), row_->getCard(0));
    EXPECT_EQ(layout(), "5♥:-20 9♥:0 2♠:20");
    // Changes only the drawing order; the 5♥ keeps its x of -20.
    row_->setTopCard(card("5♥"));
    EXPECT_EQ(layout(), "9♥:0 2♠:20 5♥:-20");
    row_->sort();
    advance(0.6f);
    EXPECT_EQ(layout(), "2♠:-20 5♥:0 9♥:20");
}

TEST_F(CardRow, WavesFromLeftToRightAndComesToRest) {
    row_->playWavingAnimation();
    // The wave has lifted the first card by 20 while the last has not yet started.
    advance(0.1f);
    EXPECT_THAT(row_->getCard(0)->position(), isNear({-20, 20}));
    EXPECT_THAT(row_->getLastCard()->position(), isNear({20, 0}));
    advance(0.3f);
    for (const CardSprite* sprite : row_->getCardSprites()) {
        EXPECT_NEAR(sprite->position().y, 0, 0.01);
    }
}

TEST_F(CardRow, ATapTogglesTheUpperCardAndASwipeEachCardThatItEnters) {
    std::vector<std::string> told;
    row_->setCardSelectionCallback([&](CardSprite* sprite, bool selected) {
        told.push_back((selected ? "+" : "-") + engine::getDescription(sprite->getCard()));
    });
    tap({225, 160});
    EXPECT_THAT(told, testing::IsEmpty());

    row_->setTouchEnabled(true);
    tap({225, 160});
    tap({225, 160});
    tap({100, 160});
    EXPECT_THAT(std::exchange(told, {}), ElementsAre("+5♥", "-5♥"));

    press({200, 160});
    // The cards cover 196 to 244, 216 to 264 and 236 to 284, and the upper one counts where they
    // overlap. Moving on within a card does nothing. 400 is outside the row, so 260 enters the 9♥
    // a second time and deselects it, as 225 does with the 5♥.
    for (const float x : {205, 220, 230, 250, 400, 260, 225}) {
        move({x, 160});
    }
    release({225, 160});
    EXPECT_THAT(told, ElementsAre("+2♠", "+5♥", "+9♥", "-9♥", "-5♥"));
    EXPECT_EQ(row_->getSelectedCardCollection(), cards("2♠"));
}

} // namespace
} // namespace vesko
