// Whole deals, played by taps.

#include <set>

#include "Classes/interfaces/game-scene/nodes/AiPlayer.hpp"
#include "Classes/interfaces/game-scene/nodes/CardSpriteCollection.hpp"
#include "Classes/interfaces/game-scene/nodes/PointsLabel.hpp"
#include "libraries/stage/actions/Action.hpp"
#include "tests/Classes/support/Frames.hpp"
#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

using MatchTest = TableTest;

/// Notes every change of each seat's chips from now on.
struct Ledger {
    // The balances are read before the handler is given its callback, so the first change is
    // measured against what each seat really had at that moment.
    Ledger() {
        for (unsigned seat = 0; seat < PlayerCount; ++seat) {
            balances[seat] = jw::get<MoneyData>(seat);
        }
        // Whichever value changed, all the seats are compared, and `std::exchange` stores the new
        // balance as it hands back the old one. A write that leaves a balance as it was adds
        // nothing, while a payment made in two parts adds two entries.
        handler.setCallback([this](jw::DataId, const std::string&, const std::string&) {
            for (unsigned seat = 0; seat < PlayerCount; ++seat) {
                const long now = jw::get<MoneyData>(seat);
                if (const long before = std::exchange(balances[seat], now); before != now) {
                    changes[seat].push_back(now - before);
                }
            }
        });
    }

    std::array<long, PlayerCount> balances{};
    std::array<std::vector<long>, PlayerCount> changes;
    // Declared last, and so destroyed first: its callback uses the two arrays above through
    // `this`. For the same reason a ledger has to stay where it was constructed.
    jw::DataHandler handler{jw::DataHandler::LowestPriority};
};

// One way for a deal to end. The points are multiples of the stake and add up to zero over the six
// seats in each row of the table below; `openSeats` lists seat digits, so "0135" means that the
// cards of seats 2 and 4 stay hidden.
struct Ending {
    std::string name;
    Hands hands;
    std::array<long, PlayerCount> points;
    /// Null for none.
    const char* humanBadge;
    /// Wins, instant wins and losses.
    std::array<unsigned long, 3> statistics;
    /// The seats whose cards lie face up at the end.
    std::string openSeats;
};

struct EndingTest : TableTest, testing::WithParamInterface<Ending> {};

// Plays the ending under test, checks the table, the chips and the statistics, and then goes on to
// a second deal, for which `humanWins` is queued, to see that nothing of the first one lingers.
TEST_P(EndingTest, IsShownPaidAndCountedOnce) {
    const Ending& ending = GetParam();
    jw::set<BetLevelData>(1);
    sitDown({ending.hands, deals::humanWins()});
    // Made after sitting down, so that only changes from this point on are held against the deal.
    const Ledger ledger;
    ASSERT_TRUE(player.playDeal());

    for (unsigned seat = 0; seat < PlayerCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(shownSeat(seat)->getCardSpriteCollection()->isVisible(),
                  ending.openSeats.find(std::to_string(seat)) != std::string::npos);
        const long change = ending.points[seat] * stake();
        const auto texts = visibleTexts(shownSeat(seat));
        // Comparing the whole list, not the sum, catches a payment made twice or in parts. A seat
        // that neither wins nor loses must have no entry at all.
        EXPECT_EQ(ledger.changes[seat], change == 0 ? std::vector<long>{} : std::vector{change});
        // The comparison yields 1 or 0: a change such as +5 stakes is shown exactly once at its
        // seat, and a change of zero must not appear as "+0".
        EXPECT_EQ(std::ranges::count(texts, fmt::format("{:+}", change)), change != 0);
        EXPECT_THAT(texts, testing::Contains(formatMoney(ledger.balances[seat])));
    }
    const auto* badge = named<stage::Sprite>("sprStatus", shownSeat(HumanSeat));
    EXPECT_EQ(badge->isVisibleInTree(), ending.humanBadge != nullptr);
    if (ending.humanBadge) {
        EXPECT_THAT(badge, showsFrame(ending.humanBadge));
    }
    EXPECT_EQ((std::array{jw::get<WinCountData>(), jw::get<InstantWinCountData>(), jw::get<LossCountData>()}),
              ending.statistics);
    // The saved game is gone once the deal is paid, and is expected again below as soon as the
    // next deal asks for a move.
    EXPECT_FALSE(jw::get<HasSavedGameData>());

    player.goOn();
    ASSERT_TRUE(player.watchUntil(TestPlayer::isAskedToMove));
    EXPECT_TRUE(std::ranges::none_of(findAll<PointsLabel>(), &stage::Node::isVisibleInTree));
    EXPECT_TRUE(jw::get<HasSavedGameData>());
    EXPECT_TRUE(player.playDeal());
}

