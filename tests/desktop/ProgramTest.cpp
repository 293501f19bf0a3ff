// The vesko program itself, started as a player would start it.

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include "libraries/stage/files/Disk.hpp"
#include "tests/support/TempFolder.hpp"

namespace {

using testing::HasSubstr;

/// One run, with `home` as its home and working folder, and off the screen unless `variables` say otherwise.
class Game {
public:
    // The shell splits the arguments, so a quoted '' arrives as an empty one. Because of exec the
    // shell and env give way to the game under the same process id, and signals sent to process_
    // reach the game itself. env -i clears the tester's environment, and the program is looked for
    // beside the test's own executable.
    Game(const support::TempFolder& home, std::string_view arguments, std::string_view variables = "") {
        std::string command = fmt::format(
            "cd {0} && exec env -i HOME={0} SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy {1} {2} {3} >{4}out "
            "2>{4}log",
            home.path(), variables, (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vesko").string(),
            arguments, output_.path());
        char shell[] = "/bin/sh";
        char option[] = "-c";
        char* const words[] = {shell, option, command.data(), nullptr};
        EXPECT_EQ(posix_spawn(&process_, shell, nullptr, nullptr, words, nullptr), 0);
    }
    // Keeps a game that hangs, or a test that ends early, from leaving a process behind. After
    // exitCode() there is nothing left to kill.
    ~Game() { endWith(SIGKILL); }

    /// -1 when it was killed.
    int exitCode() {
        // A process can be waited for once. Setting process_ to 0 marks it as collected, and later
        // calls answer from status_.
        if (process_ > 0) {
            ::waitpid(std::exchange(process_, 0), &status_, 0);
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }

    int endWith(int signal) {
        // A collected process id may already belong to another process, and kill with 0 would
        // signal the test's own process group.
        if (process_ > 0) {
            ::kill(process_, signal);
        }
        return exitCode();
    }

    /// False when the game ends without having made the file.
    bool awaitFile(const std::string& path) {
        // waitpid with WNOHANG returns 0 while the game runs. Any other result sets process_ to 0,
        // which ends the loop and leaves the status for exitCode().
        while (!stage::isFile(path) && process_ > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
            process_ = ::waitpid(process_, &status_, WNOHANG) == 0 ? process_ : 0;
        }
        // Looks once more, as the game may have made the file just before it ended.
        return stage::isFile(path);
    }

    std::string output() const { return output_.read("out"); }

    /// Without the lines for debugging.
    std::string log() const {
        std::istringstream lines{output_.read("log")};
        std::string kept;
        for (std::string line; std::getline(lines, line);) {
            // getline removes the line break, so it is put back. The count of line breaks then
            // equals the count of kept lines, which IsOneLineWith relies on.
            kept += line.starts_with("debug:") ? "" : line + '\n';
        }
        return kept;
    }

private:
    support::TempFolder output_;
    pid_t process_ = 0;
    int status_ = 0;
};

MATCHER_P(IsOneLineWith, text, "") {
    return std::ranges::count(arg, '\n') == 1 && arg.find(text) != arg.npos;
}

class ProgramThreads : public testing::Test {
protected:
    support::TempFolder home_;
};

TEST_F(ProgramThreads, TheHelpAndTheVersionTouchNothing) {
    for (const auto& [option, text] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "Vesko 1."}}) {
        Game game{home_, option};
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_THAT(game.output(), HasSubstr(text));
    }
    // The output files lie in the folder of the Game object, so whatever appeared here would come
    // from the program.
    EXPECT_TRUE(std::filesystem::is_empty(home_.path()));
}

TEST_F(ProgramThreads, WrongOptionsOrSettingsAreOneLineBeforeAnySaveIsTouched) {
    // Both files hold an unknown key, and the key in the message tells which file was read. A
    // relative XDG_CONFIG_HOME is ignored, although config/vesko exists below the working folder,
    // so "inHome" is named. The absolute path leads to "inConfigHome". The rows with a wrong
    // option show that it is reported instead of these files.
    home_.write(".config/vesko/settings.json", R"({"inHome": 1})");
    home_.write("config/vesko/settings.json", R"({"inConfigHome": 1})");
    const struct {
        const char* arguments;
        const char* line;
        std::string variables;
    } faults[] = {
        {"--sise 1x1", "--sise"},
        {"--size 800", "--size"},
        {"--size 0x600", "--size"},
        {"--size 800x600x", "--size"},
        {"--size 99999999999x600", "--size"},
        {"--data-dir ''", "--data-dir"},
        {"--settings absent.json", "absent.json"},
        {"", "inHome", "XDG_CONFIG_HOME=config"},
        {"", "inConfigHome", "XDG_CONFIG_HOME=" + home_.path("config")},
    };
    for (const auto& [arguments, line, variables] : faults) {
        Game game{home_, arguments, variables};
        // 2 stands for wrong options or settings; a start that fails for other reasons gives 1 in
        // the tests below.
        EXPECT_EQ(game.exitCode(), 2) << arguments;
        EXPECT_THAT(game.log(), IsOneLineWith(line));
    }
    EXPECT_FALSE(std::filesystem::exists(home_.path(".local")));
}

TEST_F(ProgramThreads, OneGameHoldsItsFolderUntilASignalEndsItCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        const std::string idFile = home_.path(".local/share/vesko/device-id");
        // The file from the first round would end the wait before the new game has reached its
        // folder.
        std::filesystem::remove(idFile);
        Game first{home_, "--size 480x320"};
        ASSERT_TRUE(first.awaitFile(idFile)) << first.log();

        // The same folder by a relative path, which works because the game starts in its home.
        Game second{home_, "--data-dir .local/share/vesko"};
        EXPECT_EQ(second.exitCode(), 1);
        EXPECT_THAT(second.log(), IsOneLineWith("already running"));

        // A game that the signal simply killed would give -1, so 0 shows that it caught the signal
        // and left by itself.
        EXPECT_EQ(first.endWith(signal), 0);
        EXPECT_THAT(first.log(), testing::Not(testing::ContainsRegex("error|assertion")));
    }
}

TEST_F(ProgramThreads, AMachineThatCannotRunTheGameIsOneLine) {
    // env applies its assignments in order, so this one replaces the offscreen driver. With the
    // environment cleared there is no DISPLAY for X11 to connect to.
    Game noDisplay{home_, "", "SDL_VIDEODRIVER=x11"};
    EXPECT_EQ(noDisplay.exitCode(), 1);
    EXPECT_THAT(noDisplay.log(), IsOneLineWith("Cannot open a window"));

    // The data folder is given as a plain file, so no folder can be made or opened there.
    Game noFolder{home_, "--data-dir " + home_.write("file", "")};
    EXPECT_EQ(noFolder.exitCode(), 1);
    EXPECT_THAT(noFolder.log(), IsOneLineWith("Cannot use the folder"));
}

} // namespace
