/*
 * Drives the preference store through jw::set and jw::get and compares the result with the text of
 * its file. Most tests follow one path: put a file in place or set values, restart the game data
 * so that answers come from the file again, then read. Write counts show when the file is touched,
 * the log shows what was reported, and spoiled write steps show what is left after a failure. The
 * store is shared with the game code, so each test relies on the fixture for a clean installation.
 */
#include "Classes/components/Preferences.hpp"

#include <filesystem>

#include <gmock/gmock.h>

#include "Classes/components/DataIds.hpp"
#include "libraries/jw-library/JWDigest.hpp"
#include "libraries/stage/base/Clock.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/Classes/support/SavedGames.hpp"
#include "tests/support/LogRecorder.hpp"

namespace vesko {
namespace {

using stage::StepFate;
using support::restartGameData;
using support::WriteFaults;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The preset text survives when nothing answers the id, which tells an unanswered id apart from
// one whose value is an empty string.
std::string readText(jw::DataId id, const std::string& key = {}) {
    std::string text = "unanswered";
    jw::detail::get0(id, key, text);
    return text;
}

struct PreferencesTest : testing::Test, support::Installation {
    support::LogRecorder log;
    // The tests keep using this reference after restartGameData, so a restart must reload the
    // store and not replace the object.
    Preferences& store = *Preferences::getInstance();
};

TEST_F(PreferencesTest, AFirstStartReadsTheDefaultsAndWritesNothing) {
    stage::WallClock::fix(77);
    // Lists only the ids whose default is not "0". The four that read "77" take the clock's
    // present time as their default, which is why the clock is held at 77 first.
    const std::map<jw::DataId, std::string> notZero{
        {2, "1"},   {3, "1"},   {4, "1"},  {9, "1"},  {13, "3"},  {14, ""},           {18, ""},           {20, "77"},
        {25, "77"}, {27, "77"}, {28, "1"}, {29, "1"}, {31, "77"}, {22, "unanswered"}, {26, "unanswered"},
    };
    for (jw::DataId id = 0; id <= 32; ++id) {
        EXPECT_EQ(readText(id), notZero.contains(id) ? notZero.at(id) : "0") << "id " << id;
    }
    stage::WallClock::fix({});

    EXPECT_EQ(jw::get<MoneyData>(0), 100'000);
    EXPECT_EQ(jw::get<MoneyData>(3), 0);
    EXPECT_FALSE(store.hasSavedGame());
    EXPECT_EQ(writes.writeCount(), 0);
    // The two lines match the two ids that nothing answers, 22 and 26.
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("onLoading"), HasSubstr("onLoading")));
}

TEST_F(PreferencesTest, TheFileIsOneSortedObjectOfTexts) {
    // The salts go before and after the amount in the digest, so 250000 is hashed as "<250000>".
    // Only the amount under key 0 carries a digest; the -5 under key 3 is stored plain.
    AppSettings::getInstance()->moneySalts = {"<", ">"};
    jw::set<CardBackStyleData>(0);
    jw::set<LanguageData>(Language::English);
    jw::set<MoneyData>(-5, 3);
    jw::set<MoneyData>(250'000, 0);
    jw::set<AppRateStateData>(AppRate::Declined);
    jw::set<AppRateVersionData>("\"1\"");
    // Ids 22 and 40 are not stored: each leaves one onSaving line and no entry in the file.
    jw::detail::set0(22, "", "1");
    jw::detail::set0(40, "", "1");

    // Keys are sorted as text, not as numbers, so "2" comes after "16___3".
    EXPECT_EQ(preferences(), R"({"11":"1","14":"\"1\"","16___0":"250000_)" + jw::generateSha1("<250000>") +
                                 R"(","16___3":"-5","2":"0","21":"3"})");
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("onSaving"), HasSubstr("onSaving")));
}

