/*
 * Converts the text of one attribute into a typed value, and ends the reading with a `SceneError`
 * where the text does not fit. The converters build on one another: `size` checks what `position`
 * gives, which splits the text with `words` and measures by `containerSize`, while `scale` leans
 * on `point` and that on `numbers`. Bad text ends in `reject`, mostly by way of `require`, whereas
 * a handler that the root does not know costs only a remark and gives null. A property is only
 * read here, but `spriteFrame` may load sheets and pictures through the shared caches.
 */
#include "libraries/stage/reader/Property.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/base/Value.hpp"
#include "libraries/stage/files/Files.hpp"
#include "libraries/stage/graphics/SpriteFrameCache.hpp"
#include "libraries/stage/graphics/TextStyle.hpp"
#include "libraries/stage/graphics/TextureCache.hpp"
#include "libraries/stage/reader/SceneReader.hpp"

namespace stage {
namespace {

/// The whole of `word` as a number.
template <class T, class... Base>
std::optional<T> parse(std::string_view word, Base... base) {
    // `from_chars` skips no blanks and takes no leading plus, so " 12" and "+12" give nothing.
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base...);
    // The end must be reached too, or "12px" would pass as 12.
    const bool whole = error == std::errc{} && end == word.data() + word.size();
    // For a float, `from_chars` also accepts "inf" and "nan", which are turned away here.
    return whole && std::isfinite(double(value)) ? std::optional{value} : std::nullopt;
}

/// "12", "50%", "50%+12" or "50%-12" of `whole`.
std::optional<float> parseLength(std::string_view word, float whole) {
    // For "50%-12" of 200, the percent is 50 and the rest is "-12", which gives 200 * 50 / 100 -
    // 12 = 88.
    const auto sign = word.find('%');
    if (sign == std::string_view::npos) {
        return parse<float>(word);
    }
    const auto percent = parse<float>(word.substr(0, sign));
    const auto rest = word.substr(sign + 1);
    std::optional<float> points;
    if (rest.empty()) {
        points = 0;
    } else if (rest[0] == '+' || rest[0] == '-') {
        // A minus stays for `parse` to read, but a plus has to go, since `from_chars` does not
        // take one. A rest without a sign, as in "50%12", leaves `points` empty and the whole
        // length fails.
        points = parse<float>(rest.substr(rest[0] == '+'));
    }
    return percent && points ? std::optional{whole * *percent / 100 + *points} : std::nullopt;
}

// The value may be taken without a second check, because `reject` throws and does not come back.
template <class T>
T require(const std::optional<T>& value, const Property& property, std::string_view expected) {
    if (!value) {
        property.reject(expected);
    }
    return *value;
}

// Compares exactly, so "Left" does not match "left".
std::optional<int> indexOf(std::string_view word, std::initializer_list<std::string_view> labels) {
    const auto found = std::ranges::find(labels, word);
    return found == labels.end() ? std::nullopt : std::optional{int(found - labels.begin())};
}

// Asks the root of the file through whichever resolver method is passed in. A root that is no
// `SelectorResolver` ends like one that does not know the selector: with a remark and null.
template <class Handler>
Handler resolve(const Property& property, std::string_view selector,
                Handler (SelectorResolver::*ask)(Object*, std::string_view)) {
    auto* resolver = dynamic_cast<SelectorResolver*>(&property.root);
    const Handler handler = resolver ? (resolver->*ask)(&property.root, selector) : nullptr;
    if (!handler) {
        property.remark("the root has no such handler");
    }
    return handler;
}

} // namespace

// The parent has had all its attributes applied before its children are built, so a size written
// in the file already counts here.
Size Property::containerSize() const {
    return parent ? parent->childArea() : reader.rootContainerSize();
}

// The words are views into the attribute's text and must not outlive it.
std::vector<std::string_view> Property::words() const {
    const std::string_view text = attribute.text;
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(' '); start != text.npos;) {
        const auto end = text.find(' ', start);
        // For the last word `end` is `npos`; `substr` then stops at the end of the text, and the
        // next search gives `npos`, which ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(' ', end);
    }
    return words;
}

void Property::reject(std::string_view expected) const {
    throw SceneError{attribute.place, fmt::format("{}={:?}: expected {}", attribute.name, attribute.text, expected)};
}

void Property::remark(std::string_view finding) const {
    logInfo("{}:{}: {}={:?}: {}", attribute.place.file, attribute.place.line, attribute.name, attribute.text, finding);
}

