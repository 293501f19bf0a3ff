/*
 * Runs WebService against a local HTTP server and checks what it sends, which replies it takes in
 * and what it announces when done. The verify and download helpers set up a reply, start the
 * request and wait for the replies, so a test can read the outcome on the next line. Custom events
 * from the director end up as text in announced, which is the main evidence of success or silence.
 * Downloads are also checked through the files they leave in the fixture's folder.
 */
#include "Classes/WebService.hpp"

#include <chrono>
#include <filesystem>

#include <gmock/gmock.h>

#include "libraries/stage/host/Application.hpp"
#include "libraries/stage/host/HostBridge.hpp"
#include "libraries/stage/scene/Director.hpp"
#include "tests/Classes/support/Installation.hpp"
#include "tests/support/HttpServer.hpp"
#include "tests/support/LogRecorder.hpp"

namespace vesko {
namespace {

using Reply = support::HttpServer::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

struct WebServiceThreads : testing::Test, support::Installation {
    support::HttpServer server;
    support::LogRecorder log;
    std::vector<std::string> announced;

    WebServiceThreads() {
        AppSettings::getInstance()->serverAddress = server.url();
        // The name is captured by value because the loop variable is gone by the time an event
        // arrives.
        for (const std::string name : {"ws_config_done", "download_event_image_done", "download_promote_image_done"}) {
            stage::Director::instance().events().addCustomListener(name, [=, this](stage::CustomEvent& event) {
                const int* id = event.data<int>();
                // The image events carry the id of the picture. When an event has no data, the
                // status code held by Config is noted instead, which shows that the reply had been
                // read before the event was sent.
                announced.push_back(name + ' ' + std::to_string(id ? *id : Config::getInstance()->getApiStatusCode()));
            });
        }
    }

    // The listeners hold this, so the director is shut down here, while server, log and announced
    // still exist.
    ~WebServiceThreads() override { stage::Director::instance().shutDown(); }

    void verify(Reply reply) {
        // The reply has to be in place before the request goes out.
        server.reply("/trav/verify", std::move(reply));
        WebService::gI()->verify();
        support::awaitHttpReplies();
    }

    void download(Reply reply) {
        server.reply("/image", std::move(reply));
        WebService::gI()->downloadImg(server.url("/image"), 1, folder.path("image"), true);
        support::awaitHttpReplies();
    }
};

TEST_F(WebServiceThreads, TheRequestNamesTheBuildAndTheDevice) {
    const std::map<std::string, std::string> answers{
        {"getBundleId", "org.vesko"}, {"getUDID", "device-1"}, {"getDeviceName", "desk"}};
    for (const auto& [method, answer] : answers) {
        stage::HostBridge::instance().define("com/quellorant/AppActivity", method, [text = answer] { return text; });
    }
    // The version has a blank and a line break that must not get into the address: vcode keeps
    // only 1.0, and bversion becomes 1.0beta.
    stage::Application::setHost({.version = "1.0 beta\n", .languageCode = "vi"});
    verify({});

    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "GET");
    EXPECT_THAT(request.target,
                testing::MatchesRegex(R"(/trav/verify\?partner=PELU01&bundleid=org\.vesko&store=android&vcode=1\.0)"
                                      R"(&cer=[0-9]{30}&bversion=1\.0beta&bcode=&did=device-1&dname=&lang=vi)"
                                      R"(&tick=[0-9]{16})"));
    EXPECT_THAT(request.headers, testing::Contains(testing::StartsWith("INFO|desk|device-1")));
    EXPECT_THAT(request.headers, testing::Contains("Content-Type: application/json; charset=utf-8"));

    // The server can work the code out from the other fields.
    const WebService::Identity identity{"PELU01", "org.vesko", "android", "1.0", "", "device-1"};
    // tick is the last field of the address, so its number starts after the last equals sign. The
    // three parts of cer are then computed from that same tick, as a newly read clock would give
    // other digits.
    const auto tick = std::stoull(request.target.substr(request.target.rfind('=') + 1));
    EXPECT_THAT(request.target,
                testing::HasSubstr(WebService::createCer1(identity, tick) + WebService::createCer2(identity, tick) +
                                   WebService::createCer3(identity, tick)));
}

TEST_F(WebServiceThreads, AnyWholeBodyIsReadAndThenAnnounced) {
    // A body counts even with status 500. The later replies leave the stored code at 2, among them
    // a million open brackets, on which a parser that recurses without limit would run out of
    // stack.
    verify({.body = R"({"Code": 1})"});
    verify({.status = 500, .body = R"({"Code": 2})"});
    verify({.body = std::string(1'000'000, '[')});
    verify({.body = ""});
    // The object stands well ahead of the end of the body, so a shortened body might still parse;
    // the code 3 must not turn up all the same.
    verify({.body = R"({"Code": 3}                )", .manner = Reply::Manner::CutOff});
    EXPECT_THAT(announced, ElementsAre("ws_config_done 1", "ws_config_done 2", "ws_config_done 2"));
}

TEST_F(WebServiceThreads, WithoutAServerAddressNothingIsSent) {
    AppSettings::getInstance()->serverAddress = "";
    WebService::gI()->verify();
    EXPECT_EQ(stage::HttpClient::instance().pendingCount(), 0u);
}

TEST_F(WebServiceThreads, DownloadsRunSideBySideAndAreAnnouncedByKind) {
    // The explicit length of 7 keeps the zero byte and what follows it; a plain C string would end
    // after PNG.
    const std::string bytes{"\x89PNG\0\r\n", 7};
    server.reply("/event", {.body = bytes});
    server.reply("/promotion", {.body = "other"});
    // The target already holds more than 7 bytes, so leftovers of the old file would show up in
    // the comparison below.
    WebService::gI()->downloadImg(server.url("/event"), 7, folder.write("event", "an older, longer file"), true);
    WebService::gI()->downloadImg(server.url("/promotion"), 8, folder.path("promotion"), false);
    support::awaitHttpReplies();

    EXPECT_THAT(announced,
                testing::UnorderedElementsAre("download_event_image_done 7", "download_promote_image_done 8"));
    EXPECT_EQ(folder.read("event"), bytes);
    EXPECT_EQ(folder.read("promotion"), "other");
}

TEST_F(WebServiceThreads, AnImageIsCachedWholeOrNotAtAll) {
    download({.status = 404, .body = "not here"});
    download({.body = "picture", .manner = Reply::Manner::CutOff});
    for (const auto fate : {stage::StepFate::Fail, stage::StepFate::CutOff}) {
        // Spoils the saving of the file at each step up to the rename, once as a failure and once
        // as a cut-off. After all of these, neither a file nor an announcement may exist, and the
        // next good download must still work.
        for (int step = 0; step <= static_cast<int>(stage::WriteStep::Rename); ++step) {
            writes.spoilAfter(step, fate);
            download({.body = "picture"});
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path("image")));
    EXPECT_THAT(announced, IsEmpty());

    download({.body = "picture"});
    EXPECT_EQ(folder.read("image"), "picture");
    EXPECT_THAT(announced, ElementsAre("download_event_image_done 1"));
}

} // namespace
} // namespace vesko
