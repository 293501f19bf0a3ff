/*
 * Computes MD5 digests from input that may arrive in pieces. Updates gather bytes in a block-sized
 * buffer, and each full block is folded into the four state words. Finalizing pads the input,
 * appends its length and writes out the digest, which can then be read as hexadecimal text.
 * `generateMd5` runs the whole chain for one string.
 */
#include <algorithm>
#include <bit>
#include <utility>

#include <fmt/format.h>

#include "libraries/jw-library/JWDigest.hpp"

namespace jw {

namespace {

/// The first 32 fractional bits of |sin(step + 1)|.
constexpr std::uint32_t Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

/// Each of the four rounds cycles through four rotations.
constexpr int Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The step's logical function of three state words, and which word of the block it takes in (modulo 16).
std::pair<std::uint32_t, std::size_t> mix(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // The word numbers may exceed 15, as the caller reduces them. That also lets the overall step
    // stand in for the step within the round: step 17 gives 5 * 17 + 1 = 86, and 86 % 16 = 6.
    switch (step / 16) {
    case 0: return {(b & c) | (~b & d), step};
    case 1: return {(b & d) | (c & ~d), 5 * step + 1};
    case 2: return {b ^ c ^ d, 3 * step + 5};
    default: return {c ^ (b | ~d), 7 * step};
    }
}

} // namespace

namespace detail {

MD5::MD5(const std::string& bytes) : MD5() {
    update(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    finalize();
}

void MD5::init() {
    finalized_ = false;
    bitCount_ = 0;
    state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
}

void MD5::update(const unsigned char* bytes, std::uint32_t length) {
    for (std::size_t left = length; left > 0;) {
        // The fill level is not stored but follows from the bit count, which therefore has to grow
        // with every copy. Starting empty, 100 bytes are taken as 64, which complete a block, and
        // 36, which stay in the buffer.
        const std::size_t filled = bitCount_ / 8 % DigestBlockSize;
        const std::size_t taken = std::min(left, DigestBlockSize - filled);
        std::copy_n(bytes, taken, &buffer_[filled]);
        bytes += taken;
        left -= taken;
        bitCount_ += 8 * taken;
        if (filled + taken == DigestBlockSize) {
            transform(buffer_.data());
        }
    }
}

void MD5::update(const char* bytes, std::uint32_t length) {
    update(reinterpret_cast<const unsigned char*>(bytes), length);
}

MD5& MD5::finalize() {
    // Padding a second time would hash the padding as input and change the digest.
    if (finalized_) {
        return *this;
    }
    unsigned char length[8];
    // Saved before the padding goes through `update`, which adds to the bit count. The low half
    // comes first.
    encode(static_cast<std::uint32_t>(bitCount_), length);
    encode(static_cast<std::uint32_t>(bitCount_ >> 32), length + 4);

    // A single set bit, then zeros until the length will just complete a block.
    constexpr unsigned char padding[DigestBlockSize] = {0x80};
    const auto filled = static_cast<std::uint32_t>(bitCount_ / 8 % DigestBlockSize);
    // Pads to 56 bytes modulo 64, which leaves 8 for the length. With 3 bytes in the buffer that
    // takes 53, with 60 it takes 60 and runs into a second block, and with exactly 56 it takes a
    // full 64, so the set bit is never left out.
    update(padding, filled < 56 ? 56 - filled : 120 - filled);
    // Completes the block, so the last transform happens in here and the state is final
    // afterwards.
    update(length, sizeof length);

    for (std::size_t i = 0; i < state_.size(); ++i) {
        encode(state_[i], &digest_[4 * i]);
    }
    buffer_ = {};
    bitCount_ = 0;
    finalized_ = true;
    return *this;
}

std::string MD5::hexdigest() const {
    return finalized_ ? fmt::format("{:02x}", fmt::join(digest_, "")) : std::string{};
}

void MD5::transform(const unsigned char* block) {
    auto words = state_;
    for (std::size_t step = 0; step < std::size(Sines); ++step) {
        // These are copies, so `words` can be overwritten below while the old values are still in
        // use.
        const auto [a, b, c, d] = words;
        const auto [mixed, word] = mix(step, b, c, d);
        const std::uint32_t sum = a + mixed + decode(block + 4 * (word % 16)) + Sines[step];
        words = {d, b + std::rotl(sum, Rotations[step / 16][step % 4]), b, c};
    }
    // The result is added to the state from before the block, modulo 2^32, and does not replace
    // it.
    std::ranges::transform(state_, words, state_.begin(), std::plus{});
}

// Lowest byte first, whatever the byte order of the machine: 01 02 03 04 becomes 0x04030201.
// `encode` is the inverse.
std::uint32_t MD5::decode(const unsigned char* bytes) {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) {
        word |= std::uint32_t{bytes[i]} << 8 * i;
    }
    return word;
}

void MD5::encode(std::uint32_t word, unsigned char* bytes) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<unsigned char>(word >> 8 * i);
    }
}

} // namespace detail

std::string generateMd5(const std::string& bytes) {
    return detail::MD5(bytes).hexdigest();
}

} // namespace jw
