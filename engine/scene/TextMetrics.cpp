/*
 * Converts between UTF-8 and code points, and measures and wraps text by a fixed advance per code
 * point, without any font. Decoding, counting and measuring share forEachCodePoint, so they agree
 * on what malformed bytes count as. wrapLines adds up the same advances and returns the lines as
 * UTF-8 again.
 */
#include "engine/scene/TextMetrics.h"

namespace engine {
namespace text {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

// Calls visit(code point) for each code point of the text in order, as decodeUtf8 gives them,
// without making the list; returns whether every byte was well formed (no U+FFFD stood in).
template <typename Visit>
bool forEachCodePoint(const std::string& s, Visit visit) {
    bool wellFormed = true;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t len;
        // The lead byte's high bits give the length, and its low bits start the value. For C3 A9,
        // 0x03 shifted by 6 and joined with 0x29 gives 0xE9.
        if (c < 0x80) { cp = c; len = 1; }
        else if ((c >> 5) == 0x6) { cp = c & 0x1F; len = 2; }
        else if ((c >> 4) == 0xE) { cp = c & 0x0F; len = 3; }
        else if ((c >> 3) == 0x1E) { cp = c & 0x07; len = 4; }
        else { visit(kReplacement); wellFormed = false; ++i; continue; }
        // Keeps the loop below from reading past the end. Only one byte is consumed on an error,
        // so the bytes after it are looked at afresh: a text ending in E4 B8 gives two U+FFFD, and
        // E4 41 42 gives U+FFFD, 'A', 'B'.
        if (i + len > s.size()) { visit(kReplacement); wellFormed = false; ++i; continue; }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) { visit(kReplacement); wellFormed = false; ++i; continue; }
        visit(cp);
        i += len;
    }
    return wellFormed;
}

}  // namespace

std::vector<uint32_t> decodeUtf8(const std::string& s) {
    std::vector<uint32_t> out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    forEachCodePoint(s, [&](uint32_t cp) { out.push_back(cp); });
    return out;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+4E2D, for example, becomes E4 B8 AD: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string encodeUtf8(const std::vector<uint32_t>& cps) {
    std::string out;
    for (uint32_t cp : cps) appendUtf8(out, cp);
    return out;
}

size_t utf8Length(const std::string& s) {
    size_t n = 0;
    forEachCodePoint(s, [&](uint32_t) { ++n; });
    return n;
}

// Steps from lead byte to lead byte without decoding. In a text of 'a', U+4E2D and 'b', n = 2
// gives 1 + 3 = 4, where 'b' starts.
size_t utf8Offset(const std::string& s, size_t n) {
    size_t i = 0, count = 0;
    while (i < s.size() && count < n) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        i += len;
        ++count;
    }
    // A sequence cut short at the end can carry i past the size, hence the limit.
    return i < s.size() ? i : s.size();
}

float advanceOf(uint32_t cp, float fontSize) { return (cp < 0x80 ? kNarrowAdvance : kWideAdvance) * fontSize; }

// A '\n' is counted like any narrow character, so text with breaks should be measured line by
// line.
float widthOf(const std::string& s, float fontSize) {
    float w = 0;
    forEachCodePoint(s, [&](uint32_t cp) { w += advanceOf(cp, fontSize); });
    return w;
}

float lineHeight(float fontSize) { return kLineHeight * fontSize; }

std::vector<std::string> wrapLines(const std::string& s, float fontSize, float maxWidth) {
    std::vector<std::string> lines;
    // Most texts are one well-formed line that fits (or is not wrapped): that line is the text
    // itself. The width adds up as the wrap below adds it, so it fits exactly when no break would
    // come.
    if (s.find('\n') == std::string::npos) {
        float whole = 0;
        const bool wellFormed = forEachCodePoint(s, [&](uint32_t cp) { whole += advanceOf(cp, fontSize); });
        // Malformed text takes the long way, where re-encoding turns bad bytes into U+FFFD;
        // returning s would keep them. The small tolerance absorbs float rounding and must match
        // the one in the loop below.
        if (wellFormed && (maxWidth <= 0 || whole <= maxWidth + 1e-4f)) {
            lines.push_back(s);
            return lines;
        }
    }
    std::vector<uint32_t> cps = decodeUtf8(s);
    std::vector<uint32_t> line;
    float width = 0;
    size_t lastSpace = std::string::npos;  // index in `line` just after the last space
    auto flush = [&]() {
        lines.push_back(encodeUtf8(line));
        line.clear();
        width = 0;
        lastSpace = std::string::npos;
    };
    for (uint32_t cp : cps) {
        if (cp == '\n') {
            flush();
            continue;
        }
        float adv = advanceOf(cp, fontSize);
        // The test for an empty line lets a character wider than maxWidth still have a line of its
        // own.
        if (maxWidth > 0 && !line.empty() && width + adv > maxWidth + 1e-4f) {
            if (cp == ' ') {
                // The space that overflows ends the line and is dropped.
                flush();
                continue;
            }
            if (lastSpace != std::string::npos) {
                // The unfinished word is copied out first because flush clears the line and its
                // width. At font size 10 and maxWidth 30, "ab cdef" overflows at 'f' with
                // lastSpace 3: "ab" is flushed, "cde" starts the next line with width 15, and 'f'
                // joins it.
                std::vector<uint32_t> rest(line.begin() + static_cast<long>(lastSpace), line.end());
                line.resize(lastSpace);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                flush();
                line = rest;
                for (uint32_t r : line) width += advanceOf(r, fontSize);
            } else {
                // With no space to break at, the line ends right before this character: "abcdefgh"
                // under the same limits gives "abcdef" and "gh".
                flush();
            }
        }
        line.push_back(cp);
        width += adv;
        if (cp == ' ') lastSpace = line.size();
    }
    // Pushed even when empty, so the result has at least one line and a trailing '\n' yields an
    // empty last line.
    lines.push_back(encodeUtf8(line));
    return lines;
}

}  // namespace text
}  // namespace engine