// An instant win raises only its own count, not the wins. In `BeingSpared` the human's chips stay
// the same and no badge is shown, yet the deal still counts as a loss. The last argument names
// each case after its `name`, which therefore has to be unique and fit for a test name.
INSTANTIATE_TEST_SUITE_P(
    Table, EndingTest,
    testing::Values(
        Ending{"OwnInstantWin", deals::instantWinFor(0), {10, -2, -2, -2, -2, -2}, "Toitrang.png", {0, 1, 0}, "012345"},
        Ending{"OthersInstantWin", deals::instantWinFor(4), {-2, -2, -2, -2, 10, -2}, "Thua.png", {0, 0, 1}, "012345"},
        Ending{"LastRoundWon", deals::humanWins(), {5, -1, -1, -1, -1, -1}, "Thang.png", {1, 0, 0}, "0135"},
        Ending{"LastRoundLost", deals::humanLoses(), {-1, 5, -1, -1, -1, -1}, "Thua.png", {0, 0, 1}, "0145"},
        Ending{"GoingOut", deals::humanGoesOut(), {-1, -1, 5, -1, -1, -1}, "ico-guctung.png", {0, 0, 1}, "01235"},
        Ending{"Sweep", deals::humanSweeps(), {10, -2, -2, -2, -2, -2}, "Thang.png", {1, 0, 0}, "0"},
        Ending{"PayingForAll", deals::humanPaysForAll(), {-10, 0, 10, 0, 0, 0}, "ico-denlang.png", {0, 0, 1}, "01345"},
        Ending{"BeingSpared", deals::humanIsSpared(), {0, -10, 0, 0, 10, 0}, nullptr, {0, 0, 1}, "01235"}),
    [](const auto& test) { return test.param.name; });

using MatchThreads = TableTest;

TEST_F(MatchThreads, IsPlayedAgainstRealSearchesAndMayBeLeftDuringOne) {
    // Emptied before sitting down, so that no scripted choice stands in for the search.
    script.chooseMove = {};
    jw::set<DifficultyData>(1);
    sitDown({deals::humanLoses(), deals::humanWins()});
    ASSERT_TRUE(player.playDeal());

    player.goOn();
    // Stops at the turn of seat 3 with its border showing, so that the table is left while a
    // computer player is to move. The continued deal must then still reach its end.
    ASSERT_TRUE(player.playUntil(
        [] { return state().getNextPlayerIndex() == 3 && named("borderSprite", shownSeat(3))->isVisible(); }));
    back();
    continueSavedGame();
    EXPECT_TRUE(player.playDeal());
}

TEST_F(MatchTest, AllFiveComputerPlayersAreRenewedWhenOneIsBroke) {
    sitDown({deals::instantWinFor(0), deals::instantWinFor(0), deals::humanWins()});
    for (unsigned seat = 1; seat < PlayerCount; ++seat) {
        // Enough for one loss of two stakes, with 1 chip left over. After the first deal seat 5
        // still has that 1 chip, so having little left does not bring new players yet.
        jw::set<MoneyData>(2 * stake() + 1, seat);
    }
    ASSERT_TRUE(player.playDeal());
    player.goOn();
    EXPECT_EQ(jw::get<MoneyData>(5), 1);

    // Seat 1 is made rich while seats 2 to 5 hold 1 chip against a loss of two stakes. It must be
    // replaced with them: its 1000 stakes have to end up between 30 and 70 like the others'.
    jw::set<MoneyData>(1000 * stake(), 1);
    ASSERT_TRUE(player.playDeal());
    player.goOn();
    std::set<std::size_t> faces;
    for (unsigned seat = 1; seat < PlayerCount; ++seat) {
        EXPECT_THAT(jw::get<MoneyData>(seat) / stake(), testing::AllOf(testing::Ge(30), testing::Le(70)));
        faces.insert(shownSeat(seat)->getProfile()->getIndex());
    }
    // Five different faces, so no two of the new players share a profile. The count of matches
    // stays at 1, as renewing the players does not start another match.
    EXPECT_EQ(faces.size(), 5);
    EXPECT_EQ(jw::get<GameCounterData>(), 1);
}

TEST_F(MatchTest, AHandEditedCountOfMatchesStaysWithinWhatTheGameWrites) {
    for (const auto& [stored, counted] : {std::pair{"-5", 1}, {"2147483647", std::numeric_limits<int>::max()}}) {
        // Stores the count as text. Sitting down then adds one match: "-5" is taken as none and
        // gives 1, while the largest int stays as it is, since adding to it would overflow.
        jw::detail::set0(GameCounterData::Id, "", stored);
        sitDown({deals::humanWins()});
        EXPECT_EQ(jw::get<GameCounterData>(), counted) << stored;
    }
}

