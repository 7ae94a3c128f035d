/*
 * Turns script text into a list of actions, line by line. readAction splits a line into words,
 * fills in the variables and sets the fields that its action word needs. The helpers report a
 * fault by throwing LineError; parseScript catches it, adds the script's name and line number, and
 * returns false with the caller's script unchanged. loadScript sends a file's text down the same
 * path, and selectParts picks actions by the part name that parseScript put on them.
 */
#include "runner/Script.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace runner {

namespace {

using KeyCode = engine::EventKeyboard::KeyCode;

struct KeyName {
    const char* name;
    KeyCode code;
};
// The names the "key" action takes, also listed in its error message. KEY_NONE must stay out of
// this table, because readAction takes that code to mean that no name matched.
const KeyName kKeys[] = {
    {"back", KeyCode::KEY_BACK},   {"enter", KeyCode::KEY_ENTER}, {"tab", KeyCode::KEY_TAB},
    {"escape", KeyCode::KEY_ESCAPE}, {"menu", KeyCode::KEY_MENU}, {"space", KeyCode::KEY_SPACE},
    {"backspace", KeyCode::KEY_BACKSPACE},
};

// `text` has quotes and escapes undone, while begin and end (one past the last character) frame
// the word as written. In the line `a "b c"` the second word has the text `b c`, begin 2 and end
// 7.
struct Token {
    std::string text;
    bool quoted = false;
    size_t begin = 0, end = 0;  // where it stands in the line
};

// A line failed to read: the message without the "NAME:LINE: " in front.
struct LineError {
    std::string reason;
};

// The "\r" counts as a blank because getline takes off only the "\n"; files with CRLF line ends
// then read like others.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The search goes on behind the closing brace of the input, so a value that itself holds "${" is
// copied as plain text and not replaced again. With n set to 5, "#${n}/ok" becomes "#5/ok". A "$"
// without "{" is an ordinary character.
std::string substitute(const std::string& line, const Variables& variables) {
    std::string out;
    size_t at = 0;
    while (true) {
        const size_t open = line.find("${", at);
        if (open == std::string::npos) break;
        const size_t close = line.find('}', open + 2);
        if (close == std::string::npos) throw LineError{"\"${\" without its \"}\""};
        const std::string name = line.substr(open + 2, close - open - 2);
        auto it = variables.find(name);
        if (it == variables.end()) throw LineError{"unknown variable \"" + name + "\""};
        out.append(line, at, open - at);
        out += it->second;
        at = close + 1;
    }
    out.append(line, at, std::string::npos);
    return out;
}

// The words of a line up to its comment.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        Token t;
        t.begin = i;
        // Inside quotes, blanks and "#" are plain text, and "" makes a word of no characters.
        if (line[i] == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash before a character other than n or t gives that character, which is
                // how a quote or a backslash gets into a text. As the last character of the line
                // it escapes nothing, and the quote then counts as unclosed.
                if (c == '\\' && i < line.size()) {
                    const char e = line[i++];
                    c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
                }
                t.text += c;
            }
            if (!closed) throw LineError{"a quote without its end"};
            // Without this, `"a"b` would pass as two words.
            if (i < line.size() && !isBlank(line[i])) throw LineError{"text right after a closing quote"};
        } else {
            while (i < line.size() && !isBlank(line[i])) t.text += line[i++];
            // A line whose first word starts with "#", and everything after a lone "#", is a comment.
            if ((tokens.empty() && t.text[0] == '#') || t.text == "#") break;
        }
        // A later word such as "#12" gets here, so "tap #12 # note" gives the two words "tap" and
        // "#12".
        t.end = i;
        tokens.push_back(std::move(t));
    }
    return tokens;
}

// The whole text must be a finite number of 0 or more. errno is cleared first because strtod sets
// it on a range error but does not reset it on success. "1.5" reads and "1.5s" does not, so "wait"
// cuts its unit off before the call.
double readSeconds(const std::string& text, const char* what) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || errno || !std::isfinite(v) || v < 0)
        throw LineError{std::string("bad ") + what + " \"" + text + "\""};
    return v;
}

// Base 10 is fixed, so "010" is 10 and not octal. A number too large for a long sets errno and is
// refused.
long readCount(const std::string& text, const char* what) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end || errno || v < 0) throw LineError{std::string("bad ") + what + " \"" + text + "\""};
    return v;
}

// A distance in design points, either way.
float readDistance(const std::string& text) {
    // Unlike the two readers above, this one takes negative values. The size is checked while the
    // value is still a double: 1e6 passes and 1e7 is refused.
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end || errno || !std::isfinite(v) || std::fabs(v) > 1e6)
        throw LineError{"bad distance \"" + text + "\""};
    return static_cast<float>(v);
}

