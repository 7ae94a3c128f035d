// Base64 with the standard alphabet and "=" padding (RFC 4648). It carries the enciphered texts of
// the login and of game-server messages, and the server-address file.
#pragma once

#include <cstddef>
#include <string>

// The Base64 text of the bytes, padded with "=" to a multiple of 4 characters.
std::string base64_encode(const unsigned char* bytes, size_t length);

// The bytes of a Base64 text. Reading stops at the first "=" or at the first character that is not
// a letter, a digit, "+" or "/"; each full group of 4 characters gives 3 bytes, a final group of 2
// or 3 characters gives 1 or 2 bytes (a lone final character gives none).
std::string base64_decode(const std::string& text);

// Forms over the caller's buffers, for callers that must not touch the heap.

// Number of characters base64_encode gives for `length` bytes.
constexpr size_t base64_encoded_length(size_t length) { return (length + 2) / 3 * 4; }

// Writes the Base64 text and a terminating zero byte; `out` must hold
// base64_encoded_length(length) + 1 bytes. Returns the number of characters written.
size_t base64_encode_to(const unsigned char* bytes, size_t length, char* out);

// Decodes `length` characters as base64_decode does into `out`. Returns false and writes nothing
// when the bytes would not fit `capacity`; else stores their number in `decodedLength`.
bool base64_decode_to(const char* text, size_t length, unsigned char* out, size_t capacity,
                      size_t* decodedLength);