TEST_F(MatchTest, AStakeChosenDuringADealIsWhatItPaysAndTheRemainingCardsSettingShowsNothing) {
    sitDown({deals::humanWins()});
    ASSERT_TRUE(playToTurnIn(2));
    const long before = money();
    click("bettingButton");
    click("level2Button");
    back();
    EXPECT_THAT(visibleTexts(named("bettingButton")), testing::Contains(formatMoney(getBettingMoneys()[2])));

    // Taken after the stake was changed, so the new amount on the button is no difference. The
    // setting is pressed twice to see the table with it in both positions.
    const auto shown = visibleTexts(find<GameScene>());
    for (int press = 0; press < 2; ++press) {
        click("onSettingButtonPressed");
        click("showRemainingCardsButton");
        back();
        EXPECT_EQ(visibleTexts(find<GameScene>()), shown);
    }
    ASSERT_TRUE(player.playDeal());
    EXPECT_EQ(money(), before + 5 * getBettingMoneys()[2]);
}

TEST_F(MatchTest, TheIconFollowsTheRoundsAlsoInAContinuedGame) {
    const auto icon = [] {
        const auto* sprite = named<stage::Sprite>("sprRound");
        EXPECT_TRUE(sprite->isVisible());
        return sprite;
    };
    // The state at index 20 is already in round 4, so the icon has to come from the loaded game
    // and not from a change of round.
    continueFrom(courseOf(deals::humanLoses()).at(20));
    EXPECT_THAT(icon(), showsFrame("ico-vong4.png"));
    ASSERT_TRUE(playToTurnIn(5));
    EXPECT_THAT(icon(), showsFrame("ico-vong5.png"));
    ASSERT_TRUE(player.playDeal());
    EXPECT_THAT(icon(), showsFrame("ico-ketthuc.png"));
}

TEST_F(MatchTest, ALastCardStaysCoveredUntilItSlidesOutTowardsTheMiddle) {
    const auto cardAt = [](unsigned seat, Card card) {
        return shownSeat(seat)->getCardSpriteCollection()->getCard(card);
    };
    continueFrom(courseOf(deals::humanLoses()).at(20));
    ASSERT_TRUE(playToTurnIn(5));
    player.makeMove();
    step();
    const CardSprite* last = cardAt(HumanSeat, state().getCollection(HumanSeat).lowest());
    const CardSprite* cover = cardAt(HumanSeat, state().getPlayerState(HumanSeat).trung_card);
    // A tap on the pair must neither select nor move either card; the last one stays exactly
    // beneath its cover.
    tap(cover);
    EXPECT_EQ(last->position(), cover->position());
    EXPECT_LT(last->zOrder(), cover->zOrder());
    EXPECT_FALSE(last->isSelected() || cover->isSelected());

    ASSERT_TRUE(player.playDeal());
    // The second pass opens the finished deal again, so the same places must come out without the
    // deal having been played at this table.
    for (const bool reloaded : {false, true}) {
        if (reloaded) {
            continueSavedGame();
            step();
        }
        // The last card lies one card width from its cover, to the right for seats 0 and 4 and to
        // the left for seat 1.
        for (const auto& [seat, widths] : {std::pair{0u, 1.0f}, {1u, -1.0f}, {4u, 1.0f}}) {
            SCOPED_TRACE(fmt::format("seat {}, reloaded: {}", seat, reloaded));
            const CardSprite* shown = cardAt(seat, state().getPlayerState(seat).trung_card);
            const stage::Point beside = shown->position() + stage::Point{widths * shown->contentSize().width, 0};
            EXPECT_THAT(cardAt(seat, state().getPlayerState(seat).xo_card)->position(), isNear(beside));
        }
    }
}

TEST_F(MatchTest, SettingsShowAtTheTableAtOnce) {
    sitDown({deals::humanWins()});
    ASSERT_TRUE(playToTurnIn(1));
    // Avatars 4 and 5 go with card backs 0 and 1, so at least one pass changes each setting,
    // whatever was set before.
    for (const unsigned long avatar : {4, 5}) {
        click("onSettingButtonPressed");
        jw::set<AvatarIndexData>(avatar);
        jw::set<CardBackStyleData>(avatar % 2);
        back();
        EXPECT_THAT(named<stage::Sprite>("avatarSprite", shownSeat(HumanSeat)),
                    showsFrame(PlayerProfile::AllProfiles[avatar].getSpriteFrameName()));
        EXPECT_THAT(named<stage::Sprite>("cardSprite", shownSeat(2)),
                    showsFrame(fmt::format("card-back-{}.png", avatar % 2)));
    }
}

TEST_F(MatchTest, TheMainLoopMaySleepWhileTheHumanIsToLeadAndWakesForTheMove) {
    sitDown({deals::humanSweeps(), deals::humanWins()});
    ASSERT_TRUE(player.playDeal());
    player.goOn();
    ASSERT_TRUE(playToTurnIn(1));
    // Only picks the move and returns the node to tap, so the table can be watched at rest before
    // the move is made.
    stage::Node* play = player.chooseMove();
    advance(2);
    EXPECT_EQ(director().idleTime(), stage::Forever);

    tap(play);
    // From the tap until the human is asked again, no frame may let the loop sleep, or the other
    // seats' moves would stall.
    for (; !TestPlayer::isAskedToMove(); step(0.1f)) {
        ASSERT_EQ(director().idleTime(), 0);
    }
}

} // namespace
} // namespace vesko
