/*
 * Ends each screen test with a look at the log, and checks a screen's layout in several languages
 * and window shapes, with a picture if a folder is given.
 */
#include "tests/Classes/support/GameTest.hpp"

#include <cstdlib>

#include "Classes/components/DataIds.hpp"
#include "tests/Classes/support/LayoutFaults.hpp"

namespace support {

void GameTest::TearDown() {
    // The game quits before the log is read, so problems during its shutdown fail the test too.
    quit();
    EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "Unexpected lines in the log";
}

void GameTest::expectSoundLayouts(std::string_view name, const std::function<stage::Node*()>& show) {
    for (const vesko::Language language : {vesko::Language::Vietnamese, vesko::Language::English}) {
        for (const WindowSize window : {NarrowWindow, WideWindow}) {
            // Each of the four combinations starts the game again, which ends all earlier nodes.
            // That is why the screen comes from a function and not as a finished node.
            restart(window);
            setLanguage(language);
            expectSoundLayout(name, show());
        }
    }
}

void GameTest::expectSoundLayout(std::string_view name, stage::Node* root) {
    const bool english = jw::get<vesko::LanguageData>() == vesko::Language::English;
    const std::string look = fmt::format("{}-{}-{:.0f}", name, english ? "en" : "vi", director().windowSize().width);
    // The picture is saved before the checks, so a faulty layout has one as well.
    if (const char* folder = std::getenv("VESKO_SCREENSHOTS")) {
        saveScreenshot(fmt::format("{}/{}.png", folder, look));
    }
    ASSERT_NE(root, nullptr) << look;
    EXPECT_THAT(layoutFaults(root), testing::IsEmpty()) << look;
}

} // namespace support
