/*
 * Checks image decoding by a round trip through the PNG writer, with a JPEG from the resources,
 * and with damaged copies of both. The damage is placed by searching for markers in the encoded
 * bytes, so the offsets follow the file formats. A refusal must return nothing and log a single
 * line.
 */
#include "libraries/stage/graphics/Image.hpp"

#include <gmock/gmock.h>

#include "libraries/stage/files/Files.hpp"
#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string encoded(const Image& image) {
    const support::TempFolder folder;
    EXPECT_TRUE(image.savePng(folder.path("picture.png")));
    return folder.read("picture.png");
}

std::string shippedJpeg() {
    return Files{}.load("Resources-main/ipadhd/background-0.jpg").value();
}

TEST(Image, DecodesPngWithStraightAlphaAndJpegOpaque) {
    // The colour under zero alpha must survive too, which it could not if colours were multiplied
    // by alpha on the way.
    Image image{3, 2, Color::White};
    image.at(2, 0) = {200, 100, 50, 128};
    image.at(0, 1) = {1, 2, 3, 0};
    EXPECT_EQ(Image::decode(encoded(image), "png"), image);

    const auto photo = Image::decode(shippedJpeg() + "trailing bytes", "jpeg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->at(photo->width() - 1, photo->height() - 1).alpha, 255);
}

TEST(Image, RefusesBadBytesWithOneLine) {
    const std::string png = encoded({64, 64, Color::White});
    const std::string jpeg = shippedJpeg();
    // Chunk data starts right after the four letters of the chunk's type.
    const std::size_t pixelData = png.find("IDAT") + 4;
    // A JPEG frame starts with FFC0 if baseline or FFC2 if progressive. A marker that is not found
    // gives npos, the largest value, so min picks the one present.
    const std::size_t frameHeader = std::min(jpeg.find("\xFF\xC0"), jpeg.find("\xFF\xC2"));
    const auto patched = [](std::string bytes, std::size_t at) { return bytes.replace(at, 2, "\x7F\x7F"); };

    const std::pair<std::string, std::string> cases[] = {
        {"", "neither"},
        {"GIF89a", "neither"},
        {png.substr(0, 10), "end of data"},
        {png.substr(0, pixelData + 8), "end of data"},
        {encoded({Image::MaxSide + 1, 1}), "4097 pixels"},
        {patched(png, pixelData), "bad.bin"},
        {jpeg.substr(0, 5), "incomplete"},
        {jpeg.substr(0, jpeg.size() / 2), "incomplete"},
        {patched(jpeg, frameHeader + 5), "32639 pixels"},
    };
    support::LogRecorder log;
    for (const auto& [bytes, words] : cases) {
        EXPECT_FALSE(Image::decode(bytes, "bad.bin"));
        EXPECT_THAT(log.take(), ElementsAre(HasSubstr(words)));
    }
}

} // namespace
} // namespace stage
