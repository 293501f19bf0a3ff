/*
 * Encrypts and decrypts resources with XXTEA and derives disguised file names. A stored resource
 * is `Mark`, then one enciphered block: the contents filled up with zeros to whole words, their
 * byte count, and the low 32 bits of their hash. Decryption accepts a result only when count and
 * hash agree with the contents. The same hash folds keys and makes the names, so changing it makes
 * existing files unreadable or impossible to find.
 */
#include "libraries/stage/files/ResourceCipher.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include <fmt/core.h>

namespace stage {
namespace {

static_assert(std::endian::native == std::endian::little, "The words of a file are copied as they lie in memory");

using Word = std::uint32_t;
using Key = std::array<Word, 4>;

// The byte 0xFF occurs nowhere in UTF-8, so no plain UTF-8 text is taken for an encrypted
// resource.
constexpr std::string_view Mark = "\xFFXTE";
/// The count of the bytes and their checksum.
constexpr std::size_t TrailerWords = 2;

/// FNV-1a, carrying on from `state`.
std::uint64_t hash(std::string_view bytes, std::uint64_t state = 0xCBF29CE484222325) {
    for (const unsigned char byte : bytes) {
        state = (state ^ byte) * 0x100000001B3;
    }
    return state;
}

/// XXTEA takes 128 bits, and a key text may be of any length.
Key foldKey(std::string_view text) {
    const std::uint64_t first = hash(text);
    // The second half hashes the same text again, starting from the first half.
    return std::bit_cast<Key>(std::array{first, hash(text, first)});
}

std::size_t wordsFor(std::size_t bytes) {
    // Rounds up: 5 bytes take 2 words, 0 bytes take none.
    return (bytes + sizeof(Word) - 1) / sizeof(Word);
}

Word roundsFor(std::span<const Word> block) {
    // Small blocks get more rounds: 2 words get 32, more than 52 words get 6. The trailer keeps
    // `block` from being empty, which would divide by zero.
    return static_cast<Word>(6 + 52 / block.size());
}

/// What XXTEA adds to word `i` in a round, made from the two words beside it.
Word mix(std::span<const Word> block, std::size_t i, Word round, const Key& key) {
    // Computed from the round number, wrapping at 32 bits, so `decipher` can start with the last
    // round directly.
    const Word sum = round * 0x9E3779B9;
    const Word before = i == 0 ? block.back() : block[i - 1];
    const Word after = i + 1 == block.size() ? block.front() : block[i + 1];
    const Word diffused = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
    return diffused ^ ((sum ^ after) + (key[(i ^ (sum >> 2)) % key.size()] ^ before));
}

void encipher(std::span<Word> block, const Key& key) {
    for (Word round = 1; round <= roundsFor(block); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i) {
            // Words change in place, so `mix` sees neighbours already altered in this round.
            // `decipher` has to take rounds and words in exactly the reverse order to meet the
            // same neighbours.
            block[i] += mix(block, i, round, key);
        }
    }
}

void decipher(std::span<Word> block, const Key& key) {
    for (Word round = roundsFor(block); round >= 1; --round) {
        // The test comes before the decrement, so the unsigned index handles word 0 and then
        // stops.
        for (std::size_t i = block.size(); i-- > 0;) {
            block[i] -= mix(block, i, round, key);
        }
    }
}

std::string_view bytesOf(std::span<const Word> block) {
    return {reinterpret_cast<const char*>(block.data()), block.size_bytes()};
}

} // namespace

bool isEncryptedResource(std::string_view stored) {
    return stored.starts_with(Mark);
}

std::string encryptResource(std::string_view bytes, std::string_view key) {
    // The words start as zero, which supplies the padding: 5 bytes fill 2 words, and with trailer
    // and mark 20 bytes are stored.
    std::vector<Word> block(wordsFor(bytes.size()));
    bytes.copy(reinterpret_cast<char*>(block.data()), bytes.size());
    block.push_back(static_cast<Word>(bytes.size()));
    block.push_back(static_cast<Word>(hash(bytes)));
    encipher(block, foldKey(key));
    return std::string{Mark}.append(bytesOf(block));
}

std::optional<std::string> decryptResource(std::string_view stored, std::string_view key) {
    if (!isEncryptedResource(stored)) {
        return std::nullopt;
    }
    stored.remove_prefix(Mark.size());
    std::vector<Word> block(stored.size() / sizeof(Word));
    // Checked before the copy: with 10 bytes left the block would hold only 8.
    if (block.size() < TrailerWords || stored.size() % sizeof(Word) != 0) {
        return std::nullopt;
    }
    std::memcpy(block.data(), stored.data(), stored.size());
    decipher(block, foldKey(key));

    const std::size_t count = block[block.size() - TrailerWords];
    // Under a wrong key `count` can be any number. `substr` cuts it to the block, and the word
    // count below then rejects it.
    const std::string_view bytes = bytesOf(block).substr(0, count);
    if (wordsFor(count) + TrailerWords != block.size() || static_cast<Word>(hash(bytes)) != block.back()) {
        return std::nullopt;
    }
    return std::string{bytes};
}

std::string disguisedName(std::string_view name, std::string_view key) {
    // Without a slash, `npos` plus 1 wraps to 0 and the whole name is hashed. For `ui/a.png` the
    // folder `ui/` stays readable and `a.png` becomes 16 hexadecimal digits.
    const std::size_t folders = name.rfind('/') + 1;
    return fmt::format("{}{:016x}", name.substr(0, folders), hash(name.substr(folders), hash(key)));
}

} // namespace stage
