// The line syntax shared by our text asset formats (layouts, sheet frame lists).
//
// One record per line. Blank lines and lines whose first non-space character is '#' are skipped.
// A line's indentation (leading spaces; tabs are refused) is kept for formats that nest records.
// A line is a list of words separated by spaces: a plain word (`Sprite`, `30`), a quoted word
// (`"two words"`, with \" \\ and \n escapes), or an attribute `key=value` whose value may be
// quoted (`text="Hello world"`). Attributes and plain words keep their own order. UTF-8 passes
// through untouched. A byte-order mark at the start of the text is ignored.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace textlines {

struct Line {
    int number = 0;  // 1-based line number in the source text
    int indent = 0;  // leading spaces
    std::vector<std::string> words;
    std::vector<std::pair<std::string, std::string>> attributes;
};

// Splits text into lines. On a syntax error (an unclosed quote, a tab in the indentation, an
// attribute without a key, a key given twice on one line) returns false with `error` set to
// "line N: what".
bool split(const std::string& text, std::vector<Line>& out, std::string& error);

}  // namespace textlines
}  // namespace engine
