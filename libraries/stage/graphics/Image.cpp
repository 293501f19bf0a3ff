/*
 * Decodes PNG and JPEG bytes into RGBA pixels, and writes images as PNG. The first bytes, not the
 * file's name, choose the decoder: libpng itself, or SDL_image once the JPEG's segments have been
 * walked. Both paths check the sides before they allocate pixels, and a refusal logs its reason
 * and gives nothing.
 */
#include "libraries/stage/graphics/Image.hpp"

#include <algorithm>
#include <cstdint>

#include <SDL_image.h>
#include <png.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/Surface.hpp"

namespace stage {
namespace {

// Returns `nullopt_t`, which converts to an empty optional, so that a decoder can log and give up
// in one statement.
std::nullopt_t refuse(std::string_view name, std::string_view reason) {
    logError("Cannot decode the picture {}: {}", name, reason);
    return std::nullopt;
}

std::nullopt_t refuseSize(std::string_view name, std::uint32_t side) {
    return refuse(name, fmt::format("a side of {} pixels is more than {}", side, Image::MaxSide));
}

/// Without SDL in between: it would hold a second copy of a sheet, and let the decoder write to standard error.
std::optional<Image> decodePng(std::string_view bytes, std::string_view name) {
    png_image png{.version = PNG_IMAGE_VERSION};
    // Frees what libpng holds on every way out, the refusals included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> release{&png, png_image_free};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return refuse(name, png.message);
    }
    if (const std::uint32_t side = std::max(png.width, png.height); side > Image::MaxSide) {
        return refuseSize(name, side);
    }

    Image image{int(png.width), int(png.height)};
    png.format = PNG_FORMAT_RGBA;
    // Without this flag libpng takes 16-bit samples that state no gamma for linear light, and the
    // picture would come out too bright.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    if (!png_image_finish_read(&png, nullptr, image.pixels().data(), 0, nullptr)) {
        return refuse(name, png.message);
    }
    return image;
}

/// The longer side of a JPEG, or nothing when it is cut short. SDL would allocate whatever the header asks for, and
/// accept half a picture. Walking the segments skips any thumbnail, which has its own size and its own end.
std::optional<std::uint32_t> surveyJpeg(std::string_view bytes) {
    constexpr std::uint32_t Filler = 0xFFFF;
    constexpr std::uint32_t StartOfScan = 0xFFDA;
    constexpr std::string_view EndOfImage = "\xFF\xD9";
    // Reads two bytes, the higher first. Past the end it gives 0, which is no marker and so ends
    // the walk below.
    const auto word = [bytes](std::size_t at) -> std::uint32_t {
        return at + 1 < bytes.size() ? std::uint8_t(bytes[at]) << 8 | std::uint8_t(bytes[at + 1]) : 0;
    };
    // Frame headers are 0xFFC0 to 0xFFCF, but for three markers in that range which carry no size.
    const auto startsFrame = [](std::uint32_t marker) {
        return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
    };

    std::uint32_t side = 0;
    // Skips the two bytes that open every JPEG.
    std::size_t at = 2;
    // A segment's length counts its own two bytes but not the marker: FF E0 00 10 at 2 leads to 2
    // + 2 + 16 = 20. A filler byte is passed singly, as the next 0xFF may begin the marker. Every
    // step moves forward, even when a length is 0.
    for (; word(at) > 0xFF00 && word(at) != StartOfScan; at += word(at) == Filler ? 1 : 2 + word(at + 2)) {
        if (startsFrame(word(at))) {
            // After the marker come the length (2 bytes) and the precision (1), then height and
            // width.
            side = std::max({side, word(at + 5), word(at + 7)});
        }
    }
    const bool complete = side > 0 && word(at) == StartOfScan && bytes.find(EndOfImage, at) != bytes.npos;
    return complete ? std::optional{side} : std::nullopt;
}

std::optional<Image> decodeJpeg(std::string_view bytes, std::string_view name) {
    const auto side = surveyJpeg(bytes);
    if (!side) {
        return refuse(name, "it is incomplete");
    }
    if (*side > Image::MaxSide) {
        return refuseSize(name, *side);
    }

    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_JPG);
    const Surface surface{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE)};
    auto image = surface ? imageOf(*surface) : std::nullopt;
    if (!image) {
        return refuse(name, SDL_GetError());
    }
    return image;
}

} // namespace

// Widens before multiplying, so that the product is not computed in `int`.
Image::Image(int width, int height, Color fill)
    : width_{width}, height_{height}, pixels_(std::size_t(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    if (bytes.starts_with("\x89PNG")) {
        return decodePng(bytes, name);
    }
    if (bytes.starts_with("\xFF\xD8\xFF")) {
        return decodeJpeg(bytes, name);
    }
    return refuse(name, "it is neither a PNG nor a JPEG");
}

std::optional<Image> Image::load(std::string_view file) {
    const auto bytes = Files::instance().load(file);
    return bytes ? decode(*bytes, file) : std::nullopt;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        logError("Cannot write the picture {}: {}", path, SDL_GetError());
        return false;
    }
    return true;
}

} // namespace stage
