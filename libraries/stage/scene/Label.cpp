/*
 * Decodes and lays out text as soon as the text or its format changes, but fetches glyphs only in
 * drawing, when the scale on the screen is known. Shadow, outline and fill are separate coats,
 * painted in that order so that the later cover the earlier. Each coat keeps its glyphs until its
 * glyph style changes or `layOut` empties it. Colours are applied on each draw and need neither a
 * new layout nor new glyphs.
 */
#include "libraries/stage/scene/Label.hpp"

#include <algorithm>
#include <cmath>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Utf8.hpp"
#include "libraries/stage/graphics/DrawList.hpp"

namespace stage {
namespace {

/// The size in which to render letters that are shown `shown` pixels large.
///
/// Small ones are rendered twice as large: filtered down, they are sharp wherever they fall between pixels. Sizes come
/// in four steps to the octave, so that a label that grows renders its letters only a few times.
int renderedSize(float shown) {
    constexpr float Least = 8;
    constexpr float Ample = 72;
    constexpr float Most = 256;
    constexpr float Step = 1.19f;
    const float wanted = std::max(std::min(2 * shown, Ample), std::min(Step * shown, Most));
    // Rounding down to a quarter of an octave loses a factor of up to about 1.19, for which `Step`
    // makes up: 100 pixels want 119 and get 108, still no less than shown. 20 pixels want 40 and
    // get 38.
    const float octaves = std::floor(4 * std::log2(std::max(Least, wanted))) / 4;
    return int(std::round(std::exp2(octaves)));
}

} // namespace

Label* Label::create(std::string_view text, float fontSize) {
    auto* label = make<Label>();
    label->setFontSize(fontSize);
    label->setText(text);
    return label;
}

Label::Label() {
    setAnchor(Middle);
}

void Label::setText(std::string_view text) {
    if (text == text_) {
        return;
    }
    text_ = text;
    letters_ = decodeUtf8(text_);
    // Encoding the letters again shows whether decoding had to change anything. The text is only
    // reported, and the decoded letters are used all the same.
    if (encodeUtf8(letters_) != text_) {
        logError("A text is not valid UTF-8: {}", encodeUtf8(letters_));
    }
    // Texts from a server may have tabs and carriage returns, for which the font has only an empty box.
    std::ranges::replace(letters_, U'\t', U' ');
    // Has to follow the replacement of tabs, which are control characters too and would vanish
    // here. `text_` keeps them all, so the comparison with the next text stays exact.
    std::erase_if(letters_, [](char32_t letter) { return letter < U' ' && letter != U'\n'; });
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    style_ = style;
    layOut();
}

template <class T>
void Label::reformat(T& part, const T& value) {
    // Stores the value in any case, but lays out only when it differs from the old one.
    if (std::exchange(part, value) != value) {
        layOut();
    }
}

void Label::setFontSize(float size) {
    reformat(style_.format.fontSize, size);
}

void Label::setBox(Size box) {
    reformat(style_.format.box, box);
}

void Label::setHorizontalAlignment(HorizontalAlignment alignment) {
    reformat(style_.format.horizontal, alignment);
}

void Label::setVerticalAlignment(VerticalAlignment alignment) {
    reformat(style_.format.vertical, alignment);
}

void Label::setOverflow(Overflow overflow) {
    reformat(style_.format.overflow, overflow);
}

void Label::layOut() {
    Font* font = letters_.empty() ? nullptr : Font::standard();
    // Without letters or a font the layout is empty, yet still as large as the box.
    layout_ = font ? TextLayout::of(letters_, style_.format, *font) : TextLayout{.size = style_.format.box};
    for (Coat* coat : {&shadow_, &outline_, &fill_}) {
        // Glyphs belong to letters by position, so those of the old layout must not survive. An
        // empty coat is filled again by `paint`.
        coat->glyphs.clear();
    }
    setContentSize(layout_.size);
}

void Label::draw(DrawList& list, const Transform& world) {
    const Color tint = displayedColor();
    if (layout_.letters.empty() || tint.alpha == 0) {
        return;
    }

    // The longer axis counts, so that a label stretched in one direction is rendered finely enough
    // for it.
    const float scale = std::max(world.xAxis.length(), world.yAxis.length()) * list.pixelsPerPoint();
    const int size = renderedSize(layout_.fontSize * scale);
    const auto pixels = [&](float points) {
        // Turns points into pixels of the rendered letter, at most half its size and at least one
        // pixel: a width of 2 at font size 20, rendered at 38, gives 3.8 and so 4.
        return points > 0 ? std::max(int(std::round(std::min(points / layout_.fontSize, 0.5f) * float(size))), 1) : 0;
    };
    const auto& outline = style_.outline;
    const int spread = outline ? pixels(outline->width) : 0;

    if (const auto& shadow = style_.shadow) {
        // The shadow gets the outline's spread as well, so that it falls from the outlined letter.
        paint(list, world * Transform::of(shadow->offset), shadow_, {size, spread, pixels(shadow->blur)},
              shadow->color * tint);
    }
    if (spread > 0) {
        paint(list, world, outline_, {size, spread}, outline->color * tint);
    }
    paint(list, world, fill_, {size}, style_.color * tint);
}

void Label::paint(DrawList& list, const Transform& world, Coat& coat, const GlyphStyle& style, Color color) {
    if (coat.glyphs.empty() || coat.style != style) {
        coat.style = style;
        coat.glyphs.clear();
        for (const TextLayout::Letter& letter : layout_.letters) {
            coat.glyphs.push_back(GlyphAtlas::instance().glyph(letter.code, style));
        }
    }

    // Brings the rendered size back to the laid-out one: at font size 20, rendered at 38, a pixel
    // is 20/38 of a point.
    const float pointsPerPixel = layout_.fontSize / float(style.size);
    const Texture* page = nullptr;
    auto letter = layout_.letters.begin();
    for (const Glyph& glyph : coat.glyphs) {
        // The pen moves on even for a glyph without a page, or the letters after it would land in
        // the wrong places.
        const Point pen = letter++->pen;
        if (!glyph.page) {
            continue;
        }
        if (std::exchange(page, glyph.page) != glyph.page) {
            list.use({glyph.page});
        }
        const Rect rect{pen + glyph.offset * pointsPerPixel, glyph.source.size * pointsPerPixel};
        list.add(Quad::of(world, rect, color, glyph.source));
    }
}

} // namespace stage
