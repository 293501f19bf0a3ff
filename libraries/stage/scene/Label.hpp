#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "libraries/stage/graphics/GlyphAtlas.hpp"
#include "libraries/stage/graphics/TextLayout.hpp"
#include "libraries/stage/graphics/TextStyle.hpp"
#include "libraries/stage/scene/Node.hpp"

namespace stage {

/// Shows UTF-8 text. Anchored at its middle; its content size is that of its box, or else of its text.
/// The node's colour and opacity tint the letters, the outline and the shadow alike.
class Label : public Node {
public:
    static Label* create(std::string_view text = {}, float fontSize = TextFormat{}.fontSize);

    Label();

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    // Each changes one part of the style.
    void setFontName(std::string_view name) { style_.fontName = name; }
    void setFontSize(float size);
    void setBox(Size box);
    void setHorizontalAlignment(HorizontalAlignment alignment);
    void setVerticalAlignment(VerticalAlignment alignment);
    void setOverflow(Overflow overflow);
    void setTextColor(Color color) { style_.color = color; }
    void setOutline(const std::optional<TextOutline>& outline) { style_.outline = outline; }
    void setShadow(const std::optional<TextShadow>& shadow) { style_.shadow = shadow; }

    /// The lines as they are shown: how many, how large, and in which size after shrinking.
    const TextLayout& layout() const { return layout_; }

protected:
    void draw(DrawList& list, const Transform& world) override;

private:
    /// One coat of the letters: the shadow, the outline or the fill.
    struct Coat {
        GlyphStyle style;
        /// One for each letter of the layout; empty until the coat is drawn.
        std::vector<Glyph> glyphs;
    };

    template <class T>
    void reformat(T& part, const T& value);
    void layOut();
    void paint(DrawList& list, const Transform& world, Coat& coat, const GlyphStyle& style, Color color);

    std::string text_;
    std::u32string letters_;
    TextStyle style_;
    TextLayout layout_;
    Coat shadow_;
    Coat outline_;
    Coat fill_;
};

} // namespace stage
