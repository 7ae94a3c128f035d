#include "core/util/Base64.h"

#include <cstdint>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each byte that is an alphabet character, 0xff for every other byte.
struct SextetTable {
    unsigned char value[256];
    constexpr SextetTable() : value() {
        for (int c = 0; c < 256; ++c) value[c] = 0xff;
        for (int i = 0; i < 64; ++i) value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<unsigned char>(i);
    }
};
constexpr SextetTable kSextets;

inline unsigned sextet(char c) { return kSextets.value[static_cast<unsigned char>(c)]; }

}  // namespace

size_t base64_encode_to(const unsigned char* bytes, size_t length, char* out) {
    char* p = out;
    size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t v = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        *p++ = kAlphabet[v >> 18];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = kAlphabet[(v >> 6) & 63];
        *p++ = kAlphabet[v & 63];
    }
    if (i < length) {
        bool two = i + 1 < length;
        uint32_t v = uint32_t(bytes[i]) << 16 | (two ? uint32_t(bytes[i + 1]) << 8 : 0);
        *p++ = kAlphabet[v >> 18];
        *p++ = kAlphabet[(v >> 12) & 63];
        *p++ = two ? kAlphabet[(v >> 6) & 63] : '=';
        *p++ = '=';
    }
    *p = '\0';
    return size_t(p - out);
}

std::string base64_encode(const unsigned char* bytes, size_t length) {
    std::string text(base64_encoded_length(length), '\0');
    // The string's own terminator takes the zero byte written after the text.
    base64_encode_to(bytes, length, &text[0]);
    return text;
}

bool base64_decode_to(const char* text, size_t length, unsigned char* out, size_t capacity,
                      size_t* decodedLength) {
    // Whole groups of four alphabet characters are decoded in one pass while the output surely
    // fits; the group holding the first other character (or the text's end) and what follows it
    // are counted first, as the rest of the text.
    unsigned char* p = out;
    size_t i = 0;
    if (length / 4 * 3 + 2 <= capacity) {
        for (; i + 4 <= length; i += 4) {
            const unsigned a = sextet(text[i]), b = sextet(text[i + 1]), c = sextet(text[i + 2]), d = sextet(text[i + 3]);
            if ((a | b | c | d) & 0x80) break;
            const uint32_t v = a << 18 | b << 12 | c << 6 | d;
            p[0] = static_cast<unsigned char>(v >> 16);
            p[1] = static_cast<unsigned char>(v >> 8);
            p[2] = static_cast<unsigned char>(v);
            p += 3;
        }
    }
    size_t chars = i;
    while (chars < length && sextet(text[chars]) != 0xff) ++chars;
    size_t rest = chars % 4;
    size_t total = chars / 4 * 3 + (rest >= 2 ? rest - 1 : 0);
    if (total > capacity) return false;

    for (; i + 4 <= chars; i += 4) {
        const uint32_t v = sextet(text[i]) << 18 | sextet(text[i + 1]) << 12 | sextet(text[i + 2]) << 6 |
                           sextet(text[i + 3]);
        p[0] = static_cast<unsigned char>(v >> 16);
        p[1] = static_cast<unsigned char>(v >> 8);
        p[2] = static_cast<unsigned char>(v);
        p += 3;
    }
    uint32_t acc = 0;
    for (; i < chars; ++i) acc = acc << 6 | sextet(text[i]);
    if (rest == 2) {
        *p++ = static_cast<unsigned char>(acc >> 4);
    } else if (rest == 3) {
        *p++ = static_cast<unsigned char>(acc >> 10);
        *p++ = static_cast<unsigned char>(acc >> 2);
    }
    *decodedLength = total;
    return true;
}

std::string base64_decode(const std::string& text) {
    std::string bytes(text.size() / 4 * 3 + 2, '\0');
    size_t n = 0;
    base64_decode_to(text.data(), text.size(), reinterpret_cast<unsigned char*>(&bytes[0]),
                     bytes.size(), &n);
    bytes.resize(n);
    return bytes;
}
