#include "tests/Classes/support/TableTest.hpp"

namespace vesko {
namespace {

using namespace support;

struct TableLookTest : TableTest {
    stage::Node* rest() {
        step(1.1f);
        return find<GameScene>();
    }
};

TEST_F(TableLookTest, TheOtherSeatsAreEmptyWhileTheTableFadesIn) {
    GameScene::openScene(true);
    advance(0.45f);
    expectSoundLayout("table-empty", find<GameScene>());
    EXPECT_THAT(visibleTexts(), testing::Contains(text("player_name_me")).Times(1));
}

TEST_F(TableLookTest, ATurnFits) {
    expectSoundLayouts("table-turn", [&] {
        continueFrom(courseOf(deals::humanLoses()).at(20));
        EXPECT_TRUE(playToTurnIn(4));
        player.chooseMove();
        return rest();
    });
}

TEST_F(TableLookTest, TheLargestWinFits) {
    expectSoundLayouts("table-win", [&] {
        setMoney(123'456'789);
        jw::set<BetLevelData>(BetLevelCount - 1);
        jw::set<LuckyStarData>(true);
        continueFrom(courseOf(deals::humanSweeps()).at(23));
        EXPECT_TRUE(player.playDeal());
        EXPECT_THAT(visibleTexts(), testing::Contains("+20000000 x 2"));
        return rest();
    });
}

} // namespace
} // namespace vesko
