/*
 * Checks what the desktop host answers to the game: identifiers, language, device id and the
 * opening of links. installHost hands over the settings and the device id, and the tests then ask
 * through the game's own singletons or through Application. Language and link tests steer the host
 * through environment variables, which belong to the whole process. The link tests replace the
 * system's opener with a script and compare what it was given.
 */
#include "desktop/Host.hpp"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>

#include "Classes/Config.hpp"
#include "Classes/services/PlatformAgent.hpp"
#include "desktop/DataFolder.hpp"
#include "desktop/Environment.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/host/Application.hpp"
#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace desktop {
namespace {

using stage::Application;
using testing::MatchesRegex;

TEST(Host, AnswersWhatTheGameAsks) {
    installHost(Settings::shipped(), "42");
    EXPECT_EQ(vesko::AppSettings::getInstance()->saveKey, Settings::shipped().saveKey);

    vesko::Config& config = *vesko::Config::getInstance();
    EXPECT_EQ(config.getUDID(), "42");
    // These go into an address and a header's name as they are.
    for (const std::string& identifier : {config.getBundleId(), config.getBuildCode(), config.getDeviceName()}) {
        // MatchesRegex has to match the whole text, and the plus sign also rules out an empty one.
        EXPECT_THAT(identifier, MatchesRegex("[-._a-zA-Z0-9]+"));
    }

    const vesko::PlatformAgent& platform = *vesko::PlatformAgent::getInstance();
    EXPECT_EQ(platform.getVersionName(), config.getVersionCode());
    EXPECT_EQ(platform.getVersionCode(), config.getBuildCode());
    EXPECT_FALSE(platform.isAppInstalled("sh"));
}

TEST(Host, TheLanguageComesFromTheLocale) {
    ::setenv("LC_ALL", "", 1);
    ::setenv("LANG", "fr_FR.UTF-8", 1);
    // LC_ALL is set but empty, so LC_MESSAGES decides. Where that is empty too, LANG gives "fr". A
    // three-letter language such as "fil" becomes "en" and is not cut down to "fi".
    const std::pair<const char*, const char*> cases[] = {
        {"vi_VN.UTF-8", "vi"}, {"de", "de"}, {"", "fr"}, {"C.UTF-8", "en"}, {"fil_PH", "en"}, {"a&b=c", "en"},
    };
    for (const auto& [locale, language] : cases) {
        ::setenv("LC_MESSAGES", locale, 1);
        EXPECT_EQ(userLanguage(), language) << locale;
    }
}

TEST(Host, TheDeviceIdIsMadeOnceForEachFolder) {
    const support::TempFolder folder;
    const std::string id = DataFolder{folder.path("new/a")}.deviceId();
    // The first DataFolder is gone by now, so a new object on the same path has to come up with
    // the same id.
    EXPECT_EQ(DataFolder{folder.path("new/a")}.deviceId(), id);
    EXPECT_NE(DataFolder{folder.path("new/b")}.deviceId(), id);

    // A stored id of the wrong form is not handed on: a new one of 32 hexadecimal digits takes its
    // place.
    folder.write("new/a/device-id", "&evil=1");
    EXPECT_THAT(DataFolder{folder.path("new/a")}.deviceId(), MatchesRegex("[0-9a-f]{32}"));
}

/// The only `xdg-open` on the path notes its arguments in a file.
class OpeningLinks : public testing::Test {
protected:
    OpeningLinks() {
        // Puts each argument on its own line. printf is built into the shell, so the script runs
        // although PATH holds nothing but this folder.
        const std::string script = "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + folder_.path("opened") + '\n';
        std::filesystem::permissions(folder_.write("xdg-open", script), std::filesystem::perms::owner_all);
        ::setenv("PATH", folder_.path().c_str(), 1);

        Settings settings = Settings::shipped();
        settings.links.socialAppPage = "social://page/1";
        settings.links.developerPage = "absent.html";
        installHost(settings, "");
    }
    ~OpeningLinks() override { ::setenv("PATH", path_.c_str(), 1); }

    std::string argumentFor(const std::string& url) {
        // Otherwise the wait below could end on the answer to an earlier link.
        std::filesystem::remove(folder_.path("opened"));
        if (!Application::openURL(url)) {
            return "refused";
        }
        std::string lines;
        // The script runs in a process of its own, and its file may be seen absent or half
        // written. The final line break shows that the argument is complete.
        while (!(lines = folder_.read("opened")).ends_with('\n')) {
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        }
        // Drops the final line break only. A link split into two arguments would keep one in the
        // middle and fail the comparison.
        return lines.substr(0, lines.size() - 1);
    }

    // Member initialisers run before the constructor's body, so this holds the PATH from before
    // the change.
    std::string path_ = std::getenv("PATH");
    support::TempFolder folder_;
};

TEST_F(OpeningLinks, WebLinksAndNamedLinksReachTheBrowserUntouched) {
    // The scheme may be in capitals, and characters special to a shell arrive as part of one
    // argument. The social link passes because it equals the one in the settings; the next test
    // has it refused with another digit.
    for (const char* url : {"http://example.com", "HTTPS://example.com/?a=$(id)&b='`id`';|*", "social://page/1"}) {
        EXPECT_EQ(argumentFor(url), url);
    }
    const std::string help = Settings::shipped().links.help;
    EXPECT_EQ(argumentFor(help), stage::Files::instance().resourceRoot() + help);
}

TEST_F(OpeningLinks, AnythingElseIsRefused) {
    using namespace std::string_literals;
    for (const std::string& url :
         {""s, "http://"s, "file:///etc/passwd"s, "/etc/passwd"s, "settings.json"s, "--manual"s, "social://page/2"s,
          "absent.html"s, "http://a --flag"s, "http://a\0b"s}) {
        EXPECT_EQ(argumentFor(url), "refused") << url;
    }

    // Made after the loop, so that the one line counted below comes from the opener that cannot be
    // started, not from the refusals above.
    const support::LogRecorder log;
    std::filesystem::remove(folder_.path("xdg-open"));
    EXPECT_EQ(argumentFor("http://example.com"), "refused");
    EXPECT_THAT(log.lines(), testing::SizeIs(1));
}

} // namespace
} // namespace desktop
