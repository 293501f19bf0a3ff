/*
 * Steps time by hand to check timed callbacks on nodes and calls posted from other threads. The
 * first two tests record what the callbacks hear, in a list or in the fixture's diary, and compare
 * it after chosen steps. The last works on the director itself.
 */
#include <numeric>
#include <thread>

#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using testing::ElementsAre;

class SchedulerTest : public support::StageTest {
protected:
    support::Diary diary;
};

TEST_F(SchedulerTest, KeepsItsBeatButMakesUpForNothingAndStandsStillWhilePaused) {
    std::vector<float> calls;
    Node* node = add(Node::create());
    // Beats fall on whole seconds of unpaused time. After 1.25 the next is 0.75 away, so 0.5 +
    // 0.25 fires; 5.5 then passes five beats but brings one call.
    node->schedule("tick", 1, [&](float seconds) { calls.push_back(seconds); });
    step(1.25f);
    node->pause();
    step(9);
    node->resume();
    step(0.5f);
    step(0.25f);
    step(5.5f);
    step(0.25f);
    EXPECT_THAT(calls, ElementsAre(1.25f, 0.75f, 5.5f));
}

TEST_F(SchedulerTest, ACallbackMayReplaceItselfAndFreeItsNodeAndItsSiblings) {
    Node* first = add(Node::create());
    Node* second = add(Node::create());
    // The closure owns `word`, so reading it after the replacement needs the running callback to
    // be kept alive.
    first->schedule("key", 0, [&, word = std::string(40, 'x')](float) {
        second->removeFromParent();
        first->schedule("key", 0, [&](float) {
            first->removeFromParent();
            diary.write("replacement in " + first->description());
        });
        diary.write(word.substr(38));
    });
    second->schedule("key", 0, diary.writer("second"));
    step();
    EXPECT_THAT(diary.take(), ElementsAre("xx"));
    advance(0.1f);
    EXPECT_THAT(diary.take(), ElementsAre("replacement in stage::Node"));
}

TEST(SchedulerThreads, PostedCallsRunOnTheMainThreadInTheOrderOfEachPoster) {
    constexpr int Calls = 500;
    Director& director = Director::instance();
    std::array<std::vector<int>, 3> heard;
    std::vector<std::jthread> posters;
    for (auto& list : heard) {
        posters.emplace_back([&] {
            for (int i = 0; i < Calls; ++i) {
                director.scheduler().post([&list, i] { list.push_back(i); });
            }
        });
        director.step(0);
    }
    // Destroying a jthread joins it, so all 1500 calls are posted before the last step.
    posters.clear();
    director.step(0);

    std::vector<int> expected(Calls);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_THAT(heard, testing::Each(expected));
}

} // namespace
} // namespace stage
