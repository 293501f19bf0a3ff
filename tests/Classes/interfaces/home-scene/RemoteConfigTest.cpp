// What the player sees of the server's reply: notices and promotions. The server is a real one.

#include <fmt/format.h>

#include "Classes/AppEvent.hpp"
#include "Classes/WebService.hpp"
#include "Classes/interfaces/home-scene/LaunchScene.hpp"
#include "Classes/interfaces/home-scene/layer/NotifyDialog.hpp"
#include "libraries/stage/files/Disk.hpp"
#include "libraries/stage/host/PlatformProtocol.hpp"
#include "libraries/stage/widgets/ControlButton.hpp"
#include "tests/Classes/interfaces/home-scene/HomeTest.hpp"
#include "tests/support/HttpServer.hpp"
#include "tests/support/ScriptedPlugin.hpp"

namespace vesko {
namespace {

using namespace support;
using stage::Color;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A point near the corner of the window, for taps that are to miss the dialog.
constexpr stage::Point Outside{5, 5};

// The doubled braces come out as single ones, and fmt writes a bool as true or false, which is
// valid JSON as it stands.
std::string versionReply(int status, std::string_view version, bool required) {
    return fmt::format(
        R"({{"Code": {}, "Info": {{"VersionCode": "{}", "MustUpdate": {}, "UpdateUrl": "https://new"}}}})", status,
        version, required);
}

// A message stands at the top level of the reply, next to the code, and not under "Info" as a
// version does.
std::string messageReply(std::string_view message) {
    return fmt::format(R"({{"Code": -1, "Message": "{}", "Url": "https://news"}})", message);
}

class RemoteConfigThreads : public HomeTest {
protected:
    // The server is a member and so is already built when this body runs; its address has to be
    // set before the first launch asks for it.
    RemoteConfigThreads() { settings().serverAddress = server_.url(); }

    /// Starts the game anew, and stops its clock until the reply and all the pictures have come.
    void launchWith(const std::string& reply, WindowSize window = SmallWindow) {
        // The reply must be in place before the restart, because the game asks for it while
        // starting.
        server_.reply("/trav/verify", {.body = reply});
        restart(window, FirstScene::Launch);
        awaitHttpReplies();
        settle();
    }

    /// Serves a picture of one colour, and gives its address.
    std::string picture(const std::string& path, Color color) {
        // The one scratch file is overwritten by each picture. The server gets a copy of its
        // bytes, so earlier pictures are still served unchanged.
        stage::Image{8, 8, color}.savePng(scratch_.path("picture"));
        server_.reply(path, {.body = scratch_.read("picture")});
        return server_.url(path);
    }

    static std::string entry(int id, const std::vector<std::string>& pictures) {
        // The join supplies only the quotes between two addresses, and the outer pair is added
        // around it. An empty list has to stay [] and must not become a list with one empty
        // address.
        const std::string list = pictures.empty() ? "" : fmt::format("\"{}\"", fmt::join(pictures, "\", \""));
        return fmt::format(R"({{"ID": {0}, "Link": "https://{0}", "BundleId": "game.{0}", "ImgUrls": [{1}]}})", id,
                           list);
    }

    static std::string promotionReply(const std::vector<std::string>& promotions, std::string_view event = "") {
        return fmt::format(R"({{"Code": 0, "Info": {{"Promotes": [{}], "Events": [{}]}}}})", fmt::join(promotions, ","),
                           event);
    }

    std::vector<std::string> picturesFetched() const {
        std::vector<std::string> paths;
        for (const auto& request : server_.requests()) {
            // Requests under /trav go to the service itself; whatever else was asked for is a
            // picture.
            if (!request.target.starts_with("/trav")) {
                paths.push_back(request.target);
            }
        }
        return paths;
    }

    static stage::ControlButton* button() { return named<stage::ControlButton>("crossPromotionBtn"); }

    /// The promotion that can be seen in each of so many turns, or 0.
    std::vector<int> watchTurns(int count) {
        std::vector<int> seen;
        for (int turn = 0; turn < count; ++turn) {
            // The button can be visible and still wait above the top edge at 320, which counts as
            // not seen. Its tag holds the id of the promotion.
            seen.push_back(button()->isVisible() && button()->position().y < 320 ? button()->tag() : 0);
            // A turn lasts three seconds. The first entry is read before any step, so it shows the
            // turn that is running at the time of the call.
            step(3);
        }
        return seen;
    }

    HttpServer server_;
    TempFolder scratch_;
};

TEST_F(RemoteConfigThreads, ANoticeComesForAMessageOrAnotherVersion) {
    // Status 0 brings no notice even with a new version, and neither does the version 1.0 with
    // status 1. The 0.9 shows that the versions are compared for being different, not for being
    // newer.
    const std::pair<std::string, std::size_t> cases[] = {
        {versionReply(0, "1.1", true), 0},  {versionReply(1, "1.0", true), 0}, {versionReply(1, "1.1", false), 1},
        {versionReply(7, "0.9", false), 1}, {messageReply("Hello"), 1},        {"<html>Sign in first</html>", 0},
    };
    for (const auto& [reply, notices] : cases) {
        launchWith(reply);
        EXPECT_EQ(findAll<NotifyDialog>().size(), notices) << reply;
    }
    takeProblems(); // About the reply that is no JSON.
}

TEST_F(RemoteConfigThreads, AnOptionalUpdateHoldsTheLaunchScreenUntilItIsAnswered) {
    // No, a tap beside the dialog, and Try all count as answers, and the game goes on after each.
    const std::function<void()> answers[] = {[&] { click("onNoButtonPressed"); }, [&] { tap(Outside); },
                                             [&] { click("onTryButtonPressed"); }};
    for (const auto& answer : answers) {
        launchWith(versionReply(1, "1.1", false));
        EXPECT_NE(showing("notify_dialog_update"), nullptr);
        // Longer than the launch scene normally lasts, so the dialog must be what holds it. The
        // back key does not count as an answer.
        step(5);
        back();
        ASSERT_NE(topDialog<NotifyDialog>(), nullptr);

        answer();
        // The two seconds begin with the answer: after 1.5 the launch scene is still there, after
        // 2.1 the home scene has come.
        advance(1.5f);
        EXPECT_NE(find<LaunchScene>(), nullptr);
        advance(0.6f);
        EXPECT_NE(find<HomeScene>(), nullptr);
        EXPECT_FALSE(director().isEnding());
    }
    // The list covers all three launches, so the single link shows that only Try leads to the
    // update.
    EXPECT_THAT(links().links(), ElementsAre("https://new"));
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound)) << "Only Try clicks";
}

TEST_F(RemoteConfigThreads, NothingGetsPastARequiredUpdateOrAMessage) {
    for (const std::string& reply : {versionReply(1, "1.1", true), messageReply("Closed")}) {
        // Each answer needs a launch of its own, because either of them ends the game.
        for (const char* answer : {"onNoButtonPressed", "onTryButtonPressed"}) {
            launchWith(reply);
            tap(Outside);
            back();
            step(5);
            settle();
            ASSERT_NE(topDialog<NotifyDialog>(), nullptr);
            EXPECT_FALSE(director().isEnding());

            click(answer);
            EXPECT_TRUE(director().isEnding());
        }
    }
    // Four launches but two links: No ends the game without opening anything.
    EXPECT_THAT(links().links(), ElementsAre("https://new", "https://news"));
}

TEST_F(RemoteConfigThreads, AMessageIsShownAsItStandsAndFits) {
    // The percent sign would come out wrong if the text were used as a format, and the length and
    // accents test the line breaks in the narrowest window.
    const std::string message =
        "Máy chủ đang bảo trì 100% từ 22:00 đến 06:00. Trong lúc chờ, mời bạn xem trang tin của "
        "chúng tôi để biết thêm về phiên bản sắp tới, với nhiều bàn chơi và phần thưởng mới.";
    launchWith(messageReply(message), NarrowWindow);
    EXPECT_THAT(visibleTexts(), Contains(message));
    EXPECT_EQ(showing("notify_dialog_update"), nullptr);
    expectSoundLayout("message", topDialog());

    settings().serverAddress.clear();
    expectSoundLayouts("update", [&] { return open(NotifyDialog::openNode()); });
}

TEST_F(RemoteConfigThreads, TheHomeScreenActsOnALateReply) {
    // The empty reply at the start counts for nothing.
    server_.reply("/trav/verify", {});
    restart();
    awaitHttpReplies();
    visitHome();
    const std::string promotion = entry(4, {picture("/a", Color::White)});
    server_.reply("/trav/verify", {.body = fmt::format(R"({{"Code": 1, "Info": {{"Promotes": [{}]}}}})", promotion)});
    // Asked by hand while the home scene is already open, so this reply does not pass through the
    // launch scene.
    WebService::gI()->verify();
    awaitHttpReplies();
    settle();
    EXPECT_EQ(findAll<NotifyDialog>().size(), 1);

    closeDialogs();
    // The running turn stays empty, and the promotion that came late appears in the next one.
    EXPECT_THAT(watchTurns(2), ElementsAre(0, 4));
}

TEST_F(RemoteConfigThreads, PicturesAreFetchedOnceAndAFailedOneAgainInTheNextRun) {
    // "/b" is not served yet, so its download fails. The promotion needs both its pictures and is
    // not shown at all in this run.
    const std::string reply =
        promotionReply({entry(1, {picture("/a", Color::White), server_.url("/b")})}, entry(1, {picture("/e", {})}));
    launchWith(reply);
    goHome();
    EXPECT_THAT(picturesFetched(), UnorderedElementsAre("/a", "/b", "/e"));
    EXPECT_THAT(watchTurns(2), ElementsAre(0, 0));

    // Now the picture can be had. Of the two launches that follow, the first fetches "/b" again
    // and the second finds everything stored, so it appears twice in the list and the others once.
    picture("/b", Color::Black);
    launchWith(reply);
    launchWith(reply);
    goHome();
    EXPECT_THAT(picturesFetched(), UnorderedElementsAre("/a", "/b", "/b", "/e"));
    EXPECT_THAT(watchTurns(2), ElementsAre(1, 1));
}

TEST_F(RemoteConfigThreads, PromotionsTakeTurnsAndEveryThirdTurnIsARest) {
    const std::vector pictures{picture("/a", Color::White)};
    launchWith(promotionReply({entry(9, pictures), entry(2, pictures), entry(5, pictures), entry(7, {})}));
    goHome();
    // The figures fit a queue of 2, 5, 7, 9 in order of id, in which a rest uses up a place too:
    // turn 3 rests on 7, turn 6 rests on 5, and turn 7 falls to 7, which has no picture to show.
    EXPECT_THAT(watchTurns(7), ElementsAre(2, 5, 0, 9, 2, 0, 0));

    // A new home screen begins the queue anew, but not the count.
    goHome();
    // The steps above have already begun turn 8, so this screen starts with turn 9, a rest in the
    // place of 2, and turn 10 brings 5.
    EXPECT_THAT(watchTurns(2), ElementsAre(0, 5));
}

TEST_F(RemoteConfigThreads, APromotionShowsItsPicturesAndOpensItsGameOrElseItsLink) {
    const Color normal = Color::rgb(0xC8362B);
    const Color pressed = Color::rgb(0x2050C0);
    launchWith(promotionReply({entry(3, {picture("/a", normal), picture("/b", pressed)})}));
    goHome();

    // Far from the centre, so that the small picture must have been stretched over the button for
    // its colour to be found here.
    const stage::Point corner = button()->worldBoundingBox().center() + stage::Point{23, 23};
    EXPECT_THAT(pixel(corner), looksLike(normal, 8));
    // The first picture of the entry is the normal state, the second the pressed one.
    press(corner);
    EXPECT_THAT(pixel(corner), looksLike(pressed, 8));
    release(corner);
    EXPECT_THAT(sounds().takeEffects(), ElementsAre(ClickSound));
    EXPECT_THAT(analytics().events, Contains("Home scene: Promotion button"));
    // The link waits a moment after the click; it is expected only after the 0.15 seconds below.
    EXPECT_THAT(links().links(), IsEmpty());
    advance(0.15f);
    EXPECT_THAT(links().links(), ElementsAre("https://3"));

    ScriptedPlugin platform{stage::PlatformProtocol::PluginName};
    // From here on the game of the promotion passes for installed, so the tap must open it and add
    // no second link.
    platform.answerWith("isAppInstalled", true);
    tap(corner);
    advance(0.15f);
    EXPECT_THAT(platform.takeCalls(), Contains(testing::StartsWith("openApplication")));
    EXPECT_THAT(links().links(), ElementsAre("https://3"));
}

TEST_F(RemoteConfigThreads, ABadPictureHidesOnlyItsOwnPromotion) {
    server_.reply("/torn", {.body = "no picture"});
    const std::string good = picture("/good", Color::White);
    // A readable picture, just written by the call above, but with an address on the disk. It must
    // not be taken into the cache, so promotion 3 has nothing to show.
    const std::string local = "file://" + scratch_.path("picture");
    launchWith(promotionReply({entry(1, {good, server_.url("/torn")}), entry(2, {good}), entry(3, {local})}));
    EXPECT_FALSE(stage::isFile(getImageCachePath(local)));
    // Clears what the launch has reported, so that the count at the end covers the home screen
    // alone.
    takeProblems();

    goHome();
    // The figures fit a queue of 1, 2, 3 from which 1 is dropped when its picture fails in turn 1.
    // After that 2 and 3 alternate; 3 stays empty, and turn 6, which falls to 2, is a rest.
    EXPECT_THAT(watchTurns(8), ElementsAre(0, 2, 0, 2, 0, 0, 0, 2));
    EXPECT_THAT(takeProblems(), testing::SizeIs(1)) << "It is not tried again and again";
}

} // namespace
} // namespace vesko
