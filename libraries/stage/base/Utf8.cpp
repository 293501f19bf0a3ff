/*
 * Converts between UTF-8 and code points one letter at a time; `encodedLength` serves both
 * directions, sizing the output of one and exposing overlong input in the other.
 */
#include "libraries/stage/base/Utf8.hpp"

#include <bit>
#include <cstdint>
#include <optional>

namespace stage {
namespace {

std::size_t encodedLength(char32_t letter) {
    return letter < 0x80 ? 1 : letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
}

/// Nothing for a stray, cut or overlong sequence, a surrogate, or a number beyond Unicode.
std::optional<char32_t> firstLetter(std::string_view text) {
    const auto lead = std::uint8_t(text.front());
    const std::size_t length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4 || length > text.size()) {
        return std::nullopt;
    }
    // The shift binds first and leaves the payload bits of the lead: for E2 82 AC the mask is
    // 0x0F, the letter starts as 2 and grows to 0x82, then 0x20AC.
    char32_t letter = lead & 0x7F >> length;
    for (const char byte : text.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        letter = letter << 6 | (byte & 0x3F);
    }
    const bool exists = letter < 0xD800 || (0xDFFF < letter && letter <= 0x10FFFF);
    // C0 80 fails here: it decodes to 0, which needs one byte, not two.
    return exists && encodedLength(letter) == length ? std::optional{letter} : std::nullopt;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    while (!text.empty()) {
        const auto letter = firstLetter(text);
        letters += letter.value_or(U'\uFFFD');
        // After a fault only one byte is dropped, so a good sequence right behind it is still
        // found.
        text.remove_prefix(letter ? encodedLength(*letter) : 1);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string text;
    for (const char32_t letter : letters) {
        const std::size_t length = encodedLength(letter);
        int shift = 6 * int(length - 1);
        // The low byte of `0xFF00 >> length` is the length mark, 0xE0 for three bytes; the cast
        // drops the rest.
        text += char(length == 1 ? letter : 0xFF00 >> length | letter >> shift);
        while ((shift -= 6) >= 0) {
            text += char(0x80 | (letter >> shift & 0x3F));
        }
    }
    return text;
}

} // namespace stage
