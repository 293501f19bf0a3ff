#include "libraries/stage/graphics/Image.hpp"

#include <algorithm>
#include <cstdint>

#include <SDL_image.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/Surface.hpp"

namespace stage {
namespace {

/// What must be known before decoding. The decoder allocates whatever a header asks for, and accepts half a JPEG.
struct Outline {
    std::uint32_t longestSide = 0;
    bool complete = false;
};

/// Bytes past the end count as zero.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t i = offset; i < offset + length; ++i) {
        number = number << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0);
    }
    return number;
}

Outline pngOutline(std::string_view bytes) {
    const bool headerFirst = bytes.find("IHDR") == 12;
    return {std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)),
            headerFirst && bytes.rfind("IEND") != std::string_view::npos};
}

/// Walks the segments up to the first scan, which skips any thumbnail with its own size and end marker.
Outline jpegOutline(std::string_view bytes) {
    constexpr std::uint32_t Filler = 0xFFFF;
    constexpr std::uint32_t StartOfScan = 0xFFDA;
    const auto startsFrame = [](std::uint32_t marker) {
        return (marker & 0xFFF0) == 0xFFC0 && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
    };

    Outline outline;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF;) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker == StartOfScan) {
            outline.complete = outline.longestSide > 0 && bytes.find("\xFF\xD9", at) != std::string_view::npos;
            break;
        }
        if (startsFrame(marker)) {
            outline.longestSide =
                std::max({outline.longestSide, bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2)});
        }
        at += marker == Filler ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return outline;
}

} // namespace

Image::Image(int width, int height, Color fill)
    : width_{width}, height_{height}, pixels_(std::size_t(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    const auto refuse = [name](std::string_view reason) {
        logError("Cannot decode the picture {}: {}", name, reason);
        return std::nullopt;
    };

    const bool png = bytes.starts_with("\x89PNG\r\n\x1A\n");
    if (!png && !bytes.starts_with("\xFF\xD8\xFF")) {
        return refuse("it is neither a PNG nor a JPEG");
    }
    const Outline outline = png ? pngOutline(bytes) : jpegOutline(bytes);
    if (!outline.complete) {
        return refuse("it is incomplete");
    }
    if (outline.longestSide > MaxSide) {
        return refuse(fmt::format("a side of {} pixels is more than {}", outline.longestSide, MaxSide));
    }

    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const Surface surface{IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE)};
    auto image = surface ? imageOf(*surface) : std::nullopt;
    if (!image) {
        return refuse(SDL_GetError());
    }
    return image;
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
