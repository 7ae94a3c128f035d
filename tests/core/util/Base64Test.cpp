/*
 * Checks a Base64 encoder and decoder against fixed pairs, a full byte range, malformed text and a
 * small output buffer, with a string wrapper passing the data's size along so that zero bytes are
 * encoded too.
 */
#include "core/util/Base64.h"

#include <gtest/gtest.h>

namespace {
std::string encode(const std::string& bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
}  // namespace

// The test vectors of RFC 4648, section 10, both ways.
TEST(Base64, ReferenceVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encode(bytes), text);
        EXPECT_EQ(base64_decode(text), bytes) << text;
    }
}

TEST(Base64, EveryByteValueRoundTrips) {
    std::string bytes;
    // Counting down from 255 makes the text start with "//", since the first twelve bits are ones.
    for (int i = 0; i < 256; ++i) bytes += char(255 - i);
    // These lengths leave 2, 0 and 1 bytes in the final group, covering one, no and two padding
    // characters.
    for (size_t length : {254u, 255u, 256u}) {
        std::string text = encode(bytes.substr(0, length));
        EXPECT_NE(text.find('+'), std::string::npos);
        EXPECT_NE(text.find('/'), std::string::npos);
        EXPECT_EQ(base64_decode(text), bytes.substr(0, length));
    }
}

// Reading stops at the first "=" or character outside the alphabet; a short final group gives
// what its characters carry.
TEST(Base64, DecodingStopsAtTheFirstCharacterOutsideTheAlphabet) {
    // In "Zm9vY" the lone fifth character carries six bits, less than a byte, so only "foo" comes
    // out. The explicit length 9 keeps the embedded zero byte in the input.
    const std::pair<std::string, const char*> cases[] = {
        {"Zm9v!Zm9v", "foo"}, {"Zm9v=Zm9v", "foo"}, {"Zm9v Zm9v", "foo"},
        {std::string("Zm9v\0Zm9v", 9), "foo"}, {"Zm9vYg", "foob"}, {"Zm9vYmE", "fooba"},
        {"Zm9vY", "foo"}, {"Z", ""}, {"=Zm9v", ""}, {"Zm9v\xc3\xa9", "foo"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(base64_decode(text), bytes) << text;
}

TEST(Base64, DecodingIntoABufferThatIsTooSmallWritesNothing) {
    unsigned char out[4] = {'x', 'x', 'x', 'x'};
    size_t n = 99;
    // The text decodes to four bytes, so a capacity of 3 fails and leaves both the buffer and the
    // count as they were.
    EXPECT_FALSE(base64_decode_to("Zm9vYg==", 8, out, 3, &n));
    EXPECT_EQ(n, 99u);
    EXPECT_EQ(out[0], 'x');
    ASSERT_TRUE(base64_decode_to("Zm9vYg==", 8, out, 4, &n));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), n), "foob");
}
