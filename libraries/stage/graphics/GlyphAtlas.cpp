/*
 * Renders each pair of letter and style once and packs the results on shelves across one page.
 * `glyph` looks in the map first; on a miss `place` finds room, starting a new page when the
 * current one is full.
 */
#include "libraries/stage/graphics/GlyphAtlas.hpp"

namespace stage {

GlyphAtlas& GlyphAtlas::instance() {
    static GlyphAtlas atlas;
    return atlas;
}

Glyph GlyphAtlas::glyph(char32_t letter, const GlyphStyle& style) {
    if (const auto known = glyphs_.find({letter, style}); known != glyphs_.end()) {
        return known->second;
    }
    Font* font = Font::standard();
    const Glyph placed = font ? place(font->render(letter, style)) : Glyph{};
    // Comes after `place`, which may empty the map. Letters without ink are kept too, and so are
    // not rendered again.
    glyphs_.emplace(std::pair{letter, style}, placed);
    return placed;
}

Glyph GlyphAtlas::place(GlyphImage drawn) {
    const int width = drawn.image.width();
    const int height = drawn.image.height();
    if (width == 0 || width > PageSide || height > PageSide) {
        return {};
    }

    Shelf* shelf = page_ ? shelfFor(width, height) : nullptr;
    if (!shelf) {
        clear();
        page_ = Texture::createBlank(PageSide, PageSide);
        // Finds room on the empty page: the sides were checked above, and `PageSide` is a multiple
        // of the shelf step, so rounding up cannot exceed it.
        shelf = shelfFor(width, height);
    }
    const int left = std::exchange(shelf->used, shelf->used + width);
    page_->write(left, shelf->top, std::move(drawn.image));

    // Half of the clear border is left out, so that filtering never reaches a neighbour.
    const Rect source{Point{float(left), float(shelf->top)} + Middle, {width - 1.0f, height - 1.0f}};
    return {page_, source, drawn.offset + Middle};
}

/// Null when the page is full.
GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    constexpr int Step = 8;
    // Rounds up to a multiple of 8, so that heights 17 to 24 share shelves of 24.
    const int rounded = (height + Step - 1) / Step * Step;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == rounded && shelf.used + width <= PageSide) {
            return &shelf;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
    return top + rounded <= PageSide ? &shelves_.emplace_back(Shelf{top, rounded}) : nullptr;
}

} // namespace stage
