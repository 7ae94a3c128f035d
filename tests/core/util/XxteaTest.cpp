#include "core/util/Xxtea.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/base/Log.h"

namespace {
const char kHello[] = "Hello World! \xe4\xbd\xa0\xe5\xa5\xbd\xef\xbc\x8c\xe4\xb8\xad\xe5\x9b\xbd"
                      "\xf0\x9f\x87\xa8\xf0\x9f\x87\xb3\xef\xbc\x81";  // "Hello World! 你好，中国🇨🇳！"
const char kHelloCipher[] = "D4t0rVXUDl3bnWdERhqJmFIanfn/6zAxAY9jD6n9MSMQNoD8TOS4rHHcGuE=";
const char kFailed[] = "false_false";

std::string bytesOf(const std::string& base64) { return base64_decode(base64); }
std::string base64Of(const std::string& bytes) {
    return base64_encode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
}  // namespace

TEST(Xxtea, PublishedVector) {
    EXPECT_EQ(xxtea_encrypt(kHello, "1234567890"), kHelloCipher);
    EXPECT_EQ(xxtea_decrypt(kHelloCipher, "1234567890"), kHello);
}

// Texts round-trip while their cipher stays below the decryption limit of 1024 bytes, that is up
// to 1016 bytes; longer ones up to 1023 bytes still encrypt.
TEST(Xxtea, RoundTripsEveryLengthWithinTheLimits) {
    std::mt19937 random(7);
    for (size_t length = 0; length <= 1016; length += length < 40 ? 1 : 61) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += char(1 + random() % 255);
        std::string cipher = xxtea_encrypt(text, "vorkanu3871");
        EXPECT_EQ(xxtea_decrypt(cipher, "vorkanu3871"), text) << length;
        EXPECT_EQ(cipher.size(), length == 0 ? 0 : base64_encoded_length((length + 3) / 4 * 4 + 4));
    }
    EXPECT_EQ(xxtea_decrypt(xxtea_encrypt(std::string(1016, 'q'), "k"), "k"), std::string(1016, 'q'));
    EXPECT_EQ(xxtea_decrypt(xxtea_encrypt(std::string(1017, 'q'), "k"), "k"), kFailed);
    EXPECT_EQ(xxtea_encrypt(std::string(kXxteaTextLimit - 1, 'q'), "k").size(), kXxteaEncryptedLimit);
}

// The key is its first 16 bytes, a shorter key padded with zero bytes; data and key are texts,
// so both end at their first zero byte.
TEST(Xxtea, KeyIsItsFirstSixteenBytesAndTextsEndAtZero) {
    EXPECT_EQ(xxtea_encrypt("coins", "1234567890abcdefXYZW"), xxtea_encrypt("coins", "1234567890abcdef"));
    EXPECT_NE(xxtea_encrypt("coins", "1234567890abcde"), xxtea_encrypt("coins", "1234567890abcdef"));
    EXPECT_EQ(xxtea_encrypt("coins", std::string("vorkanu3871\0\0zz", 15)), xxtea_encrypt("coins", "vorkanu3871"));
    EXPECT_EQ(xxtea_encrypt(std::string("coins\0more", 10), "k"), xxtea_encrypt("coins", "k"));
    // Decrypted bytes are a text up to their first zero byte.
    EXPECT_EQ(xxtea_decrypt(xxtea_encrypt("ab", "k"), "k"), "ab");
}

TEST(Xxtea, InvalidCipherTextsFailCleanly) {
    std::string cipher = bytesOf(kHelloCipher);  // 36 bytes: 8 data words and the length word
    const std::pair<const char*, std::string> cases[] = {
        {"last word dropped", base64Of(cipher.substr(0, cipher.size() - 4))},
        {"first word dropped", base64Of(cipher.substr(4))},
        {"not whole words", base64Of(cipher.substr(0, cipher.size() - 1))},
        {"one word", base64Of(cipher.substr(0, 4))},
        {"cut Base64 text", std::string(kHelloCipher).substr(0, 20)},
        {"not Base64", "!!!!"},
        {"decoded text of 1024 bytes", base64Of(std::string(kXxteaTextLimit, 'x'))},
    };
    for (const auto& [what, data] : cases) EXPECT_EQ(xxtea_decrypt(data, "1234567890"), kFailed) << what;
    std::string wrongKey = xxtea_decrypt(kHelloCipher, "1234567891");
    EXPECT_NE(wrongKey, kHello);
}

// Random damage to a valid cipher text gives either "false_false" or some text that fits the
// decrypted size; the sanitizer build checks that nothing reads or writes out of bounds.
TEST(Xxtea, DamagedCipherTextsNeverReadOutOfBounds) {
    std::string cipher = bytesOf(xxtea_encrypt("10@2&3&4&some longer field text", "vorkanu3871"));
    std::mt19937 random(11);
    int failed = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = cipher;
        damaged[random() % damaged.size()] ^= char(1 + random() % 255);
        if (round % 3 == 0) damaged.resize(4 * (1 + random() % (damaged.size() / 4)));
        std::string plain = xxtea_decrypt(base64Of(damaged), "vorkanu3871");
        if (plain == kFailed) ++failed;
        else EXPECT_LE(plain.size(), damaged.size() - 4);
    }
    EXPECT_GT(failed, 2900);
}

TEST(Xxtea, TextsOverTheLimitAreNotEncrypted) {
    engine::LogCapture log;
    EXPECT_EQ(xxtea_encrypt(std::string(kXxteaTextLimit, 'x'), "k"), "");
    EXPECT_TRUE(log.contains("over the limit"));
}

TEST(Xxtea, BufferFormsWriteNothingWhenTheResultDoesNotFit) {
    char out[64];
    std::memset(out, '#', sizeof out);
    EXPECT_EQ(xxtea_encrypt_to("abc", 3, "k", out, 12), -1);  // 12 characters need 13 bytes
    EXPECT_EQ(out[0], '#');
    ASSERT_EQ(xxtea_encrypt_to("abc", 3, "k", out, 13), 12);
    std::string cipher(out);
    EXPECT_EQ(xxtea_decrypt_to(cipher.data(), cipher.size(), "k", out, 3), -1);
    EXPECT_EQ(xxtea_decrypt_to(cipher.data(), cipher.size(), "k", out, 4), 3);
    EXPECT_STREQ(out, "abc");
}
