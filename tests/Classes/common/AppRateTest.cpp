/*
 * Tests when the game asks to be rated and what each answer does to later requests. The wall clock
 * is fixed and moved by hand, so limits can be checked to the second. Restarts count as launches,
 * and the launch count, time, state and version survive them as stored data. The ask helper brings
 * about a due request, from which the tests press a button or the back key.
 */
#include <nlohmann/json.hpp>

#include "Classes/AppSettings.hpp"
#include "Classes/common/AppRateDialog.hpp"
#include "Classes/common/AppRateManager.hpp"
#include "Classes/components/Preferences.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "tests/Classes/support/GameTest.hpp"

namespace vesko {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

struct AppRateTest : GameTest {
    // Starts the clock at the stored time of the first launch, so that later waits are measured
    // from there.
    AppRateTest() { stage::WallClock::fix(jw::get<AppRateTimeData>()); }

    static void wait(long long seconds) { stage::WallClock::fix(stage::WallClock::now() + seconds); }

    void ask() {
        jw::set<AppRateLaunchCountData>(3);
        // Ten days exceed both the first day and the two days after a reminder, so ask also works
        // again later in a test.
        wait(10 * Day);
        manager.tryShow();
        settle();
        ASSERT_NE(topDialog<AppRateDialog>(), nullptr);
    }

    AppRateManager& manager = *AppRateManager::getInstance();
};

TEST_F(AppRateTest, AsksFromTheThirdLaunchAndADayAfterTheFirst) {
    wait(Day);
    // This is only the second launch, so nothing is shown although the day is over. The next
    // restart makes it three, and exactly one day is enough while one second less is not.
    restart();
    manager.tryShow();
    EXPECT_EQ(dialogCount(), 0);

    restart();
    EXPECT_TRUE(manager.canShow());
    wait(-1);
    EXPECT_FALSE(manager.canShow());
}

TEST_F(AppRateTest, LaterMeansTwoDaysAndTheBackKeyMeansNothing) {
    ask();
    back();
    EXPECT_EQ(jw::get<AppRateStateData>(), AppRate::NotAsked);

    ask();
    click("onRemindButtonPressed");
    EXPECT_EQ(dialogCount(), 0);
    wait(2 * Day - 1);
    EXPECT_FALSE(manager.canShow());
    wait(1);
    EXPECT_TRUE(manager.canShow());
}

TEST_F(AppRateTest, ATimeThatCannotBeReadIsLongPastAndTheWaitsGoOnFromTheAnswers) {
    const auto askedADayLater = [&] {
        wait(Day);
        restart();
        manager.tryShow();
        settle();
        return topDialog<AppRateDialog>() != nullptr;
    };
    restart(); // The second launch; the next one is the third.
    // A number where the game writes a text, too.
    for (const nlohmann::json& stored : {nlohmann::json("soon"), nlohmann::json(""),
                                         nlohmann::json("9223372036854775808"), nlohmann::json(1'800'000'000)}) {
        SCOPED_TRACE(stored.dump());
        Preferences::getInstance()->flush({{std::to_string(AppRateTimeData::Id), stored}});
        ASSERT_TRUE(askedADayLater());
        click("onRemindButtonPressed");
        // The reminder writes a proper time again: one day after it is too early, and the second
        // day brings the question back.
        EXPECT_FALSE(askedADayLater());
        ASSERT_TRUE(askedADayLater());
        back();
    }
}

TEST_F(AppRateTest, AFinalAnswerHoldsUntilTheVersionChanges) {
    AppSettings::getInstance()->links.storePage = "https://store.example";
    for (const auto& [button, answer] :
         {std::pair{"onRateButtonPressed", AppRate::Rated}, std::pair{"onDeclineButtonPressed", AppRate::Declined}}) {
        ask();
        click(button);
        wait(100 * Day);
        restart();
        EXPECT_EQ(jw::get<AppRateStateData>(), answer);
        EXPECT_FALSE(manager.canShow());

        // A stored version that differs from the running one starts everything afresh: no answer,
        // first launch, time now. This also lets the second answer be tried in the same loop.
        jw::set<AppRateVersionData>("older");
        restart();
        EXPECT_EQ(jw::get<AppRateStateData>(), AppRate::NotAsked);
        EXPECT_EQ(jw::get<AppRateLaunchCountData>(), 1);
        EXPECT_EQ(jw::get<AppRateTimeData>(), stage::WallClock::now());
    }
    // Both answers were given, but only rating opens the store page.
    EXPECT_THAT(links().links(), ElementsAre("https://store.example"));
}

TEST_F(AppRateTest, ASecondInitialisationIsReportedAndNotCounted) {
    // The fixture has already been through one initialisation, so the count stays at 1.
    manager.initialize();
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("initialize")));
    EXPECT_EQ(jw::get<AppRateLaunchCountData>(), 1);
}

TEST_F(AppRateTest, Layout) {
    expectSoundLayouts("app-rate", [&] { return open(AppRateDialog::openNode()); });
}

} // namespace
} // namespace vesko
