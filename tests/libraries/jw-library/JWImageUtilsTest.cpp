/*
 * Takes pictures of a screen with a known pattern and downloads pictures from a local server, then
 * checks sizes, colours and the texture cache. The red quarter at the bottom left shows at once
 * whether a capture is flipped, shifted or scaled wrongly. Captures in pixels arrive through a
 * callback after a later frame, captures in points are returned directly, and downloads answer
 * once the HTTP replies have been awaited.
 */
#include "libraries/jw-library/JWImageUtils.hpp"

#include "libraries/stage/graphics/TextureCache.hpp"
#include "libraries/stage/scene/ColorLayer.hpp"
#include "libraries/stage/scene/Sprite.hpp"
#include "tests/support/HttpServer.hpp"
#include "tests/support/StageTest.hpp"

namespace jw {
namespace {

using stage::Color;
using stage::Image;
using support::looksLike;
using testing::SizeIs;

constexpr Color Red = Color::rgb(0xFF0000);
constexpr Color Blue = Color::rgb(0x0000FF);

/// The screen is blue, with a red quarter at the bottom left.
class ImageUtilsTest : public support::StageTest {
protected:
    ImageUtilsTest() : StageTest{support::NarrowWindow} {
        add(stage::ColorLayer::create(Blue));
        add(stage::ColorLayer::create(Red, {240, 160}));
    }

    // Rows count from the top, so the red quarter starts at half the height. The three pixels
    // around the centre fix both of its edges to the pixel.
    static void expectScreen(const Image& image, int width, int height) {
        ASSERT_EQ(std::pair(image.width(), image.height()), std::pair(width, height));
        EXPECT_THAT(image.at(width / 2 - 1, height / 2), looksLike(Red));
        EXPECT_THAT(image.at(width / 2, height / 2), looksLike(Blue));
        EXPECT_THAT(image.at(width / 2 - 1, height / 2 - 1), looksLike(Blue));
    }

    /// What `downloadImage` called back with, each time it did.
    std::vector<stage::Texture*> download(const std::string& path) {
        std::vector<stage::Texture*> answers;
        downloadImage(server.url(path), [&](stage::Texture* texture) { answers.push_back(texture); });
        // The callback writes into a local list, so the replies must be in before this function
        // returns.
        support::awaitHttpReplies();
        return answers;
    }

    std::string png() {
        Image{3, 2, Red}.savePng(writableFolder().path("red.png"));
        return writableFolder().read("red.png");
    }

    support::HttpServer server;
};

// Two requests before the same frame give one picture: the total grows from 1 to 2 over the
// rounds, not by two each time. The request itself must wake an idle director, as nothing in the
// scene moves.
TEST_F(ImageUtilsTest, CapturesOneFrameAtATimeInPixelsEvenIfNothingMoves) {
    step();
    std::vector<Image> images;
    const auto keep = [&](Image& image) { images.push_back(image); };
    for (const std::size_t expected : {1, 2}) {
        captureScreenInPixels(keep);
        captureScreenInPixels(keep);
        while (director().idleTime() == 0) {
            step();
        }
        ASSERT_THAT(images, SizeIs(expected));
        expectScreen(images.back(), 1080, 720);
    }
}

TEST_F(ImageUtilsTest, CapturesInPointsAndBlurs) {
    stage::setContentScale(2);
    // A quarter of the size at content scale 2 is half of the 480 by 320 window.
    expectScreen(captureScreenInPoints(0.25f), 240, 160);

    stage::Sprite* blurred = add(captureBlurredScreenInPoints(1, 10, 1));
    EXPECT_EQ(blurred->contentSize(), director().windowSize());
    blurred->setNormalizedPosition(stage::Middle);
    // The colours meet at x = 240. Fifteen points away the red is still pure, while five points
    // away some blue has come in.
    EXPECT_THAT(pixel({225, 80}), looksLike(Red));
    EXPECT_THAT(pixel({235, 80}), looksLike(Color::rgb(0xDA0024), 8));
}

TEST_F(ImageUtilsTest, DownloadsAPictureOnce) {
    server.reply("/red", {.body = png()});
    const auto first = download("/red");
    ASSERT_THAT(first, testing::ElementsAre(testing::NotNull()));
    EXPECT_EQ(first[0]->pixelSize(), (stage::Size{3, 2}));
    // The same texture again, and the server has seen a single request, so the second answer came
    // from the cache.
    EXPECT_EQ(download("/red"), first);
    EXPECT_THAT(server.requests(), SizeIs(1));
}

// The 404 reply carries a valid picture, so the status alone must be enough to refuse it. Two
// bytes are too few to tell a format, and the first 40 bytes of a PNG hold its signature and
// header but no complete picture. Each path must answer exactly once, with null.
TEST_F(ImageUtilsTest, AFailedDownloadGivesNullAndCachesNothing) {
    using Reply = support::HttpServer::Reply;
    const std::pair<std::string, Reply> cases[] = {
        {"/missing", {.status = 404, .body = png()}},
        {"/cut-off", {.body = png(), .manner = Reply::Manner::CutOff}},
        {"/short", {.body = "GI"}},
        {"/gif", {.body = "GIF89a"}},
        {"/damaged", {.body = png().substr(0, 40)}},
    };
    for (const auto& [path, reply] : cases) {
        server.reply(path, reply);
        EXPECT_THAT(download(path), testing::ElementsAre(nullptr)) << path;
        EXPECT_EQ(stage::TextureCache::instance().find(server.url(path)), nullptr) << path;
    }
    EXPECT_THAT(takeProblems(), testing::Contains(testing::HasSubstr("/damaged")));
}

} // namespace
} // namespace jw
