// XXTEA (the corrected block TEA) in its byte-string form, carried in Base64 text. The login
// encoding and the optional encryption of game-server messages use it.
//
// Form: the data bytes are read as little-endian 32-bit words (the last one filled with zero
// bytes) and one more word holding the data's byte length is appended before encryption; the key
// is 16 bytes read as four little-endian words: the key text's bytes padded with zero bytes, or
// the first 16 bytes of a longer key. Decryption reads the length word back and fails unless it
// fits the decrypted size.
//
// Data and key are taken as zero-terminated texts shorter than kXxteaTextLimit bytes, and the
// Base64-decoded data of a decryption must be shorter than kXxteaTextLimit bytes too, so texts of
// up to 1016 bytes round-trip (longer ones still encrypt). The empty text encrypts to the empty
// text and back.
#pragma once

#include <cstddef>
#include <string>

#include "core/util/Base64.h"

constexpr size_t kXxteaTextLimit = 1024;

// Base64 text of the XXTEA encryption of the data's bytes under the key. A data text of
// kXxteaTextLimit bytes or more is not encrypted: the result is the empty text and a log line.
std::string xxtea_encrypt(const std::string& data, const std::string& key);

// Base64-decodes the data, decrypts it under the key and returns the plain text up to its first
// zero byte; the 11 characters "false_false" when the data is not a valid encryption under the key.
std::string xxtea_decrypt(const std::string& data, const std::string& key);

// Forms over the caller's buffers, for callers that must not touch the heap (the message format).

// Length of the longest Base64 text that xxtea_encrypt_to writes (a text of 1023 bytes).
constexpr size_t kXxteaEncryptedLimit =
    base64_encoded_length(((kXxteaTextLimit - 1 + 3) / 4 + 1) * 4);

// Encrypts the first `length` bytes of `text` under the zero-terminated `key` and writes the
// Base64 text and a zero byte into `out`. Returns the text's length, or -1 (nothing written) when
// `length` is kXxteaTextLimit or more or the result and its zero byte do not fit `capacity`.
int xxtea_encrypt_to(const char* text, size_t length, const char* key, char* out, size_t capacity);

// Decrypts `length` characters of Base64 text under `key` and writes the plain text up to its
// first zero byte and a terminating zero into `out`. Returns the plain text's length, or -1
// (nothing written) when the data is not a valid encryption or the result does not fit `capacity`.
int xxtea_decrypt_to(const char* data, size_t length, const char* key, char* out, size_t capacity);
