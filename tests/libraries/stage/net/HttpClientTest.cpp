/*
 * Sends requests through the shared HTTP client to a small local server and checks the replies,
 * the refusals and the cancelling. Transfers go on in the background, but callbacks run on the
 * main thread when the director steps, so a test has to keep stepping or wait through fetch. A
 * response separates a failed transfer, which has no body, from a completed one with an error
 * status. The client outlives each test, so the fixture clears its requests and limits at the end.
 */
#include "libraries/stage/net/HttpClient.hpp"

#include <cstdio>
#include <memory>
#include <thread>

#include <gmock/gmock.h>

#include "libraries/stage/scene/Director.hpp"
#include "tests/support/HttpServer.hpp"
#include "tests/support/TempFolder.hpp"

namespace stage {
namespace {

using namespace std::chrono_literals;
using Manner = support::HttpServer::Reply::Manner;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class HttpThreads : public testing::Test {
protected:
    // Pending callbacks may refer to the locals of a test, and changed limits would carry over
    // into the next one.
    ~HttpThreads() override {
        client_.cancelAll();
        client_.setLimits({});
    }

    // Waits for the reply before returning, because the callback writes to the local vector by
    // reference. A callback that never ran fails the count and then throws at at(0).
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        request.callback = [&, mainThread = std::this_thread::get_id()](HttpClient&, const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            responses.push_back(response);
        };
        client_.send(std::move(request));
        support::awaitHttpReplies();
        EXPECT_EQ(responses.size(), 1u);
        return responses.at(0);
    }

    support::HttpServer server_;
    HttpClient& client_ = HttpClient::instance();
};

TEST_F(HttpThreads, AReplyOfAnyStatusArrivesWholeOnTheMainThread) {
    // The explicit length keeps the zero byte, which would otherwise end the literal at once.
    const std::string body = std::string{"\0\xFF", 2} + std::string(100'000, 'x');
    server_.reply("/moved", {.status = 302, .body = "not this", .headers = {"Location: /page"}});
    server_.reply("/page", {.status = 500, .body = body});

    const HttpResponse response = fetch({.url = server_.url("/moved?a=1"), .tag = "note"});
    // A 500 still counts as success, because the transfer itself was completed. The redirect has
    // been followed, and its own body is not returned.
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.status, 500);
    EXPECT_TRUE(response.body == body);
    EXPECT_EQ(response.tag, "note");
    EXPECT_EQ(server_.requests().front().method, "GET");
    EXPECT_EQ(server_.requests().front().target, "/moved?a=1");

    fetch({.url = server_.url("/page"), .type = HttpRequest::Type::Post});
    EXPECT_EQ(server_.requests().back().method, "POST");
}

TEST_F(HttpThreads, HeaderLinesAreSentOnlyInASafeForm) {
    // A line without a colon is sent with one added. Refused are a name with a space, line breaks
    // that would start a header of their own, an empty name and an empty line. The faulty lines
    // that hold text all contain "bad", so one search covers them.
    fetch({.url = server_.url("/"),
           .headers = {"INFO|desk|42", "Content-Type: text/plain; charset=utf-8", "Empty: ", "INFO|bad name|42",
                       "Broken: a\r\nbad: b", "INFO\nbad: c", ": bad", ""}});
    const auto headers = server_.requests().at(0).headers;
    EXPECT_THAT(headers, testing::IsSupersetOf({"INFO|desk|42:", "Content-Type: text/plain; charset=utf-8", "Empty:"}));
    EXPECT_THAT(headers, Not(Contains(HasSubstr("bad"))));
}

TEST_F(HttpThreads, AFailedTransferGivesNoBody) {
    const support::TempFolder folder;
    const std::string file = "file://" + folder.write("secret", "text");
    // The temporary server is destroyed at the end of this statement, which leaves an address
    // where nothing answers.
    const std::string nobodyListens = support::HttpServer{}.url("/");
    server_.reply("/to-file", {.status = 302, .headers = {"Location: " + file}});
    server_.reply("/loop", {.status = 302, .headers = {"Location: /loop"}});
    server_.reply("/cut", {.body = "half a reply", .manner = Manner::CutOff});
    server_.reply("/large", {.body = std::string(1001, 'x')});
    client_.setLimits({.bodyBytes = 1000});

    // Besides the prepared replies, these cover an empty address, a local file asked for directly
    // or through a redirect, and a path with a zero byte, whose length is given so that it is not
    // cut to "/a". The large body is one byte over the limit.
    for (const std::string& url : {std::string{}, file, nobodyListens, server_.url("/to-file"), server_.url("/loop"),
                                   server_.url("/cut"), server_.url("/large"), server_.url({"/a\0b", 4})}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
    }

    server_.reply("/silent", {.manner = Manner::Never});
    // This replaces the whole set of limits, so the body limit returns to its default.
    client_.setLimits({.totalTime = 50ms});
    EXPECT_THAT(fetch({.url = server_.url("/silent")}).problem, HasSubstr("Timeout"));
}

TEST_F(HttpThreads, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    // The certificate is sound and names the right address, but is signed by its own key.
    const support::TempFolder folder;
    // Port 0 lets the system pick a free port, which the server then prints in its ACCEPT line.
    const std::string command =
        "cd " + folder.path() +
        " && openssl req -x509 -newkey ed25519 -nodes -keyout key -out certificate -subj /CN=test"
        " -addext subjectAltName=IP:127.0.0.1 2>log"
        " && timeout 100 openssl s_server -accept 127.0.0.1:0 -key key -cert certificate -www -naccept 1 2>log";
    // pclose waits for the command to end, so the server must stop by itself: after one
    // connection, or after 100 seconds at the latest.
    const std::unique_ptr<FILE, int (*)(FILE*)> server{::popen(command.c_str(), "r"), ::pclose};
    int port = 0;
    // Reading up to the ACCEPT line also makes sure that the server is listening before the
    // request is sent.
    for (char line[100]; port == 0 && std::fgets(line, sizeof line, server.get());) {
        std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
    }
    ASSERT_NE(port, 0) << folder.read("log");

    const HttpResponse response = fetch({.url = "https://127.0.0.1:" + std::to_string(port)});
    EXPECT_FALSE(response.succeeded);
    EXPECT_THAT(response.problem, HasSubstr("certificate"));
}

TEST_F(HttpThreads, ASilentServerHoldsUpNeitherOtherRequestsNorQuitting) {
    server_.reply("/silent", {.manner = Manner::Never});
    client_.setLimits({.totalTime = 1h});
    std::vector<std::string> answered;
    for (const char* path : {"/silent", "/other"}) {
        client_.send({.url = server_.url(path), .callback = [&, path](auto&, auto&) { answered.push_back(path); }});
    }
    // Only "/other" can end this loop, since the limit for "/silent" is an hour.
    while (answered.empty()) {
        Director::instance().step(0);
    }

    // A reply that is already posted to the main thread is dropped as well.
    client_.send({.url = server_.url("/late"), .callback = [&](auto&, auto&) { answered.push_back("/late"); }});
    // The idle time reaches zero once the reply is posted. The director is not stepped here, so
    // the callback is still waiting when cancelAll comes.
    while (Director::instance().idleTime() > 0) {
        std::this_thread::yield();
    }
    client_.cancelAll();
    // Shows that the client still works after cancelling, and steps the director, so a callback
    // that was not dropped would run and be noticed.
    fetch({.url = server_.url("/afresh")});
    EXPECT_THAT(answered, testing::ElementsAre("/other"));
}

} // namespace
} // namespace stage
