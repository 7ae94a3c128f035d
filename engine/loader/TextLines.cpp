/*
 * Turns text into Line records. split() cuts it at newlines, drops blank and '#' lines and passes
 * each remaining one to splitLine(), which measures the indent and calls readWord() until the line
 * is used up. Both share one position that readWord() moves forward. The first fault stops
 * everything, and split() puts the line number before its reason; `out` then still holds the lines
 * before the fault.
 */
#include "engine/loader/TextLines.h"

namespace engine {
namespace textlines {
namespace {

// Reads one word starting at `i` (not a space); quoted parts may appear anywhere in it.
bool readWord(const std::string& s, size_t& i, std::string& word, bool& hadQuote, size_t& eqPos, std::string& error) {
    word.clear();
    hadQuote = false;
    eqPos = std::string::npos;
    while (i < s.size() && s[i] != ' ' && s[i] != '\t') {
        char c = s[i];
        if (c == '"') {
            hadQuote = true;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char q = s[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                // A backslash keeps the next character from being read as syntax, so \" does not
                // close the quote.
                if (q == '\\' && i < s.size()) {
                    char e = s[i++];
                    word += e == 'n' ? '\n' : e;
                } else {
                    word += q;
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            // The word goes on after a closing quote: a="b c"d has the value b cd.
            continue;
        }
        // Only the first '=' before any quote splits: a=b=c is key a with value b=c, while "a=b"
        // stays a plain word. The position counts in `word`, since quotes and backslashes in `s`
        // are dropped.
        if (c == '=' && eqPos == std::string::npos && !hadQuote) eqPos = word.size();
        word += c;
        ++i;
    }
    return true;
}

bool splitLine(const std::string& s, Line& line, std::string& error) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && s[i] == '\t') {
        error = "tab in indentation";
        return false;
    }
    line.indent = static_cast<int>(i);
    std::string word;
    while (i < s.size()) {
        if (s[i] == ' ' || s[i] == '\t') {
            ++i;
            continue;
        }
        bool quoted = false;
        size_t eq = std::string::npos;
        if (!readWord(s, i, word, quoted, eq, error)) return false;
        if (eq == std::string::npos) {
            line.words.push_back(word);
            continue;
        }
        std::string key = word.substr(0, eq);
        if (key.empty()) {
            error = "attribute without a name";
            return false;
        }
        // Duplicates are refused here, so keys within a line are unique.
        for (const auto& kv : line.attributes)
            if (kv.first == key) {
                error = "attribute '" + key + "' given twice";
                return false;
            }
        line.attributes.emplace_back(key, word.substr(eq + 1));
    }
    return true;
}

}  // namespace

bool split(const std::string& text, std::vector<Line>& out, std::string& error) {
    out.clear();
    size_t start = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    int number = 0;
    // With `<=`, text ending in a newline gives one last empty line, which is skipped below.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string raw = text.substr(start, end - start);
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Counted before the skip, so numbers match the text's own lines.
        ++number;
        start = end + 1;
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        Line line;
        line.number = number;
        std::string what;
        if (!splitLine(raw, line, what)) {
            error = "line " + std::to_string(number) + ": " + what;
            return false;
        }
        out.push_back(std::move(line));
    }
    return true;
}

}  // namespace textlines
}  // namespace engine
