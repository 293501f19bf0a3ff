// The small nodes that a seat is made of.

#include <set>

#include "Classes/common/SceneOpener.hpp"
#include "Classes/components/DataIds.hpp"
#include "Classes/components/PlayerProfile.hpp"
#include "Classes/interfaces/game-scene/nodes/AvatarSprite.hpp"
#include "Classes/interfaces/game-scene/nodes/Emotion.hpp"
#include "Classes/interfaces/game-scene/nodes/FinishingAnimation.hpp"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.hpp"
#include "libraries/stage/base/Value.hpp"
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using support::named;
using support::showsFrame;
using support::visibleTexts;
using testing::ElementsAre;

class SeatPieces : public support::GameTest {
protected:
    // The type and the node's name are passed separately and must belong together. The fixed place
    // (240, 160) is the starting point for the rise that is measured further down.
    template <class T>
    T* addPiece(const std::string& name) {
        T* piece = add(SceneOpener{}.openNode<T>("game-scene/" + name));
        piece->setPosition({240, 160});
        return piece;
    }
};

TEST_F(SeatPieces, AnAvatarShowsItsPlayerAndMoney) {
    auto* avatar = addPiece<AvatarSprite>("AvatarSprite");
    // A fresh avatar has no border; it takes a call of showBorder() to bring it out.
    EXPECT_FALSE(named("borderSprite")->isVisible());

    avatar->setProfile(PlayerProfile::Player5);
    avatar->setMoney(1500);
    // The picture and the name count differently: Player5 gives avatar-5.png but the text
    // player_name_4.
    EXPECT_THAT(named<stage::Sprite>("avatarSprite"), showsFrame("avatar-5.png"));
    EXPECT_THAT(visibleTexts(), ElementsAre(text("player_name_4"), "1.5K"));

    avatar->setProfile({PlayerProfile::Player6, ""});
    // With has_money off, setMoney(7) must leave the label alone, so the "1.5K" of the earlier
    // call is still there.
    avatar->assignCustomProperty(avatar, "has_money", false);
    avatar->setMoney(7);
    EXPECT_THAT(visibleTexts(), ElementsAre(text("player_name_me"), "1.5K"));
}

TEST_F(SeatPieces, TheLongestTextsFitAnAvatar) {
    expectSoundLayouts("avatar", [this] {
        auto* avatar = addPiece<AvatarSprite>("AvatarSprite");
        avatar->setProfile(PlayerProfile::Player1);
        // A minus sign and four digits other than zero make a long amount, and the border is shown
        // so that it takes part in the layout check.
        avatar->setMoney(-888'800'000);
        avatar->showBorder();
        return avatar;
    });
}

TEST_F(SeatPieces, APointsLabelSpellsOutALuckyWin) {
    constexpr stage::Color Yellow{255, 255, 0};
    constexpr stage::Color Grey{200, 200, 200};
    // A win is split only if doubling is allowed and the lucky star is on: 2000 becomes 2000 / 2 =
    // 1000, written "+1000 x 2". A loss of 1000 stays whole even with both flags set. The amount 1
    // halves to 0 in whole numbers and is expected in grey.
    const struct {
        int amount;
        bool allowDouble;
        bool luckyStar;
        const char* text;
        stage::Color color;
    } cases[] = {
        {2000, true, true, "+1000 x 2", Yellow}, {2000, true, false, "+2000", Yellow},
        {2000, false, true, "+2000", Yellow},    {-1000, true, true, "-1000", Grey},
        {1, true, true, "+0 x 2", Grey},
    };
    // The cases run on a copy, so clone() has to give a full PointsLabel and not just its base
    // type; otherwise the cast yields null and the test stops here.
    auto* label = dynamic_cast<PointsLabel*>(addPiece<PointsLabel>("PointsLabel")->clone());
    ASSERT_NE(label, nullptr);
    for (const auto& [amount, allowDouble, luckyStar, expected, color] : cases) {
        // The lucky star is shared data and no argument of setPoints(), so it has to be set before
        // the call. One label serves all the cases, and each must replace the text and colour left
        // by the one before.
        jw::set<LuckyStarData>(luckyStar);
        label->setPoints(amount, allowDouble);
        EXPECT_EQ(label->string(), expected);
        EXPECT_EQ(label->style().color, color) << expected;
    }
}

