/*
 * Checks which objects the pool hands out again, and in what order, with a callback that records
 * each object on its way back.
 */
#include "libraries/jw-library/JWPool.hpp"

#include <gmock/gmock.h>

namespace {

using stage::Object;
using testing::ElementsAre;

struct Pool : testing::Test {
    std::vector<Object*> recycled;
    jw::Pool<Object> pool{[] { return stage::make<Object>(); }, [this](Object* each) { recycled.push_back(each); }};

    // This body runs before the members are destroyed, so the pool and the list still exist while
    // autoreleased objects are let go.
    ~Pool() override { stage::AutoreleasePool::drain(); }
};

TEST_F(Pool, HandsOutRecycledObjectsOnceEachAndOldestFirst) {
    Object* first = pool.pop();
    Object* second = pool.pop();
    pool.recycle(second);
    pool.recycle(first);
    // A second return of an object already waiting is ignored, so it can't be handed to two users.
    pool.recycle(second);

    EXPECT_THAT(recycled, ElementsAre(second, first));
    EXPECT_EQ(pool.pop(), second);
    EXPECT_EQ(pool.pop(), first);
    EXPECT_THAT(pool.pop(), testing::Not(testing::AnyOf(first, second, nullptr)));
}

TEST_F(Pool, ReclaimsOnlyWhatNobodyElseHolds) {
    Object* dropped = pool.pop();
    Object* alsoDropped = pool.pop();
    const stage::Ref<Object> held = pool.pop();
    Object* lastDropped = pool.pop();
    // Until this drain the autorelease pool still holds all four objects, and none could count as
    // dropped.
    stage::AutoreleasePool::drain();

    EXPECT_EQ(pool.pop(), dropped);
    EXPECT_THAT(recycled, ElementsAre(dropped, alsoDropped, lastDropped));
}

} // namespace
