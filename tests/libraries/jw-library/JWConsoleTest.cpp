/*
 * Checks a console that matches typed lines against pools of commands, and that can be dragged
 * about. Pools are tried in the order in which they were added, and a line goes on to the next
 * pool if no command accepts it.
 */
#include "libraries/jw-library/JWConsole.hpp"

#include "libraries/jw-library/JWDialog.hpp"
#include "tests/support/Probe.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

class ConsoleTest : public support::StageTest {
protected:
    ConsoleTest() {
        console->setPosition({240, 160});
        auto numbered = std::make_unique<CommandPool<int>>();
        numbered->addCommand({"SET", "LEVEL", "%"}, [this](int level) { diary.write(std::to_string(level)); });
        // This never runs: the pool demands a number and the pattern captures none, so "close"
        // falls through to the plain pool.
        numbered->addCommand({"CLOSE"}, diary.writer("no number captured"));
        console->addCommandPool(std::move(numbered));

        auto plain = std::make_unique<CommandPool<>>();
        plain->addCommand({"SET", "LEVEL", "%"}, diary.writer("no number"));
        plain->addCommand({"CắT"}, diary.writer("accents kept"));
        plain->addCommand({}, diary.writer("empty"));
        plain->addCommand({"CLOSE"}, [this] { console->removeFromParent(); });
        console->addCommandPool(std::move(plain));
    }

    stage::EditBox* box() const { return dynamic_cast<stage::EditBox*>(console->children().back().get()); }

    void enter(std::string_view line) {
        tap(console);
        type(line);
        pressKey(stage::Key::Enter);
    }

    support::Diary diary;
    Console* console = add(Console::create());
};

TEST_F(ConsoleTest, RunsTheFirstCommandThatAcceptsTheLineEvenUnderADialog) {
    stage::make<dialog::Dialog>()->show();
    // 99999999999 does not fit an int and "abc" is no number, so both pass to the plain pool.
    // Without a third word neither pattern matches.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {" set  level   500", {"500"}},
        {"SET LEVEL -12abc", {"-12"}},
        {"SET LEVEL abc", {"no number"}},
        {"SET LEVEL 99999999999", {"no number"}},
        {"SET LEVEL", {}},
        {"cắt", {"accents kept"}},
        {"", {"empty"}},
    };
    for (const auto& [line, expected] : cases) {
        enter(line);
        EXPECT_EQ(diary.take(), expected) << line;
        EXPECT_EQ(box()->text(), "");
    }
}

TEST_F(ConsoleTest, ACommandMayCloseTheConsole) {
    // The command destroys the console, so the plain pointer must not be used after this.
    const stage::WeakRef<Console> watched = console;
    enter("close");
    EXPECT_EQ(watched.lock(), nullptr);
    EXPECT_THAT(diary.take(), testing::IsEmpty());
}

TEST_F(ConsoleTest, ADragMovesItAndDoesNotStartTyping) {
    // This drag is about 3.16 points long and moves the console. The one below, of exactly 3,
    // still counts as a tap.
    drag({100, 160}, {103, 161}, 1);
    EXPECT_THAT(console->position(), support::isNear({243, 161}));
    EXPECT_FALSE(box()->isEditing());

    drag({100, 160}, {103, 160}, 1);
    EXPECT_TRUE(box()->isEditing());
}

} // namespace
} // namespace jw
