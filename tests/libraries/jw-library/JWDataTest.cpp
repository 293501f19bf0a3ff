/*
 * Checks a store that keeps no data itself but passes writes, removals and reads on to registered
 * handlers. Handlers are called in ascending priority: a write reaches them all, a read stops at
 * the first that answers. Much of this is about handlers that change the registry while it is
 * calling them, or after the program has begun to exit. The last tests cover the conversion of
 * values to text and back.
 */
#include "libraries/jw-library/JWData.hpp"

#include <iostream>
#include <optional>

#include <gmock/gmock.h>

#include "libraries/jw-library/JWToString.hpp"
#include "libraries/stage/base/Log.hpp"

namespace {

using jw::DataHandler;
using jw::DataId;
using testing::ElementsAre;
using testing::HasSubstr;
using Text = const std::string&;

enum class Mood { Calm, Cross = 7 };
using MoodData = jw::DataInfo<3, Mood>;
using ScoreData = jw::DataInfo<16, long, std::uint64_t>;

struct DataStore : testing::Test {
    std::vector<std::string> heard;
    std::vector<std::string> log;
    // Declared after the log it writes to, so it is destroyed first and cannot write to a dead
    // vector.
    stage::LogRedirect redirect{[this](stage::LogLevel, std::string_view line) { log.emplace_back(line); }};

    DataHandler::SetCallback listener(std::string name) {
        return [=, this](DataId id, Text key, Text value) { heard.push_back(jw::toString(name, id, key, '=', value)); };
    }

    // Records that it was asked, then answers. Without a text it leaves the value alone and
    // returns false, which lets the read go on to the next handler.
    DataHandler::GetCallback answer(std::optional<std::string> text) {
        return [=, this](DataId id, Text key, std::string& value) {
            heard.push_back(jw::toString("asked ", id, key));
            value = text.value_or(value);
            return text.has_value();
        };
    }
};

TEST_F(DataStore, WritesAndRemovalsReachTheHandlersInAscendingPriority) {
    DataHandler last{DataHandler::LowestPriority};
    DataHandler first{0};
    DataHandler remover{5};
    last.setCallback(listener("b"));
    first.setCallback(listener("a"));
    remover.setCallback([&](DataId id, Text key) { heard.push_back(jw::toString("removed ", id, key)); });

    jw::set<ScoreData>(-5, 2u);
    // Moves the handler from last place to before priority 0, so the next write is heard by b and
    // then a.
    last.setPriority(-1);
    jw::set<MoodData>(Mood::Cross);
    jw::detail::remove0(16, "___0");

    EXPECT_THAT(heard, ElementsAre("a16___2=-5", "b16___2=-5", "b3=7", "a3=7", "removed 16___0"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(DataStore, AReadEndsWithTheFirstAnswer) {
    EXPECT_THROW(jw::get<ScoreData>(0), std::invalid_argument);

    DataHandler silent{0}, declining{1}, answering{2}, late{3};
    declining.setCallback(answer(std::nullopt));
    answering.setCallback(answer("7"));
    late.setCallback(answer("8"));

    EXPECT_EQ(jw::get<MoodData>(), Mood::Cross);
    // The handler without a callback is passed over, one declines, one answers "7", and the last
    // is not asked.
    EXPECT_THAT(heard, ElementsAre("asked 3", "asked 3"));
}

TEST_F(DataStore, HandlersMayComeAndGoDuringABroadcast) {
    std::optional<DataHandler> self{0}, victim{1}, moved{2}, newcomer;
    victim->setCallback(listener("victim"));
    moved->setCallback(listener("moved"));
    // The callback destroys its own handler and then still uses its captured string, so the store
    // has to keep a running callback alive. Forty characters are meant to exceed what a string
    // holds inside itself, so the text lies on the heap.
    self->setCallback([&, farewell = std::string(40, 'x')](DataId, Text, Text) {
        self.reset();
        victim.reset();
        moved->setPriority(9);
        newcomer.emplace(5).setCallback(listener("new"));
        heard.push_back(farewell.substr(39));
    });

    jw::set<MoodData>(Mood::Calm);
    jw::set<MoodData>(Mood::Cross);

    // The first write skips the removed victim and does not reach the newcomer. The second finds
    // the newcomer at 5 ahead of the moved handler at 9.
    EXPECT_THAT(heard, ElementsAre("x", "moved3=0", "new3=7", "moved3=7"));
    const auto erased = HasSubstr("eraseHandler");
    const auto inserted = HasSubstr("insertHandler");
    // Changes made during a broadcast are logged: three removals, counting the one that is half of
    // moving, and two insertions.
    EXPECT_THAT(log, ElementsAre(erased, erased, erased, inserted, inserted));
}

TEST_F(DataStore, AnExceptionEndsTheBroadcastCleanly) {
    {
        DataHandler thrower{0};
        thrower.setCallback([](DataId, Text, Text) { throw std::runtime_error("full"); });
        EXPECT_THROW(jw::set<MoodData>(Mood::Calm), std::runtime_error);
    }
    // The handler was destroyed after the throw. A line about its removal would mean that the
    // store still believed a broadcast to be running.
    EXPECT_THAT(log, ElementsAre());
}

TEST(DataStoreDeathTest, AHandlerMayLiveUntilTheVeryEndOfTheExit) {
    struct Saver {
        std::optional<DataHandler> handler;
        // The body runs before the member is destroyed, so the handler is still there to hear this
        // write.
        ~Saver() { jw::set<MoodData>(Mood::Cross); }
    };
    const auto run = [] {
        // Older than the registry, so destroyed after any static object that the registry might be.
        static Saver saver;
        saver.handler.emplace(0).setCallback([](DataId, Text, Text value) { std::cerr << "saved " << value; });
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "saved 7");
}

TEST(DataTraits, ReadsWhatItWritesAndRefusesWhatDoesNotFit) {
    EXPECT_TRUE(jw::DataTraits<bool>::load(jw::DataTraits<bool>::store(true)));
    EXPECT_FALSE(jw::DataTraits<bool>::load("true"));
    // A third of 1e-9 has no short decimal form, so this holds only if enough digits are stored.
    EXPECT_EQ(jw::DataTraits<double>::load(jw::DataTraits<double>::store(1e-9 / 3)), 1e-9 / 3);
    EXPECT_EQ(jw::DataTraits<unsigned long>::load("18446744073709551615"), ~0ul);
    EXPECT_EQ(jw::DataTraits<unsigned>::load("4294967295"), ~0u);
    // 2^32 is one more than an unsigned can hold. It must throw and not wrap round to 0.
    EXPECT_THAT([] { jw::DataTraits<unsigned>::load("4294967296"); },
                testing::ThrowsMessage<std::out_of_range>("data_traits_unsigned_int"));
    EXPECT_THROW(jw::DataTraits<int>::load("2147483648"), std::out_of_range);
}

TEST(ToString, StartsAfreshOnEveryCall) {
    EXPECT_EQ(jw::toString(), "");
    EXPECT_EQ(jw::toString("level", 10, "Button"), "level10Button");
    // The shorter number shows that nothing of the previous result is left over.
    EXPECT_EQ(jw::toString("level", 2, "Button"), "level2Button");
}

} // namespace
