/*
 * Checks how finished searches hand their moves over through a pack that is polled by the shared
 * scheduler. add() completes a search before the pack gets it, so what arrives in a tick depends
 * on the pack and not on thread timing. The last test looks at a single search without a pack and
 * holds it open with a promise.
 */
#include "engine/core/GenericAiPack.hpp"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace engine::core {
namespace {

using namespace std::chrono_literals;

struct Question {
    using ActionType = int;
    int answer;
};

using Pack = GenericAiPack<Question>;

int answer(Question question) {
    // A negative answer makes the search fail on purpose, to show where its exception comes out.
    return question.answer >= 0 ? question.answer : throw std::domain_error{"no answer"};
}

void waitFor(const Pack::Ai& ai) {
    // Also waits until a millisecond has passed since the start, so searches added in turn have
    // clearly different start times.
    while (ai.isComputing() || Pack::Ai::Clock::now() - ai.getStartTime() < 1ms) {
        std::this_thread::sleep_for(100us);
    }
}

class GenericAiPackTest : public testing::Test {
protected:
    /// Adds a search that has already ended.
    void add(Pack& pack, int expected, std::chrono::milliseconds delay = 0ms) {
        auto ai = std::make_unique<Pack::Ai>(answer);
        ai->computeMove({expected});
        waitFor(*ai);
        pack.compute(
            std::move(ai), [this](int move) { moves_.push_back(move); }, delay);
    }

    std::vector<int> tick() {
        // One tick of the shared scheduler, after which the collected moves are returned and
        // moves_ is empty again.
        ControllerManager::getInstance()->getScheduler()->process(16ms);
        return std::exchange(moves_, {});
    }

    Pack pack_;
    std::vector<int> moves_;
};

TEST_F(GenericAiPackTest, HandsOverWhatIsDueAndNotCancelledOnceItIsScheduled) {
    add(pack_, 1);
    pack_.cancelAll();
    add(pack_, 2);
    add(pack_, 3, 1h);
    add(pack_, 4);
    EXPECT_TRUE(tick().empty());

    pack_.schedule();
    // 1 was cancelled and 3 is not due for an hour. Of the two that remain, the later one is
    // handed over first, and the next tick brings neither again.
    EXPECT_EQ(tick(), (std::vector{4, 2}));
    EXPECT_TRUE(tick().empty());

    add(pack_, 5);
    pack_.unschedule();
    EXPECT_TRUE(tick().empty());
}

TEST_F(GenericAiPackTest, ASearchsExceptionSurfacesInThePoll) {
    add(pack_, -1);
    EXPECT_THROW(pack_.updateComputation(), std::domain_error);
}

TEST_F(GenericAiPackTest, APackGoneDuringATickIsNotPolledAndLeavesThePollToTheOneAfterIt) {
    auto pack = std::make_unique<Pack>();
    pack->schedule();
    const auto duringTheNextTick = [](auto change) {
        // With no delay this runs within the next tick, so the pack changes while the scheduler is
        // working through its tasks.
        ControllerManager::getInstance()->getScheduler()->scheduleOnce(
            "change", [change](auto) { change(); }, 0ms);
    };

    // As the controller manager replaces a controller: the new pack is made before the old one goes.
    duringTheNextTick([&pack] {
        auto next = std::make_unique<Pack>();
        next->schedule();
        // Destroys the old pack. Its removal must not take the new pack's poll with it, although
        // both were scheduled for a moment.
        pack = std::move(next);
    });
    tick();
    add(*pack, 1);
    EXPECT_EQ(tick(), std::vector{1});

    // With no pack after it, its task still runs in this tick and polls nothing.
    duringTheNextTick([&pack] { pack.reset(); });
    EXPECT_TRUE(tick().empty());
}

TEST(GenericAi, NeitherBlocksOnNorRestartsARunningSearch) {
    std::promise<void> release;
    // A shared future can be copied along with the lambda that holds it.
    Pack::Ai ai{[released = release.get_future().share()](Question question) {
        released.wait();
        return question.answer;
    }};
    ai.computeMove({1});
    const auto started = ai.getStartTime();
    // Ignored while the first search runs: the start time stays, and the move is 1 in the end, not
    // 2.
    ai.computeMove({2});
    EXPECT_EQ(ai.getStartTime(), started);
    // Returns null at once. A call that waited would hang here, as the search is released further
    // down.
    EXPECT_EQ(ai.getComputedMove(), nullptr);

    release.set_value();
    waitFor(ai);
    EXPECT_EQ(*ai.getComputedMove(), 1);
}

} // namespace
} // namespace engine::core
