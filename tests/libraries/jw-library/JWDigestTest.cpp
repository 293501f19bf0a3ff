/*
 * Compares SHA-1 and MD5 digests with known hexadecimal values. The one-shot functions are run
 * over a table of inputs chosen around the block size, and the MD5 class is also fed in pieces
 * through init, update and finalize.
 */
#include "libraries/jw-library/JWDigest.hpp"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

// Both digests work in blocks of 64 bytes and append one marker byte and eight length bytes. So 55
// bytes just fill a block (55 + 1 + 8 = 64), and 56 already need a second one. The last row holds
// a zero byte, which the `s` suffix keeps inside the string.
TEST(Digest, MatchesThePublishedVectorsAndPadsAtEveryBoundary) {
    const auto as = [](std::size_t count) { return std::string(count, 'a'); };
    const struct {
        std::string bytes, sha1, md5;
    } cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "c12252ceda8be8994d5fa0290a47231c1d16aae3", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "8215ef0796a20bcaaae116d3876c664a"},
        {as(1'000'000), "34aa973cd4c4daa4f61eeb2bdbad27316534016f", "7707d6ae4e027c70eea2a935c2296f21"},
        {as(55), "c1c8bbdc22796e28c0e15163d20899b65621d65a", "ef1772b6dff9a122358552954ad0df65"},
        {as(56), "c2db330f6083854c99d4b5bfb6e8f29f201be699", "3b0c8ac703f828b04c6c197006d17218"},
        {as(63), "03f09f5b158a7a8cdad920bddc29b81c18a551f5", "b06521f39153d618550606be297466d5"},
        {as(64), "0098ba824b5c16427bd7a1122a5a442a25ec644d", "014842d480b571495a4a0363793f7367"},
        {as(65), "11655326c708d70319be2610e8a57d9a5b959d3b", "c743a45e0d2e6a95cb859adae0248435"},
        {"\xff\0\x80"s, "5b101b10a702a5f4c07341f584b73626276251ac", "60cdccd4000580a3c394b8ad6ea9b899"},
    };
    for (const auto& [bytes, sha1, md5] : cases) {
        EXPECT_EQ(jw::generateSha1(bytes), sha1) << bytes.size() << " bytes";
        EXPECT_EQ(jw::generateMd5(bytes), md5) << bytes.size() << " bytes";
    }
}

TEST(Digest, Md5TakesItsInputInPiecesAndCanStartAgain) {
    jw::detail::MD5 md5{"forgotten"};
    // Starting again must drop what the constructor took in.
    md5.init();
    // Eighty bytes in tens: the seventh piece crosses the 64-byte block, with four bytes before
    // the boundary and six after it.
    for (int piece = 0; piece < 8; ++piece) {
        md5.update("1234567890", 10);
    }
    // There is no digest before `finalize`, and a second `finalize` must not change it.
    EXPECT_EQ(md5.hexdigest(), "");
    EXPECT_EQ(md5.finalize().finalize().hexdigest(), "57edf4a22be3c955ac49da2e2107b67a");
}

} // namespace
