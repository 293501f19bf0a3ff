#include "libraries/stage/graphics/TextLayout.hpp"

#include <algorithm>
#include <limits>

#include "libraries/stage/graphics/Font.hpp"

namespace stage {
namespace {

constexpr float Unbounded = std::numeric_limits<float>::infinity();
/// So that a text fits a box of exactly its own measure, whatever the rounding.
constexpr float Slack = 0.001f;

/// A text in lines, measured in multiples of the font size.
struct Paragraph {
    struct Line {
        std::u32string_view text;
        float width;
    };

    std::vector<Line> lines;
    Size size;
    bool breaksWord = false;
};

char32_t letterAt(std::u32string_view text, std::size_t index) {
    return index < text.size() ? text[index] : 0;
}

float widthOf(std::u32string_view text, Font& font) {
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        width += font.advance(text[i], letterAt(text, i + 1));
    }
    return width;
}

/// How many letters fit into `width`. At least one, or no line would ever end. Spaces always fit.
std::size_t fittingLength(std::u32string_view text, float width, Font& font) {
    float pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && text[i] != U' ' && pen + font.advance(text[i], 0) > width + Slack) {
            return i;
        }
        pen += font.advance(text[i], letterAt(text, i + 1));
    }
    return text.size();
}

/// Adds the lines of a text that has no line feed.
void addWrapped(Paragraph& paragraph, std::u32string_view rest, float width, Font& font) {
    do {
        std::u32string_view line = rest.substr(0, fittingLength(rest, width, font));
        if (line.size() == rest.size()) {
            rest = {};
        } else if (const auto space = line.rfind(U' '); space != line.npos && line.find_first_not_of(U' ') < space) {
            rest.remove_prefix(space + 1);
            line = line.substr(0, line.find_last_not_of(U' ', space) + 1);
        } else {
            rest.remove_prefix(line.size());
            paragraph.breaksWord = true;
        }
        paragraph.lines.push_back({line, widthOf(line, font)});
        paragraph.size.width = std::max(paragraph.size.width, paragraph.lines.back().width);
        paragraph.size.height += Font::LineHeight;
    } while (!rest.empty());
}

Paragraph wrap(std::u32string_view text, float width, Font& font) {
    Paragraph paragraph;
    for (std::size_t start = 0; !text.empty() && start <= text.size();) {
        const std::size_t end = std::min(text.find(U'\n', start), text.size());
        addWrapped(paragraph, text.substr(start, end - start), width, font);
        start = end + 1;
    }
    return paragraph;
}

/// The part of the spare room that comes before the text: none, half or all.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return float(alignment) / 2;
}

} // namespace

TextLayout TextLayout::of(std::u32string_view text, const TextFormat& format, Font& font) {
    constexpr float LeastFontSize = 1;
    constexpr float ShrinkStep = 0.97f;

    const Size box = format.box;
    const Size room{box.width > 0 ? box.width : Unbounded, box.height > 0 ? box.height : Unbounded};
    float fontSize = std::max(LeastFontSize, format.fontSize);
    Paragraph paragraph = wrap(text, room.width / fontSize, font);
    const auto overflows = [&] {
        // Lines that were squeezed until they just fit would touch the rim of their button.
        const float margin = fontSize < format.fontSize && paragraph.lines.size() > 1 ? Font::LineHeight / 2 : 0;
        return paragraph.breaksWord || (paragraph.size.height + margin) * fontSize > room.height + Slack;
    };
    while (format.overflow == Overflow::Shrink && fontSize > LeastFontSize && overflows()) {
        fontSize *= ShrinkStep;
        paragraph = wrap(text, room.width / fontSize, font);
    }

    TextLayout layout{.lineCount = int(paragraph.lines.size()), .fontSize = fontSize};
    layout.textSize = paragraph.size * fontSize;
    layout.size = {box.width > 0 ? box.width : layout.textSize.width,
                   box.height > 0 ? box.height : layout.textSize.height};

    const float above = (layout.size.height - layout.textSize.height) * shareBefore(format.vertical);
    Point pen{0, layout.size.height - above - font.baseline() * fontSize};
    for (const auto& [line, width] : paragraph.lines) {
        pen.x = (layout.size.width - width * fontSize) * shareBefore(format.horizontal);
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != U' ') {
                layout.letters.push_back({line[i], pen});
            }
            pen.x += font.advance(line[i], letterAt(line, i + 1)) * fontSize;
        }
        pen.y -= Font::LineHeight * fontSize;
    }
    return layout;
}

} // namespace stage
