/*
 * Counts destructor calls to show when reference-counted objects die.
 */
#include <functional>

#include <gtest/gtest.h>

#include "libraries/stage/base/Ref.hpp"

namespace stage {
namespace {

struct Mortal : Object {
    explicit Mortal(std::function<void()> last, bool sound = true) : lastWords{std::move(last)}, viable{sound} {}
    ~Mortal() override { lastWords(); }
    bool init() override { return viable; }

    std::function<void()> lastWords;
    bool viable;
};

TEST(Object, LivesUntilThePoolAndEveryRefHaveLetGo) {
    int gone = 0;
    // A failed init destroys the object at once, without waiting for the pool.
    EXPECT_EQ(make<Mortal>([&] { ++gone; }, false), nullptr);
    EXPECT_EQ(gone, 1);

    make<Mortal>([&] { ++gone; });
    Ref<Object> kept = Ref{make<Mortal>([&] { ++gone; })};
    const WeakRef<Object> weak = kept.get();
    EXPECT_EQ(gone, 1);

    // Only the object without a Ref dies here; the kept one loses just the pool's hold.
    AutoreleasePool::drain();
    EXPECT_EQ(gone, 2);
    EXPECT_EQ(weak.lock(), kept);

    kept = nullptr;
    EXPECT_EQ(gone, 3);
    EXPECT_FALSE(weak.lock());
}

TEST(Object, ADestructorMayMakeObjectsAndReferToItsOwn) {
    int gone = 0;
    Mortal* dying = nullptr;
    WeakRef<Mortal> weak;
    weak = dying = make<Mortal>([&] {
        EXPECT_FALSE(weak.lock());
        // Taking and dropping a Ref during destruction must not destroy the object a second time.
        // The object made next joins the pool while it drains and has to go in the same drain.
        const Ref<Object> passing = dying;
        make<Mortal>([&] { ++gone; });
    });
    AutoreleasePool::drain();
    EXPECT_EQ(gone, 1);
}

} // namespace
} // namespace stage
