/*
 * Turns a text into XXTEA-encrypted Base64 and back, working in fixed buffers on the stack.
 * Encryption packs the bytes into words, appends the length word, mixes the words in place,
 * unpacks them and encodes the result. Decryption takes the same path backwards and judges the
 * outcome by the length word. The buffer forms report failure as -1; the string forms wrap them
 * with buffers that hold the longest result. No state is kept between calls.
 */
#include "core/util/Xxtea.h"

#include <cstdint>
#include <cstring>

#include "engine/base/Log.h"

namespace {

constexpr uint32_t kDelta = 0x9e3779b9;
// 1023 bytes fill 256 data words, so this is 257.
constexpr size_t kMaxWords = (kXxteaTextLimit - 1 + 3) / 4 + 1;  // data words plus the length word
const char kDecryptFailed[] = "false_false";

// Reading stops at the key's zero byte or after 16 bytes, whichever comes first. The key "ab"
// gives k[0] = 0x6261 and three zero words.
void loadKey(const char* key, uint32_t k[4]) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, key, strnlen(key, sizeof bytes));
    for (int i = 0; i < 4; ++i) {
        k[i] = uint32_t(bytes[4 * i]) | uint32_t(bytes[4 * i + 1]) << 8 |
               uint32_t(bytes[4 * i + 2]) << 16 | uint32_t(bytes[4 * i + 3]) << 24;
    }
}

// Little-endian words from bytes; the last word is filled with zero bytes.
// On a little-endian machine a word's bytes lie in memory in that order, so both are copies.
constexpr bool kLittleEndian = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__;

void toWords(const unsigned char* bytes, size_t length, uint32_t* words) {
    // The copy can end inside the last word, and the loop ORs into what is there, so the words are
    // cleared first: 5 bytes clear 8.
    std::memset(words, 0, (length + 3) / 4 * 4);
    if (kLittleEndian) {
        std::memcpy(words, bytes, length);
        return;
    }
    for (size_t i = 0; i < length; ++i) words[i / 4] |= uint32_t(bytes[i]) << (8 * (i % 4));
}

void toBytes(const uint32_t* words, size_t length, unsigned char* bytes) {
    if (kLittleEndian) {
        std::memcpy(bytes, words, length);
        return;
    }
    for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<unsigned char>(words[i / 4] >> (8 * (i % 4)));
}

// y is the word after position p and z the one before it, wrapping round at the ends. e is 0 to 3,
// so the key index stays in that range too.
inline uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const uint32_t k[4]) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

// Both work in place on n >= 2 words.
void encryptWords(uint32_t* v, size_t n, const uint32_t k[4]) {
    // Short data gets more passes: 2 words take 32, 53 words or more take 6.
    uint32_t rounds = 6 + 52 / uint32_t(n);
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    while (rounds-- > 0) {
        sum += kDelta;
        uint32_t e = (sum >> 2) & 3;
        size_t p = 0;
        for (; p < n - 1; ++p) z = v[p] += mix(sum, v[p + 1], z, p, e, k);
        // p is now n - 1, and v[0] already holds this pass's new value.
        z = v[n - 1] += mix(sum, v[0], z, p, e, k);
    }
}

void decryptWords(uint32_t* v, size_t n, const uint32_t k[4]) {
    uint32_t rounds = 6 + 52 / uint32_t(n);
    // The sum encryption ended with, modulo 2^32; each pass then steps it back.
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    while (rounds-- > 0) {
        uint32_t e = (sum >> 2) & 3;
        size_t p = n - 1;
        // Going from the end down, v[p - 1] is not yet undone and y already is, just the values
        // encryption mixed in at p.
        for (; p > 0; --p) y = v[p] -= mix(sum, y, v[p - 1], p, e, k);
        y = v[0] -= mix(sum, y, v[n - 1], p, e, k);
        sum -= kDelta;
    }
}

}  // namespace

int xxtea_encrypt_to(const char* text, size_t length, const char* key, char* out, size_t capacity) {
    if (length >= kXxteaTextLimit) return -1;
    if (length == 0) {
        if (capacity < 1) return -1;
        out[0] = '\0';
        return 0;
    }
    uint32_t words[kMaxWords];
    size_t n = (length + 3) / 4 + 1;
    toWords(reinterpret_cast<const unsigned char*>(text), length, words);
    words[n - 1] = uint32_t(length);
    uint32_t k[4];
    loadKey(key, k);
    encryptWords(words, n, k);

    // Tested before out is touched. A text of 5 bytes makes 3 words, 12 bytes and 16 characters,
    // so it needs a capacity of 17.
    if (base64_encoded_length(4 * n) + 1 > capacity) return -1;
    unsigned char cipher[4 * kMaxWords];
    toBytes(words, 4 * n, cipher);
    return int(base64_encode_to(cipher, 4 * n, out));
}

int xxtea_decrypt_to(const char* data, size_t length, const char* key, char* out, size_t capacity) {
    unsigned char cipher[kXxteaTextLimit - 1];
    size_t size = 0;
    if (!base64_decode_to(data, length, cipher, sizeof cipher, &size)) return -1;
    if (size == 0) {
        // Only the empty text is the encryption of the empty text.
        if (length != 0 || capacity < 1) return -1;
        out[0] = '\0';
        return 0;
    }
    // A valid encryption is whole words, at least one of data and the length word.
    if (size % 4 != 0 || size < 8) return -1;
    size_t n = size / 4;
    uint32_t words[kMaxWords];
    toWords(cipher, size, words);
    uint32_t k[4];
    loadKey(key, k);
    decryptWords(words, n, k);

    // The length word must name a byte count that ends inside the last data word.
    size_t room = 4 * (n - 1);
    size_t plainLength = words[n - 1];
    // With 3 words room is 8, so lengths 5 to 8 pass. This also keeps toBytes within both buffers.
    if (plainLength > room || plainLength + 3 < room) return -1;
    unsigned char plain[kXxteaTextLimit];
    toBytes(words, plainLength, plain);
    size_t textLength = strnlen(reinterpret_cast<const char*>(plain), plainLength);
    if (textLength + 1 > capacity) return -1;
    std::memcpy(out, plain, textLength);
    out[textLength] = '\0';
    return int(textLength);
}

std::string xxtea_encrypt(const std::string& data, const std::string& key) {
    size_t length = std::strlen(data.c_str());
    char out[kXxteaEncryptedLimit + 1];
    int n = xxtea_encrypt_to(data.c_str(), length, key.c_str(), out, sizeof out);
    if (n < 0) {
        // out fits the longest result, so the text's length is the one cause left for a failure.
        engine::log("xxtea_encrypt: text of %zu bytes is over the limit", length);
        return std::string();
    }
    return std::string(out, size_t(n));
}

std::string xxtea_decrypt(const std::string& data, const std::string& key) {
    char out[kXxteaTextLimit];
    int n = xxtea_decrypt_to(data.data(), data.size(), key.c_str(), out, sizeof out);
    return n < 0 ? std::string(kDecryptFailed) : std::string(out, size_t(n));
}
