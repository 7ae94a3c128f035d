/*
 * Computes the digest as a stream: update feeds full 64-byte blocks to transform, which folds them
 * into state_, and keeps the remainder in buffer_. byteCount_ gives both the fill of buffer_ (its
 * value modulo 64) and the message length that hexdigest appends when it finishes a copy.
 */
#include "core/util/MD5.h"

#include <cstring>
#include <ostream>

namespace {

// Per-step shift amounts and the sine-derived constants T[i] = floor(2^32 * |sin(i + 1)|).
constexpr unsigned kShift[64] = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
    5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
    6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The shift counts in kShift run from 4 to 23, so neither shift reaches 32, which would be
// undefined.
inline uint32_t rotateLeft(uint32_t x, unsigned n) { return (x << n) | (x >> (32 - n)); }

}  // namespace

MD5::MD5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}, byteCount_(0), buffer_{} {}

MD5::MD5(const std::string& text) : MD5() { update(text.data(), text.size()); }

void MD5::transform(const unsigned char block[64]) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) {
        // Words are assembled low byte first by shifts, so the result does not depend on the
        // machine's byte order.
        x[i] = uint32_t(block[4 * i]) | uint32_t(block[4 * i + 1]) << 8 |
               uint32_t(block[4 * i + 2]) << 16 | uint32_t(block[4 * i + 3]) << 24;
    }
    uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
    for (unsigned i = 0; i < 64; ++i) {
        uint32_t f;
        unsigned g;
        // Each 16 steps use another mixing function and another order of the words: step 16 reads
        // word 1, step 17 word 6.
        switch (i / 16) {
            case 0: f = (b & c) | (~b & d); g = i; break;
            case 1: f = (b & d) | (c & ~d); g = (5 * i + 1) % 16; break;
            case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
            default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        uint32_t next = b + rotateLeft(a + f + kSine[i] + x[g], kShift[i]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    // The block's result is added to the state before it, which chains the blocks; additions wrap
    // modulo 2^32.
    state_[0] += a;
    state_[1] += b;
    state_[2] += c;
    state_[3] += d;
}

void MD5::update(const void* data, size_t length) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    size_t held = size_t(byteCount_ % 64);
    byteCount_ += length;
    if (held > 0) {
        // With 60 bytes held and 10 given, 4 complete the block and the other 6 go to the start of
        // buffer_.
        size_t take = 64 - held < length ? 64 - held : length;
        std::memcpy(buffer_ + held, bytes, take);
        bytes += take;
        length -= take;
        if (held + take < 64) return;
        transform(buffer_);
    }
    for (; length >= 64; bytes += 64, length -= 64) transform(bytes);
    if (length > 0) std::memcpy(buffer_, bytes, length);
}

std::string MD5::hexdigest() const {
    // Padding works on a copy so that more bytes may still be added to this digest.
    MD5 last(*this);
    // Taken from this object's count, because the padding fed to the copy raises the copy's count.
    uint64_t bitCount = byteCount_ * 8;
    unsigned char pad[72] = {0x80};
    size_t held = size_t(byteCount_ % 64);
    // Pads to 56 bytes modulo 64, leaving 8 for the length. With 3 held it is 53 bytes, ending one
    // block; with 60 held it is also 60, ending a second. The longest, 64 for 56 held, plus 8
    // fills pad's 72 bytes.
    size_t padLength = held < 56 ? 56 - held : 120 - held;
    for (int i = 0; i < 8; ++i) pad[padLength + i] = static_cast<unsigned char>(bitCount >> (8 * i));
    last.update(pad, padLength + 8);

    static const char kHex[] = "0123456789abcdef";
    std::string hex(32, '0');
    for (int i = 0; i < 16; ++i) {
        // Each state word is written low byte first: 0x67452301 would print as 01234567.
        unsigned byte = (last.state_[i / 4] >> (8 * (i % 4))) & 0xff;
        hex[2 * i] = kHex[byte >> 4];
        hex[2 * i + 1] = kHex[byte & 0xf];
    }
    return hex;
}

std::ostream& operator<<(std::ostream& out, const MD5& digest) { return out << digest.hexdigest(); }

std::string md5(const std::string& text) { return MD5(text).hexdigest(); }
