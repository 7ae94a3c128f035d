// MD5 message digest (RFC 1321), given as 32 lower-case hexadecimal digits. The login encoding
// digests the player's credentials with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class MD5 {
public:
    MD5();
    // Digests the bytes of the text.
    explicit MD5(const std::string& text);

    // Adds more bytes to the digest; may be called any number of times, also after hexdigest().
    void update(const void* data, size_t length);

    // The digest of every byte added so far: 32 lower-case hexadecimal digits.
    std::string hexdigest() const;

private:
    void transform(const unsigned char block[64]);

    uint32_t state_[4];
    uint64_t byteCount_;
    unsigned char buffer_[64];  // the bytes of the block not yet full
};

std::ostream& operator<<(std::ostream& out, const MD5& digest);

// The MD5 digest of the text's bytes as 32 lower-case hexadecimal digits.
std::string md5(const std::string& text);
