/*
 * Computes SHA-1 digests in a single call and renders them as hexadecimal text. Whole blocks are
 * hashed straight from the input, and the remainder is padded in a local block. The state is
 * handed from block to block as a local variable, so calls share nothing.
 */
#include <algorithm>
#include <bit>

#include "libraries/jw-library/JWDigest.hpp"

namespace jw {

namespace {

using State = std::array<std::uint32_t, 5>;

/// The step's logical function of three state words, plus the constant of its round.
std::uint32_t mix(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / 20) {
    case 0: return ((b & c) | (~b & d)) + 0x5a827999;
    case 1: return (b ^ c ^ d) + 0x6ed9eba1;
    case 2: return ((b & c) | (b & d) | (c & d)) + 0x8f1bbcdc;
    default: return (b ^ c ^ d) + 0xca62c1d6;
    }
}

void transform(State& state, const unsigned char* block) {
    std::array<std::uint32_t, 80> schedule{};
    for (std::size_t i = 0; i < detail::DigestBlockSize; ++i) {
        // Highest byte first: 01 02 03 04 becomes 0x01020304.
        schedule[i / 4] = schedule[i / 4] << 8 | block[i];
    }
    for (std::size_t i = 16; i < schedule.size(); ++i) {
        // Builds on earlier words, so the order must ascend: word 16 comes from words 13, 8, 2 and
        // 0.
        schedule[i] = std::rotl(schedule[i - 3] ^ schedule[i - 8] ^ schedule[i - 14] ^ schedule[i - 16], 1);
    }

    State words = state;
    for (std::size_t step = 0; step < schedule.size(); ++step) {
        const auto [a, b, c, d, e] = words;
        words = {std::rotl(a, 5) + mix(step, b, c, d) + e + schedule[step], a, std::rotl(b, 30), c, d};
    }
    // Adds the block's result to the state that it started from, modulo 2^32.
    std::ranges::transform(state, words, state.begin(), std::plus{});
}

template <class Word>
void writeBigEndian(Word word, unsigned char* bytes) {
    // Goes from the last byte to the first, as the lowest byte is at hand first.
    for (std::size_t i = sizeof word; i-- > 0; word >>= 8) {
        bytes[i] = static_cast<unsigned char>(word);
    }
}

} // namespace

void detail::calc(const void* bytes, std::size_t count, unsigned char* digest) {
    State state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476, 0xc3d2e1f0};
    // Taken now, since the loop below counts `count` down.
    const std::uint64_t bitCount = std::uint64_t{count} * 8;

    auto input = static_cast<const unsigned char*>(bytes);
    for (; count >= DigestBlockSize; count -= DigestBlockSize, input += DigestBlockSize) {
        transform(state, input);
    }

    // The rest, a single set bit, and at the very end the length: in a block of its own when it does not fit.
    constexpr std::size_t lengthOffset = DigestBlockSize - sizeof bitCount;
    std::array<unsigned char, DigestBlockSize> block{};
    std::copy_n(input, count, block.begin());
    // The loop has left less than a full block, so there is room for this byte.
    block[count] = 0x80;
    // The length starts at byte 56. A remainder of 55 still fits into one block, with the set bit
    // at 55; from 56 on, this block is hashed without the length, which follows in a zeroed one.
    if (count >= lengthOffset) {
        transform(state, block.data());
        block = {};
    }
    writeBigEndian(bitCount, &block[lengthOffset]);
    transform(state, block.data());

    for (std::size_t i = 0; i < state.size(); ++i) {
        writeBigEndian(state[i], digest + 4 * i);
    }
}

// `text` needs room for two characters per digest byte and the terminator.
void detail::convertByteToHexString(const unsigned char* digest, char* text) {
    constexpr const char* Digits = "0123456789abcdef";
    for (std::size_t i = 0; i < Sha1Size; ++i) {
        *text++ = Digits[digest[i] / 16];
        *text++ = Digits[digest[i] % 16];
    }
    *text = '\0';
}

std::string generateSha1(const std::string& bytes) {
    std::array<unsigned char, detail::Sha1Size> digest{};
    detail::calc(bytes.data(), bytes.size(), digest.data());
    std::array<char, 2 * detail::Sha1Size + 1> text{};
    detail::convertByteToHexString(digest.data(), text.data());
    // Converted as a C string, so the terminator ends the result and is not part of it.
    return text.data();
}

} // namespace jw
