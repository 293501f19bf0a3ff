/*
 * Parses an XML property list into a `ValueMap`. `readPropertyList` loads the text, `parse` has
 * pugixml build a tree, and the `read...` helpers descend through it by calling one another. A
 * fault at any depth is thrown as `Malformed` and caught in `readPropertyList`, so a caller gets
 * the complete dictionary or nothing.
 */
#include "libraries/stage/files/PropertyList.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <pugixml.hpp>

#include "libraries/stage/base/Log.hpp"
#include "libraries/stage/files/Files.hpp"

namespace stage {
namespace {

/// Deeper nesting is refused before it can exhaust the stack.
constexpr int DeepestNesting = 64;

/// Leaves the recursion at the first fault.
struct Malformed {
    // Counted in bytes from the start of the text; the handler turns it into a line number.
    std::ptrdiff_t offset;
    std::string problem;
};

void require(bool condition, pugi::xml_node where, std::string_view problem) {
    if (!condition) {
        throw Malformed{where.offset_debug(), std::string{problem}};
    }
}

/// `node`, or the first sibling after it that is more than white space.
pugi::xml_node skipBlanks(pugi::xml_node node) {
    // The parser is told to keep white space, so the indentation between elements arrives as text
    // nodes and has to be stepped over. Other stray text is not skipped and fails as an unexpected
    // node.
    const auto isBlank = [](std::string_view text) { return text.find_first_not_of(" \t\r\n") == text.npos; };
    while (node.type() == pugi::node_pcdata && isBlank(node.value())) {
        node = node.next_sibling();
    }
    return node;
}

/// Comments and CDATA sections cut a text into pieces.
std::string textOf(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node piece : element) {
        // Pieces are joined without a gap: `a<!-- x -->b` reads as "ab".
        require(piece.type() != pugi::node_element, piece, "an element inside a text");
        text += piece.value();
    }
    return text;
}

template <class Number>
Number readNumber(pugi::xml_node element) {
    const std::string text = textOf(element);
    const char* end = text.data() + text.size();
    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text has to be the number, so "5 ", "+5" and an empty element are refused, as is
    // 3000000000 for an `int`. `from_chars` accepts "inf" and "nan" for a double; `isfinite` turns
    // them away.
    require(error == std::errc{} && stop == end && std::isfinite(number), element, "not a number that fits");
    return number;
}

Value readValue(pugi::xml_node element, int depth);

ValueMap readDictionary(pugi::xml_node dictionary, int depth) {
    ValueMap entries;
    for (pugi::xml_node key = skipBlanks(dictionary.first_child()); key;) {
        const pugi::xml_node value = skipBlanks(key.next_sibling());
        // Also catches a last key without a value, since `value` is then a null node.
        require(key.name() == std::string_view{"key"} && value, key, "expected a key and its value");
        // When a key is repeated, its last value wins.
        entries.insert_or_assign(textOf(key), readValue(value, depth + 1));
        key = skipBlanks(value.next_sibling());
    }
    return entries;
}

ValueVector readArray(pugi::xml_node array, int depth) {
    ValueVector elements;
    for (auto element = skipBlanks(array.first_child()); element; element = skipBlanks(element.next_sibling())) {
        elements.push_back(readValue(element, depth + 1));
    }
    return elements;
}

Value readValue(pugi::xml_node element, int depth) {
    // Entries of the root dictionary are at depth 1, and plain values count like containers: one
    // at depth 64 is read, one at 65 is refused.
    require(depth <= DeepestNesting, element, "nested too deeply");
    const std::string_view kind = element.name();
    if (kind == "dict") {
        return readDictionary(element, depth);
    }
    if (kind == "array") {
        return readArray(element, depth);
    }
    if (kind == "string") {
        return textOf(element);
    }
    if (kind == "integer") {
        return readNumber<int>(element);
    }
    if (kind == "real") {
        return readNumber<double>(element);
    }
    // Stray text ends up here too, because a text node has an empty name.
    require(kind == "true" || kind == "false", element, "expected a value");
    return kind == "true";
}

ValueMap parse(std::string_view text) {
    pugi::xml_document document;
    // A text may be a single space.
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw Malformed{result.offset, result.description()};
    }
    // `child` on a null node gives a null node, so the one check below covers a missing `plist` as
    // well as a missing `dict`.
    const pugi::xml_node root = document.child("plist").child("dict");
    require(root, document.document_element(), "expected a plist that holds a dict");
    return readDictionary(root, 0);
}

} // namespace

std::optional<ValueMap> readPropertyList(std::string_view name) {
    const auto text = Files::instance().load(name);
    if (!text) {
        return std::nullopt;
    }
    try {
        return parse(*text);
    } catch (const Malformed& fault) {
        // pugixml gives -1 for a node it cannot place. The cast makes that the largest size,
        // `substr` cuts it to the whole text, and the last line is named.
        const auto before = std::string_view{*text}.substr(0, static_cast<std::size_t>(fault.offset));
        logError("{}:{}: {}", name, 1 + std::ranges::count(before, '\n'), fault.problem);
        return std::nullopt;
    }
}

} // namespace stage
