#include "libraries/stage/graphics/Font.hpp"

#include <algorithm>
#include <optional>

#include <SDL_ttf.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Utf8.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/Surface.hpp"

namespace stage {
namespace {

constexpr std::string_view StandardFile = "Resources-main/fonts/RobotoCondensed-Bold.ttf";

/// SDL measures in whole pixels; at this size they are fine enough.
constexpr int MeasuringSize = 2048;

/// Empty until the font is asked for; then null if it could not be read.
std::optional<std::unique_ptr<Font>> standardFont;

/// The least box that holds all that is not clear, in pixels from the top left.
struct Ink {
    int left;
    int top;
    int right = 0;
    int bottom = 0;

    explicit Ink(const Image& image) : left{image.width()}, top{image.height()} {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.at(x, y).alpha > 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = y + 1;
                }
            }
        }
    }

    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

Image draw(TTF_Font* face, char32_t letter, int spread) {
    TTF_SetFontOutline(face, spread);
    const Surface surface{TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255})};
    return (surface ? imageOf(*surface) : std::nullopt).value_or(Image{});
}

/// Lays the ink of `source` over the middle of `canvas`.
void stamp(Image& canvas, const Image& source) {
    const Ink ink{source};
    const int left = (canvas.width() - ink.width()) / 2;
    const int top = (canvas.height() - ink.height()) / 2;
    for (int y = std::max(top, 1); y < std::min(top + ink.height(), canvas.height() - 1); ++y) {
        for (int x = std::max(left, 1); x < std::min(left + ink.width(), canvas.width() - 1); ++x) {
            std::uint8_t& alpha = canvas.at(x, y).alpha;
            alpha = std::min(alpha + source.at(ink.left + x - left, ink.top + y - top).alpha, 255);
        }
    }
}

/// Averages the alpha along each row, and turns the rows into columns: twice blurs both ways.
Image blurredAndTurned(const Image& image, int radius) {
    Image turned{image.height(), image.width(), Color::White};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            int sum = 0;
            for (int near = std::max(x - radius, 0); near <= std::min(x + radius, image.width() - 1); ++near) {
                sum += image.at(near, y).alpha;
            }
            turned.at(y, x).alpha = sum / (2 * radius + 1);
        }
    }
    return turned;
}

} // namespace

struct Font::Faces {
    explicit Faces(std::string file) : bytes{std::move(file)} {
        TTF_Init();
        measuring = open(MeasuringSize);
        drawing = open(16);
    }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        TTF_CloseFont(measuring);
        TTF_CloseFont(drawing);
        TTF_Quit();
    }

    TTF_Font* open(int size) const {
        TTF_Font* face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), SDL_TRUE, size);
        if (face) {
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
        }
        return face;
    }

    /// Between two bars, which kern with nothing and keep overhanging ink out of the measure.
    int width(std::u32string_view text) const {
        int pixels = 0;
        TTF_SizeUTF8(measuring, ('|' + encodeUtf8(text) + '|').c_str(), &pixels, nullptr);
        return pixels;
    }

    std::string bytes;
    TTF_Font* measuring;
    TTF_Font* drawing;
};

std::unique_ptr<Font> Font::load(std::string_view file) {
    auto bytes = Files::instance().load(file);
    if (!bytes) {
        return nullptr;
    }
    auto faces = std::make_unique<Faces>(std::move(*bytes));
    // A file that is cut short may still open, and then has no letters.
    if (!faces->measuring || !faces->drawing || Ink{draw(faces->drawing, U'H', 0)}.width() <= 0) {
        logError("Cannot read the font {}: it is damaged or no font at all", file);
        return nullptr;
    }
    return std::unique_ptr<Font>{new Font{std::move(faces)}};
}

Font* Font::standard() {
    if (!standardFont) {
        standardFont = load(StandardFile);
    }
    return standardFont->get();
}

void Font::closeStandard() {
    standardFont.reset();
}

Font::Font(std::unique_ptr<Faces> faces) : faces_{std::move(faces)} {
    int capitalHeight = 0;
    TTF_GlyphMetrics32(faces_->measuring, U'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    baseline_ = (LineHeight + float(capitalHeight) / MeasuringSize) / 2;
}

Font::~Font() = default;

float Font::advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = advances_.try_emplace({letter, next});
    if (isNew) {
        // The non-joiner forbids ligatures, since we draw letter by letter, but lets the pair be kerned.
        const std::u32string rest = next ? std::u32string{U'\u200C', next} : U"";
        entry->second = float(faces_->width(letter + rest) - faces_->width(rest)) / MeasuringSize;
    }
    return entry->second;
}

GlyphImage Font::render(char32_t letter, const GlyphStyle& style) {
    TTF_Font* face = faces_->drawing;
    TTF_SetFontSize(face, style.size);
    const Image shape = draw(face, letter, 0);
    const Ink ink{shape};
    if (ink.width() <= 0) {
        return {};
    }

    // SDL moves the pen when ink sticks out to the left of it or, as stacked accents do, above the ascent.
    int leftmost = 0;
    int topmost = 0;
    TTF_GlyphMetrics32(face, letter, &leftmost, nullptr, nullptr, &topmost, nullptr);
    const int penX = std::max(-leftmost, 0);
    const int penY = std::max(topmost, TTF_FontAscent(face));

    const int margin = style.spread + style.blur + 1;
    Image image{ink.width() + 2 * margin, ink.height() + 2 * margin, Color::White.withAlpha(0)};
    stamp(image, shape);
    if (style.spread > 0) {
        stamp(image, draw(face, letter, style.spread));
    }
    if (style.blur > 0) {
        image = blurredAndTurned(blurredAndTurned(image, style.blur), style.blur);
    }
    return {std::move(image), {float(ink.left - margin - penX), float(penY - ink.bottom - margin)}};
}

} // namespace stage