TEST_F(SeatPieces, APointsLabelRisesAndStaysOrGoes) {
    auto* staying = addPiece<PointsLabel>("PointsLabel");
    // The label rises 30 points in one second, from 160 to 190; the last argument tells whether it
    // is removed afterwards.
    staying->runAnimation(1, 30, false);
    addPiece<PointsLabel>("PointsLabel")->runAnimation(1, 30, true);
    // A tenth of a second more than the animation lasts, so that the removal is over too.
    advance(1.1f);
    EXPECT_THAT(support::findAll<PointsLabel>(), ElementsAre(staying));
    EXPECT_THAT(staying->position(), support::isNear({240, 190}));
}

TEST_F(SeatPieces, ABadgeShowsTheRankingAndRaysTurnOnlyBehindAWin) {
    using enum PlayerRanking;
    const struct {
        PlayerRanking ranking;
        const char* frame;
        float degreesPerSecond;
    } cases[] = {
        {Win, "Thang.png", 90},          {InstantWinner, "Toitrang.png", 90}, {Lose, "Thua.png", 0},
        {GucTung, "ico-guctung.png", 0}, {DenLang, "ico-denlang.png", 0},     {InstantLoser, "Thua.png", 0},
    };
    // The same badge goes through all the rankings, so the step from InstantWinner to Lose also
    // proves that rays already turning are stopped and hidden.
    auto* badge = addPiece<FinishingAnimation>("FinishingAnimation");
    const auto* status = named<stage::Sprite>("sprStatus");
    const auto* rays = named("sprRoungingWin");
    for (const auto& [ranking, frame, degreesPerSecond] : cases) {
        badge->setRanking(ranking, InstantWin::None);
        // Read after setRanking(), so that the difference holds just the turn of the following
        // second and nothing that the change of ranking itself may do.
        const float before = rays->rotation();
        advance(1);
        EXPECT_THAT(status, showsFrame(frame));
        EXPECT_TRUE(status->isVisible());
        EXPECT_EQ(rays->isVisible(), degreesPerSecond > 0) << frame;
        EXPECT_NEAR(rays->rotation() - before, degreesPerSecond, 0.1) << frame;
    }

    // A ranking with a picture comes first, so that the badge has something to hide when Spared
    // follows.
    badge->setRanking(GucTung, InstantWin::None);
    badge->setRanking(Spared, InstantWin::None);
    step();
    EXPECT_FALSE(status->isVisible());
}

TEST_F(SeatPieces, EveryEmotionOfAMoodIsDrawnAndHasAPicture) {
    const auto drawIds = [](signed char point) {
        // The set drops repeated ids and keeps them in rising order, which is why the lists below
        // can be compared in order.
        std::set<std::size_t> ids;
        // If the emotions of a mood are equally likely, 500 draws miss a given one of eight with a
        // chance of about 1 in 10^29, so the random draw does not make the test unsteady.
        for (int draw = 0; draw < 500; ++draw) {
            const Emotion& emotion = emotions::getRandomEmotion(point);
            ids.insert(emotion.getId());
            EXPECT_NE(EmotionUtils::createEmotionSprite(emotion), nullptr);
        }
        return ids;
    };
    // The five lists share no id and together hold all of 0 to 18, so an emotion that is added or
    // moved to another mood must be entered here.
    EXPECT_THAT(drawIds(-7), ElementsAre(1, 10));
    EXPECT_THAT(drawIds(-1), ElementsAre(0, 2, 3, 6, 11, 15, 17, 18));
    EXPECT_THAT(drawIds(0), ElementsAre(5, 12, 13, 16));
    EXPECT_THAT(drawIds(1), ElementsAre(4, 14));
    EXPECT_THAT(drawIds(5), ElementsAre(7, 8, 9));
}

TEST_F(SeatPieces, AnEmotionBobsItsParentAndGoes) {
    auto* parent = add(stage::Node::create());
    EmotionUtils::showEmotionSprite(emotions::Hehe, parent, 2);
    // Still within the two seconds of the emotion: the parent, which began at the origin, is held
    // 10 points up.
    advance(1.5f);
    EXPECT_THAT(support::find<stage::Sprite>(parent), showsFrame("hehe.png"));
    EXPECT_THAT(parent->position(), support::isNear({0, 10}));
    // Now 3.5 seconds have passed, so the sprite must be gone and the parent back where it began;
    // a bob that did not return would shift the parent for good.
    advance(2);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_THAT(parent->position(), support::isNear({0, 0}));
}

} // namespace
} // namespace vesko