// "list/#12/ok" gives the name "list", the tag 12 and the name "ok". Each step needs at least one
// character, so an empty text, "/a", "a/" and "a//b" all throw.
NodePath readPath(const std::string& text) {
    NodePath path;
    path.text = text;
    size_t at = 0;
    while (true) {
        const size_t slash = text.find('/', at);
        const std::string part = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
        if (part.empty()) throw LineError{"empty step in the node path \"" + text + "\""};
        PathStep step;
        if (part[0] == '#') {
            char* end = nullptr;
            errno = 0;
            const long tag = std::strtol(part.c_str() + 1, &end, 10);
            // A lone "#" is caught by its size, since strtol reads an empty text as 0 without a
            // fault. A long can be wider than an int, so the range is checked before the cast;
            // negative tags pass.
            if (part.size() == 1 || *end || errno || tag < INT_MIN || tag > INT_MAX)
                throw LineError{"bad tag \"" + part + "\" in the node path \"" + text + "\""};
            step.byTag = true;
            step.tag = static_cast<int>(tag);
        } else {
            step.name = part;
        }
        path.steps.push_back(std::move(step));
        if (slash == std::string::npos) break;
        at = slash + 1;
    }
    return path;
}

// Counts the words behind the action word. `tokens` must not be empty, or the subtraction would
// wrap round; readAction has returned by then for a line without words.
void expectWords(const std::vector<Token>& tokens, size_t least, size_t most, const char* usage) {
    const size_t args = tokens.size() - 1;
    if (args < least || args > most) throw LineError{tokens[0].text + " takes " + usage};
}

// The text of an "expect": one word or quoted text, or the rest of the line as written.
std::string restOfLine(const std::string& line, const std::vector<Token>& tokens, const Variables& variables) {
    // Needs at least two tokens. A single word comes from its token, with quotes and variables
    // already dealt with. Several bare words are cut out of the raw line instead, which keeps the
    // blanks between them as written and means that the variables must be replaced here.
    if (tokens.size() == 2) return tokens[1].text;
    for (size_t i = 1; i < tokens.size(); ++i)
        if (tokens[i].quoted) throw LineError{"quote the whole text, or none of it"};
    return substitute(line.substr(tokens[1].begin, tokens.back().end - tokens[1].begin), variables);
}

