// Deterministic text metrics. The stand-in draws no glyphs, so text is measured by a fixed rule:
//   - a code point below 0x80 advances 0.5 x font size (a space too);
//   - any other code point (Chinese, full-width punctuation, emoji) advances 1.0 x font size;
//   - a line is 1.25 x font size high.
// Word wrap at a maximum width breaks after the last space that fits, or between any two
// characters when a word alone is wider than the line (Chinese text has no spaces).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace text {

constexpr float kNarrowAdvance = 0.5f;
constexpr float kWideAdvance = 1.0f;
constexpr float kLineHeight = 1.25f;

// Code points of a UTF-8 text; a malformed byte counts as one code point U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& s);
std::string encodeUtf8(const std::vector<uint32_t>& cps);
void appendUtf8(std::string& out, uint32_t cp);
// Number of code points.
size_t utf8Length(const std::string& s);
// Byte offset where the n-th code point starts (the size when n is past the end).
size_t utf8Offset(const std::string& s, size_t n);

float advanceOf(uint32_t cp, float fontSize);
float widthOf(const std::string& s, float fontSize);
// Lines after explicit '\n' breaks and, when maxWidth > 0, word wrap.
std::vector<std::string> wrapLines(const std::string& s, float fontSize, float maxWidth);
float lineHeight(float fontSize);

}  // namespace text
}  // namespace engine