namespace kind {

std::string_view text(const Property& property) {
    return property.attribute.text;
}

// The index of "true" is 1, hence the comparison. "1" and "yes" are rejected.
bool check(const Property& property) {
    return require(indexOf(text(property), {"false", "true"}), property, "true or false") == 1;
}

int integer(const Property& property) {
    return require(parse<int>(text(property)), property, "a whole number");
}

// The narrow type does the range check: 256 overflows it, and an unsigned type takes no minus, so
// both are rejected.
std::uint8_t byte(const Property& property) {
    return require(parse<std::uint8_t>(text(property)), property, "a whole number from 0 to 255");
}

float number(const Property& property) {
    return require(parse<float>(text(property)), property, "a number");
}

// Blank text gives an empty list and no error, so a caller that needs a certain count has to check
// it, as `point` does.
std::vector<float> numbers(const Property& property) {
    std::vector<float> values;
    for (const auto word : property.words()) {
        values.push_back(require(parse<float>(word), property, "numbers"));
    }
    return values;
}

Color color(const Property& property) {
    const auto written = text(property);
    // Seven characters with all six after the # read as hexadecimal leave no room for short forms:
    // "#FF8000" gives 0xFF8000, while "#F80" is rejected.
    const bool shaped = written.size() == 7 && written[0] == '#';
    return Color::rgb(
        require(shaped ? parse<std::uint32_t>(written.substr(1), 16) : std::nullopt, property, "#RRGGBB"));
}

Point point(const Property& property) {
    const auto values = numbers(property);
    if (values.size() != 2) {
        property.reject("two numbers");
    }
    return {values[0], values[1]};
}

Point scale(const Property& property) {
    const auto values = numbers(property);
    // "2" gives (2, 2). Any other count goes to `point`, which parses the text again and rejects
    // all but two numbers.
    return values.size() == 1 ? Point{values[0], values[0]} : point(property);
}

Point position(const Property& property) {
    constexpr std::string_view Expected = "two lengths such as 12, 50% or 100%-8";
    const auto words = property.words();
    if (words.size() != 2) {
        property.reject(Expected);
    }
    // In a container of 480 by 320, "50% 100%-8" gives (240, 312).
    const Size whole = property.containerSize();
    return {require(parseLength(words[0], whole.width), property, Expected),
            require(parseLength(words[1], whole.height), property, Expected)};
}

Size size(const Property& property) {
    const Point extent = position(property);
    // The check comes after the percentages are worked out, as "50%-300" is negative in a width of
    // 480 but not in one of 600.
    if (extent.x < 0 || extent.y < 0) {
        property.reject("a size that is not negative");
    }
    return {extent.x, extent.y};
}

// The order of the attempts decides the type: "2" becomes an int, "2.0" a float, and "3000000000",
// too large for an int, a float as well. Empty text matches none of them and stays text.
Value custom(const Property& property) {
    const std::string& written = property.attribute.text;
    if (written == "true" || written == "false") {
        return written == "true";
    }
    if (const auto whole = parse<int>(written)) {
        return *whole;
    }
    const auto real = parse<float>(written);
    return real ? Value{*real} : Value{written};
}

int labelled(const Property& property, std::initializer_list<std::string_view> labels) {
    const auto index = parse<unsigned>(text(property));
    // With three labels "2" is taken as an index, but "3" falls through to the search by name and
    // is rejected there.
    if (index && *index < labels.size()) {
        return int(*index);
    }
    return require(indexOf(text(property), labels), property, fmt::format("one of {}", fmt::join(labels, ", ")));
}

// The index becomes the enumerator's value unchanged, so the labels here and in
// `verticalAlignment` must keep the order of their enumerators.
HorizontalAlignment horizontalAlignment(const Property& property) {
    return HorizontalAlignment{labelled(property, {"left", "center", "right"})};
}

VerticalAlignment verticalAlignment(const Property& property) {
    return VerticalAlignment{labelled(property, {"top", "center", "bottom"})};
}

PictureName pictureName(const Property& property) {
    const std::string& written = property.attribute.text;
    // Only the first colon separates: "ui.plist:ok.png" gives the sheet "ui.plist" and the file
    // "ok.png".
    const auto colon = written.find(':');
    return colon == written.npos ? PictureName{{}, written}
                                 : PictureName{written.substr(0, colon), written.substr(colon + 1)};
}

SpriteFrame* spriteFrame(const Property& property) {
    const auto [sheet, file] = pictureName(property);
    if (file.empty()) {
        return nullptr;
    }
    // The sheet has to be loaded before the search, so that its frames can be found. The search
    // uses the bare file name, and only the path of a loose picture gets the root path in front.
    property.reader.loadSheet(sheet);
    SpriteFrame* frame = SpriteFrameCache::instance().find(file);
    const std::string path = property.reader.rootPath() + file;
    // A named sheet rules out the loose picture, so a misspelt frame is reported even if a file of
    // that name exists.
    if (!frame && sheet.empty() && Files::instance().exists(path)) {
        frame = SpriteFrame::create(TextureCache::instance().load(path));
    }
    if (!frame) {
        property.reject("a sprite frame or a picture file");
    }
    return frame;
}

MenuHandler block(const Property& property) {
    return resolve(property, text(property), &SelectorResolver::resolveMenuSelector);
}

ControlBlock controlBlock(const Property& property) {
    auto words = property.words();
    if (words.size() == 1) {
        words.push_back("clicked");
    }
    // No words at all, or more than two, leave the event empty and so are rejected along with an
    // unknown event, before the root is asked for the handler.
    const auto event = words.size() == 2 ? indexOf(words[1], {"pressed", "clicked", "abandoned"}) : std::nullopt;
    const ControlEvent wanted{require(event, property, "a handler, and perhaps pressed, clicked or abandoned")};
    return {resolve(property, words[0], &SelectorResolver::resolveControlSelector), wanted};
}

} // namespace kind
} // namespace stage
