#include "core/util/MD5.h"

#include <gtest/gtest.h>

#include <sstream>

// The test suite of RFC 1321, appendix A.5.
TEST(MD5, DigestsTheReferenceSuiteAsLowerCaseHex) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(md5(text), digest) << '"' << text << '"';
        std::ostringstream out;
        out << MD5(text);
        EXPECT_EQ(out.str(), digest);
    }
}

// Pieces of every size across the 64-byte blocks and the padding boundary (55/56 bytes) must give
// the digest of the whole; reading the digest midway must not disturb what follows.
TEST(MD5, PiecewiseUpdatesMatchTheWholeText) {
    std::string text;
    for (int i = 0; i < 300; ++i) text += char('A' + i % 53);
    for (size_t piece : {1u, 3u, 55u, 56u, 63u, 64u, 65u, 127u}) {
        MD5 digest;
        for (size_t at = 0; at < text.size(); at += piece) {
            digest.update(text.data() + at, std::min(piece, text.size() - at));
            if (at == 2 * piece) {
                EXPECT_EQ(digest.hexdigest(), md5(text.substr(0, 3 * piece)));
            }
        }
        EXPECT_EQ(digest.hexdigest(), md5(text)) << "piece " << piece;
    }
}

// Lengths around the padding boundaries: the length field must land in the right block.
TEST(MD5, PaddingBoundaries) {
    const std::pair<size_t, const char*> cases[] = {
        {55, "ef1772b6dff9a122358552954ad0df65"},  {56, "3b0c8ac703f828b04c6c197006d17218"},
        {57, "652b906d60af96844ebd21b674f35e93"},  {63, "b06521f39153d618550606be297466d5"},
        {64, "014842d480b571495a4a0363793f7367"},  {65, "c743a45e0d2e6a95cb859adae0248435"},
        {119, "8a7bd0732ed6a28ce75f6dabc90e1613"}, {120, "5f61c0ccad4cac44c75ff505e1f1e537"},
        {1000000, "7707d6ae4e027c70eea2a935c2296f21"},
    };
    for (const auto& [length, digest] : cases) EXPECT_EQ(md5(std::string(length, 'a')), digest) << length;
}
