#include "core/util/Base64.h"

#include <cstdint>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, or -1.
int sextet(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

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
    size_t chars = 0;
    while (chars < length && sextet(static_cast<unsigned char>(text[chars])) >= 0) ++chars;
    size_t rest = chars % 4;
    size_t total = chars / 4 * 3 + (rest >= 2 ? rest - 1 : 0);
    if (total > capacity) return false;

    unsigned char* p = out;
    uint32_t acc = 0;
    for (size_t i = 0; i < chars; ++i) {
        acc = acc << 6 | uint32_t(sextet(static_cast<unsigned char>(text[i])));
        if (i % 4 == 3) {
            *p++ = static_cast<unsigned char>(acc >> 16);
            *p++ = static_cast<unsigned char>(acc >> 8);
            *p++ = static_cast<unsigned char>(acc);
            acc = 0;
        }
    }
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