TEST_F(PreferencesTest, ValuesSurviveARestartUnderTheSaveKey) {
    stage::Files::instance().setSaveKey("key");
    jw::set<SoundEnabledData>(false);
    // With a save key the nine characters of JSON become eighteen hexadecimal digits.
    EXPECT_EQ(preferences(), "10474d495f5b5b4704"); // {"4":"0"}

    // The amount needs more than 32 bits. The byte \xff can never occur in UTF-8, and must not
    // stop the other values from being written and read back.
    jw::set<MoneyData>(9'000'000'000, 0);
    jw::set<AppRateVersionData>("not UTF-8: \xff");
    restartGameData();
    EXPECT_FALSE(jw::get<SoundEnabledData>());
    EXPECT_EQ(jw::get<MoneyData>(0), 9'000'000'000);
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(PreferencesTest, AListenerFindsTheWriteInTheFileAlready) {
    std::string seen;
    jw::DataHandler listener{jw::DataHandler::LowestPriority};
    // The callback reads the file while the set is still running, so the store must write before
    // this listener is called, not after the last one.
    listener.setCallback([&](jw::DataId, const std::string&, const std::string&) { seen = preferences(); });
    jw::set<BetLevelData>(10);
    EXPECT_EQ(seen, R"({"15":"10"})");
}

TEST_F(PreferencesTest, AValueThatTheGameCannotUseReadsAsItsDefault) {
    // Gives the stored form of the amount under key 0, quotes included: the amount, an underscore
    // and its digest. This test sets no salts, so the amount is hashed alone.
    const auto sealed = [](std::string amount) { return '"' + amount + '_' + jw::generateSha1(amount) + '"'; };
    // A parser that recurses once per bracket could run out of stack at this depth.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // The stored text is raw JSON, so 5 without quotes is a number where a text is expected. The
    // large values are 2^64 and 2^31, each one past the end of an integer type. Other pairs sit on
    // both sides of a limit, such as 10 and 11 for id 15. Putting a 9 before the sealed 5 gives 95
    // with the digest of 5, which no longer matches.
    const struct {
        jw::DataId id;
        std::string key, stored, read;
    } cases[] = {
        {13, "", "5", "3"},
        {13, "", deep, "3"},
        {13, "", R"("")", "3"},
        {13, "", R"("2x")", "3"},
        {13, "", R"("-1")", "3"},
        {13, "", R"("18446744073709551616")", "3"},
        {32, "", R"("2147483648")", "0"},
        {4, "", R"("maybe")", "1"},
        {0, "", R"("2")", "2"},
        {0, "", R"("3")", "0"},
        {1, "", R"("2")", "0"},
        {2, "", R"("2")", "1"},
        {10, "", R"("5")", "5"},
        {10, "", R"("6")", "0"},
        {11, "", R"("2")", "0"},
        {15, "", R"("10")", "10"},
        {15, "", R"("11")", "0"},
        {16, "___2", R"("lots")", "0"},
        {16, "___0", sealed("5"), "5"},
        {16, "___0", R"("5")", "100000"},
        {16, "___0", "\"9" + sealed("5").substr(1), "100000"},
        {16, "___0", sealed("lots"), "100000"},
    };
    for (const auto& [id, key, stored, read] : cases) {
        SCOPED_TRACE(std::to_string(id) + key + ": " + stored.substr(0, 30));
        // The value under "5" is a sound neighbour. It must still be there after the next write,
        // so one unusable value may not cost the rest of the file.
        restartWith(R"({"5":"9",")" + std::to_string(id) + key + "\":" + stored + "}");
        EXPECT_EQ(readText(id, key), read);
        jw::set<LossCountData>(1);
        EXPECT_THAT(preferences(), HasSubstr(R"("5":"9","6":"1")"));
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(PreferencesTest, EveryDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
    auto& files = stage::Files::instance();
    files.setSaveKey("another key");
    const std::string foreign = files.encodeSaveText(R"({"5":"9"})");
    files.setSaveKey("key");
    // In order: text encoded under another key, a digit missing at the front, JSON cut short,
    // valid JSON that is no object, nesting too deep, and text that is not hexadecimal.
    const std::string damaged[] = {
        foreign,
        files.encodeSaveText(R"({"5":"9"})").substr(1),
        files.encodeSaveText(R"({"5":"9)"),
        files.encodeSaveText("null"),
        files.encodeSaveText(std::string(200'000, '[') + std::string(200'000, ']')),
        "not hexadecimal!",
    };
    for (const auto& bytes : damaged) {
        restartWith(bytes);
        // Reading 0 and not 9 shows that nothing was taken from the damaged file. The write and
        // restart that follow show that its replacement works.
        EXPECT_EQ(jw::get<WinCountData>(), 0u);
        jw::set<WinCountData>(1);
        restartGameData();
        EXPECT_EQ(jw::get<WinCountData>(), 1u);
        EXPECT_THAT(log.take(), SizeIs(1));
    }

    std::vector<std::string> keptAside;
    for (const auto& file : std::filesystem::directory_iterator{folder.path()}) {
        if (file.path() != preferencesPath()) {
            keptAside.push_back(stage::readFile(file.path()).bytes);
        }
    }
    // The folder must hold the exact bytes of each damaged file and nothing more, so one kept copy
    // may not overwrite another. The order is open because a directory is listed in no fixed
    // order.
    EXPECT_THAT(keptAside, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverReplaced) {
    // A link to itself: unlike permissions it stops root too, and a write could replace it.
    std::filesystem::create_symlink(preferencesPath(), preferencesPath());
    restartGameData();
    jw::set<WinCountData>(4);

    EXPECT_EQ(jw::get<WinCountData>(), 4u);
    EXPECT_TRUE(std::filesystem::is_symlink(preferencesPath()));
    // One line covers both the failed read and the set after it, whose value lives on in memory
    // only.
    EXPECT_THAT(log.lines(), SizeIs(1));
}

TEST_F(PreferencesTest, ASpoiledWriteLeavesTheWholeOldFileOrTheWholeNewOne) {
    const std::string before = R"({"5":"1","6":"7"})";
    const std::string after = R"({"5":"22222","6":"7"})";
    for (const auto fate : {StepFate::Fail, StepFate::CutOff}) {
        for (int step = 0; step < WriteFaults::StepsPerWrite; ++step) {
            SCOPED_TRACE(step);
            restartWith(before);
            // Lets that many steps of the write pass and spoils the next one.
            writes.spoilAfter(step, fate);
            jw::set<WinCountData>(22222);

            // The new file counts from the rename on. If the rename itself is spoiled, step equals
            // Rename and the old text must still be whole.
            EXPECT_EQ(preferences(), step > static_cast<int>(stage::WriteStep::Rename) ? after : before);
            EXPECT_EQ(jw::get<WinCountData>(), 22222u);
            restartGameData();
            EXPECT_EQ(jw::get<LossCountData>(), 7u);
            // A failed step is reported once. A write that is cut off reports nothing, as if the
            // game had ended there.
            EXPECT_THAT(log.take(), SizeIs(fate == StepFate::Fail ? 1 : 0));
        }
    }
}

TEST_F(PreferencesTest, TheWriteAfterAFailedOneIsNeverSkipped) {
    for (int step = 0; step < WriteFaults::StepsPerWrite; ++step) {
        // Both the value that failed to be written and the one that was there before.
        for (const unsigned long next : {2, 1}) {
            // A store that skips writes of unchanged values could go wrong twice here: 2 may be in
            // memory but not in the file, and 1 may be what was last written successfully although
            // a late failure has already left 2 in the file. The restart makes the final read come
            // from the file.
            jw::set<WinCountData>(1);
            writes.spoilAfter(step);
            jw::set<WinCountData>(2);
            jw::set<WinCountData>(next);
            restartGameData();
            EXPECT_EQ(jw::get<WinCountData>(), next) << "step " << step;
        }
    }
}

TEST_F(PreferencesTest, ChangesMadeTogetherReachTheFileInOneWriteWhenTheOutermostGuardGoes) {
    {
        // The guard needs a name, since an unnamed one would be destroyed at the end of the
        // statement and the write would happen at once.
        const auto outer = store.writeTogether();
        jw::set<WinCountData>(1);
        {
            const auto inner = store.writeTogether();
            jw::set<LossCountData>(2);
        }
        EXPECT_EQ(jw::get<LossCountData>(), 2u);
        EXPECT_EQ(writes.writeCount(), 0);
    }
    EXPECT_EQ(writes.writeCount(), 1);
    EXPECT_EQ(preferences(), R"({"5":"1","6":"2"})");
}

TEST_F(PreferencesTest, AMoveIsOneWriteAndTheGameComesBackAfterARestart) {
    const auto states = support::playedDeal(1);
    store.saveGame(support::recordOf(states.at(6)));
    const int writesBefore = writes.writeCount();
    store.saveGame(support::recordOf(states.at(7)));
    // The first saveGame has already led to this value, so setting it again must not add a second
    // write to the move.
    jw::set<HasSavedGameData>(true); // As the table does.
    EXPECT_EQ(writes.writeCount(), writesBefore + 1);

    // Clearing forgets the game in memory only: after the restart the file brings state 7 back.
    store.clearSavedGame();
    EXPECT_FALSE(store.hasSavedGame());
    restartGameData();
    EXPECT_TRUE(jw::get<HasSavedGameData>());
    ASSERT_TRUE(store.hasSavedGame());
    EXPECT_EQ(store.getLastSavedGame()->getZorlithState()->save(), states[7].save());

    // An empty object is valid JSON but no game, so it must count as none.
    jw::set<SavedGameData>("{}");
    restartGameData();
    EXPECT_FALSE(store.hasSavedGame());
}

} // namespace
} // namespace vesko
