#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace jw {

/// The SHA-1 (FIPS 180) of the bytes, as 40 lower-case hexadecimal digits.
std::string generateSha1(const std::string& bytes);

/// The MD5 (RFC 1321) of the bytes, as 32 lower-case hexadecimal digits.
std::string generateMd5(const std::string& bytes);

namespace detail {

constexpr std::size_t DigestBlockSize = 64;
constexpr std::size_t Sha1Size = 20;

/// Writes the `Sha1Size` bytes of the SHA-1 of `bytes` to `digest`.
void calc(const void* bytes, std::size_t count, unsigned char* digest);

/// Writes a SHA-1 digest to `text` as 40 hexadecimal digits and a terminating zero.
void convertByteToHexString(const unsigned char* digest, char* text);

/// An MD5 whose input may arrive in pieces.
class MD5 {
public:
    MD5() { init(); }
    /// Digests `bytes` and finalizes.
    explicit MD5(const std::string& bytes);

    /// Starts again with no input.
    void init();
    void update(const unsigned char* bytes, std::uint32_t length);
    void update(const char* bytes, std::uint32_t length);
    /// Completes the digest. A second call does nothing.
    MD5& finalize();
    /// Empty until `finalize` has run.
    std::string hexdigest() const;

private:
    void transform(const unsigned char* block);
    static std::uint32_t decode(const unsigned char* bytes);
    static void encode(std::uint32_t word, unsigned char* bytes);

    bool finalized_ = false;
    std::array<unsigned char, DigestBlockSize> buffer_{};
    std::uint64_t bitCount_ = 0;
    std::array<std::uint32_t, 4> state_{};
    std::array<unsigned char, 16> digest_{};
};

} // namespace detail

} // namespace jw
