/*
 * Checks how queued events reach listeners, and what handlers may do while a dispatch is running.
 * Tests push events into the dispatcher shared through the controller manager, dispatch them, and
 * read the order of calls from heard_, to which the listeners append. Listeners are held by
 * StateListenerList objects, and clearing or destroying a list removes them.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/ControllerManager.hpp"
#include "engine/core/StateListenerList.hpp"

namespace engine::core {
namespace {

using Word = StateListener<1, const std::string&>;
/// Of another type, although it has the same number.
using Signal = StateListener<1>;

class EventDispatcherTest : public testing::Test {
protected:
    // The dispatcher outlives the test, and events left by a failed one would reach the next.
    ~EventDispatcherTest() override { dispatcher_.clearEvents(); }

    static EventPtr word(const std::string& text) { return std::make_unique<StateEvent<Word>>(text); }
    static EventPtr signal() { return std::make_unique<StateEvent<Signal>>(); }

    void hearWords(StateListenerList& list, const std::string& mark = "", int priority = 0) {
        list.addListener<Word>([this, mark](const std::string& text) { heard_ += text + mark; }, priority);
    }

    void say(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            dispatcher_.pushEvent(word(text));
        }
        dispatcher_.dispatchEvents();
    }

    EventDispatcher& dispatcher_ = *ControllerManager::getInstance()->getEventDispatcher();
    StateListenerList listeners_;
    std::string heard_;
};

TEST_F(EventDispatcherTest, ReachesItsOwnTypeByPriorityThenByAge) {
    hearWords(listeners_, "1");
    hearWords(listeners_, "2", 1);
    listeners_.addListener<Signal>([this] { heard_ += '!'; });
    hearWords(listeners_, "3");
    say({"a"});
    hearWords(listeners_, "4", 1);
    say({"b"});
    // Priority 1 comes before 0, and within a priority the older listener goes first. So "a" is
    // heard by 2, 1, 3. Listener 4 then joins behind 2, and "b" is heard by 2, 4, 1, 3. The Signal
    // listener stays silent.
    EXPECT_EQ(heard_, "a2a1a3b2b4b1b3");
}

TEST_F(EventDispatcherTest, StopsAtTheFirstEventThatTheFilterRefuses) {
    hearWords(listeners_);
    EventList events;
    events.push_back(word("a"));
    events.push_back(nullptr);
    events.push_back(signal());
    events.push_back(word("b"));
    dispatcher_.pushEvents(std::move(events));
    // The cast of a null pointer gives null, so the filter also refuses a missing event.
    const auto isWord = [](const EventPtr& event) { return dynamic_cast<StateEvent<Word>*>(event.get()) != nullptr; };

    dispatcher_.dispatchEvents(isWord);
    // Clearing stops at the first refused event too. The "b" behind the signal therefore survives
    // and is heard in the dispatch without a filter.
    dispatcher_.clearEvents(isWord);
    EXPECT_EQ(heard_, "a");
    EXPECT_FALSE(isWord(dispatcher_.getNextEvent()));

    dispatcher_.dispatchEvents();
    EXPECT_EQ(heard_, "ab");
    EXPECT_EQ(dispatcher_.getNextEvent(), nullptr);
}

TEST_F(EventDispatcherTest, AHandlersEventsFollowButItsListenersAreIgnored) {
    hearWords(listeners_);
    listeners_.addListener<Signal>([this] {
        hearWords(listeners_, "late");
        dispatcher_.pushEvent(word("c"));
    });
    dispatcher_.pushEvent(signal());
    say({"a", "b"});
    // The signal is first in the queue, and its handler adds "c" behind "a" and "b", within the
    // same dispatch. The listener it adds hears none of them, or "late" would appear.
    EXPECT_EQ(heard_, "abc");
}

TEST_F(EventDispatcherTest, AHandlerMayDestroyItsOwnListAndOthers) {
    auto own = std::make_unique<StateListenerList>();
    auto capture = std::make_shared<std::string>("!");
    const std::weak_ptr<std::string> captured = capture;
    // This handler is added first and so runs first. It destroys its own list and clears the one
    // whose turn comes next, yet its captures must live until it returns, which the weak pointer
    // checks.
    own->addListener<Word>([&, capture = std::move(capture)](const std::string&) {
        own.reset();
        listeners_.clear();
        heard_ += captured.expired() ? "freed too early" : *capture;
    });
    hearWords(listeners_, "cleared");
    StateListenerList survivor;
    hearWords(survivor);

    say({"a", "b"});
    // "!" comes from the handler, and "a" and "b" from the survivor. "cleared" is missing because
    // that listener was removed before its turn.
    EXPECT_EQ(heard_, "!ab");
    EXPECT_TRUE(captured.expired());
}

TEST_F(EventDispatcherTest, AHandlerMayClearTheQueueAndDispatchOnItsOwn) {
    listeners_.addListener<Signal>([this] { heard_ += '!'; });
    listeners_.addListener<Word>([this](const std::string& text) {
        if (text == "first") {
            dispatcher_.clearEvents();
            // Runs at once, inside the outer dispatch, so "!" is heard before the second listener
            // gets "first". Clearing has dropped "dropped", and "new" follows after both listeners
            // are done.
            dispatcher_.dispatchEvent(signal());
            dispatcher_.pushEvent(word("new"));
        }
    });
    hearWords(listeners_, ".");
    say({"first", "dropped"});
    EXPECT_EQ(heard_, "!first.new.");
}

TEST_F(EventDispatcherTest, WorksOnAfterAHandlerThrows) {
    // An empty handler throws when called. The dispatcher must not stay stuck in that dispatch, as
    // the next word shows.
    listeners_.addListener<Signal>({});
    EXPECT_THROW(dispatcher_.dispatchEvent(signal()), std::bad_function_call);
    hearWords(listeners_);
    say({"a"});
    EXPECT_EQ(heard_, "a");
}

} // namespace
} // namespace engine::core