// Reads one line; false for a line without an action. Variables are replaced in each word, so a
// value with blanks or quotes stays one word, and never in comments.
bool readAction(const std::string& line, const Variables& variables, Action& a) {
    std::vector<Token> tokens = tokenize(line);
    if (tokens.empty()) return false;
    for (Token& t : tokens) t.text = substitute(t.text, variables);
    // Keeps the quotes as written and leaves out the comment, which lies behind the last token.
    a.source = substitute(line.substr(tokens.front().begin, tokens.back().end - tokens.front().begin), variables);
    // A quoted first word becomes an empty action word, so it ends in the "unknown action" error
    // even if it spells an action.
    const std::string word = tokens[0].quoted ? std::string() : tokens[0].text;
    if (word == "tap" || word == "find" || word == "gone") {
        expectWords(tokens, 1, 1, "one node path");
        a.kind = word == "tap" ? ActionKind::Tap : word == "find" ? ActionKind::Find : ActionKind::Gone;
        a.target = readPath(tokens[1].text);
    } else if (word == "type") {
        expectWords(tokens, 1, 2, "a text, or a text field and a text (quote a text with spaces)");
        a.kind = ActionKind::Type;
        if (tokens.size() == 3) a.target = readPath(tokens[1].text);
        a.text = tokens.back().text;
        // Cut just before the last word, so a typed text such as a password can be left out of a
        // report: `type field abc` keeps `type field ` and then has kHiddenText.
        a.hiddenSource =
            substitute(line.substr(tokens.front().begin, tokens.back().begin - tokens.front().begin), variables) +
            kHiddenText;
    } else if (word == "drag") {
        const char* usage = "a node path and a distance right and up (\"drag ScrollView_games -300 0\"), and "
                            "maybe \"until\" and the node path to bring within reach";
        // The count alone does not settle it: with six words the fifth must be a bare "until", and
        // five words fit neither form.
        if (tokens.size() != 4 && !(tokens.size() == 6 && tokens[4].text == "until" && !tokens[4].quoted))
            throw LineError{std::string("drag takes ") + usage};
        a.kind = ActionKind::Drag;
        a.target = readPath(tokens[1].text);
        a.offset = engine::Vec2(readDistance(tokens[2].text), readDistance(tokens[3].text));
        if (a.offset.x == 0 && a.offset.y == 0) throw LineError{"drag of no distance"};
        if (tokens.size() == 6) a.until = readPath(tokens[5].text);
    } else if (word == "touch") {
        expectWords(tokens, 2, 2, "a design point (\"touch 400 300\")");
        a.kind = ActionKind::Touch;
        // Holds a point here, where "drag" keeps a distance in the same field.
        a.offset = engine::Vec2(readDistance(tokens[1].text), readDistance(tokens[2].text));
    } else if (word == "part") {
        expectWords(tokens, 1, 1, "a name");
        a.kind = ActionKind::Part;
        a.text = tokens[1].text;
    } else if (word == "erase") {
        expectWords(tokens, 0, 1, "nothing, or a number of characters");
        a.kind = ActionKind::Erase;
        // A count of 0 stands for "no number given", so a written 0 is refused below; it would
        // otherwise mean the same as a plain "erase".
        a.count = tokens.size() == 2 ? readCount(tokens[1].text, "number of characters") : 0;
        if (tokens.size() == 2 && a.count == 0) throw LineError{"erase of 0 characters"};
    } else if (word == "key") {
        expectWords(tokens, 1, 1, "a key name");
        a.kind = ActionKind::Key;
        for (const KeyName& k : kKeys)
            if (tokens[1].text == k.name) a.key = k.code;
        // Relies on an Action whose key starts as KEY_NONE; parseScript makes a new one for each
        // line.
        if (a.key == KeyCode::KEY_NONE) {
            std::string names;
            for (const KeyName& k : kKeys) names += std::string(names.empty() ? "" : ", ") + k.name;
            throw LineError{"unknown key \"" + tokens[1].text + "\" (keys: " + names + ")"};
        }
    } else if (word == "wait") {
        expectWords(tokens, 1, 1, "seconds (\"wait 2\") or frames (\"wait 30f\")");
        const std::string& v = tokens[1].text;
        // "30f" waits 30 frames, while "2" and "2s" both wait 2 seconds. A lone "f" leaves an
        // empty text, which readCount refuses.
        if (!v.empty() && v.back() == 'f') {
            a.kind = ActionKind::WaitFrames;
            a.count = readCount(v.substr(0, v.size() - 1), "number of frames");
        } else {
            a.kind = ActionKind::WaitSeconds;
            a.seconds = readSeconds(!v.empty() && v.back() == 's' ? v.substr(0, v.size() - 1) : v, "number of seconds");
        }
    } else if (word == "timeout") {
        expectWords(tokens, 1, 1, "a number of seconds");
        a.kind = ActionKind::Timeout;
        // No unit is cut off here: "10" reads and "10s" is refused.
        a.seconds = readSeconds(tokens[1].text, "number of seconds");
    } else if (word == "print") {
        expectWords(tokens, 0, 0, "nothing");
        a.kind = ActionKind::Print;
    } else if (word == "expect") {
        // Must hold before restOfLine looks at the second token. There is no upper limit, as a
        // bare text may have several words.
        if (tokens.size() < 2) throw LineError{"expect takes a text"};
        a.kind = ActionKind::Expect;
        a.text = restOfLine(line, tokens, variables);
        // Checked after the variables are filled in, since a value can be empty too.
        if (a.text.empty()) throw LineError{"expect of an empty text"};
    } else {
        throw LineError{"unknown action \"" + tokens[0].text + "\""};
    }
    return true;
}

}  // namespace

bool parseScript(const std::string& text, const std::string& name, const Variables& variables, Script& out,
                 std::string& error) {
    Script script;
    script.name = name;
    std::istringstream in(text);
    std::string raw;
    std::string part;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before the line is read, so blank and comment lines count as well and the first
        // line is 1.
        ++number;
        Action a;
        a.line = number;
        try {
            if (!readAction(raw, variables, a)) continue;
        } catch (const LineError& e) {
            error = name + ":" + std::to_string(number) + ": " + e.reason;
            return false;
        }
        // Set before the action is stamped, so a "part" line belongs to the part it opens and is
        // kept or dropped with it.
        if (a.kind == ActionKind::Part) part = a.text;
        a.part = part;
        script.actions.push_back(std::move(a));
    }
    out = std::move(script);
    return true;
}

// Kept actions stay in order and keep their line numbers in the full script. A part name used in
// two places is kept or dropped in both.
Script selectParts(const Script& script, const std::function<bool(const std::string& part)>& keep) {
    Script out;
    out.name = script.name;
    for (const Action& a : script.actions)
        if (keep(a.part)) out.actions.push_back(a);
    return out;
}

// The path serves as the script's name, so faults read "PATH:LINE: reason". An empty file gives a
// script without actions and is no error.
bool loadScript(const std::string& path, const Variables& variables, Script& out, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return parseScript(text.str(), path, variables, out, error);
}

}  // namespace runner
