// Every text key that the system's code looks up has a text in the shipped "chinese.json".
//
// The keys are read from the source tree the build passes in (GC_SOURCE_DIR: core, lobby, games,
// resources, runner), so the list cannot fall behind the code. The scan starts at every call of
// ChineseConfig::getValueByName and follows its argument to the literals it can hold: a literal,
// both sides of a choice, a table written as literals and indexed, a constant or local variable
// with the literals assigned to it, the returns of a function, or a parameter of the enclosing
// function, whose callers are then followed in turn (such as a `text(key)` helper). A table the
// code builds at run time is read from the code itself (kBuiltTables). An argument the scan cannot
// follow fails the test with its place, so a new kind of lookup is seen, not skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "games/seat/UIResultLayer.h"

namespace {

namespace fs = std::filesystem;

// Tables of keys that the code fills at run time, by the name it indexes them with.
std::map<std::string, std::vector<std::string>> builtTables() {
    return {{"YEHandKeyTable", std::vector<std::string>(YEHandKeyTable.begin(), YEHandKeyTable.end())}};
}

// One source file: `code` with the comments blanked, `bare` with the literals' insides blanked
// too (same length, same lines), for finding the structure without being misled by text.
struct Source {
    std::string path;
    std::string code;
    std::string bare;
    // Function bodies: the braces and the parameter list's parentheses, and the function's name.
    struct Function {
        size_t open, close, paramsOpen, paramsClose;
        std::string name;
    };
    std::vector<Function> functions;
    std::vector<size_t> match;  // for each bracket, its partner (npos elsewhere)

    int lineOf(size_t pos) const { return 1 + int(std::count(code.begin(), code.begin() + long(pos), '\n')); }
    std::string place(size_t pos) const { return path + ":" + std::to_string(lineOf(pos)); }
};

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isOpening(char c) { return c == '(' || c == '[' || c == '{'; }

void blank(std::string& s, size_t from, size_t to) {
    for (size_t i = from; i < to && i < s.size(); ++i) {
        if (s[i] != '\n') s[i] = ' ';
    }
}

// Blanks comments in `code`, and comments and literal insides in `bare`.
void lex(Source& src) {
    std::string& c = src.code;
    src.bare = c;
    std::string& b = src.bare;
    size_t i = 0;
    while (i < c.size()) {
        if (c.compare(i, 2, "//") == 0) {
            const size_t end = std::min(c.find('\n', i), c.size());
            blank(c, i, end);
            blank(b, i, end);
            i = end;
        } else if (c.compare(i, 2, "/*") == 0) {
            const size_t end = std::min(c.find("*/", i + 2) + 2, c.size());
            blank(c, i, end);
            blank(b, i, end);
            i = end;
        } else if (c[i] == 'R' && i + 1 < c.size() && c[i + 1] == '"' && (i == 0 || !isIdent(c[i - 1]))) {
            const size_t paren = c.find('(', i);
            const std::string close = ")" + c.substr(i + 2, paren - i - 2) + "\"";
            const size_t end = c.find(close, paren) + close.size();
            blank(b, i + 1, end);
            i = end;
        } else if (c[i] == '"' || c[i] == '\'') {
            const char quote = c[i];
            size_t j = i + 1;
            while (j < c.size() && c[j] != quote) j += c[j] == '\\' ? 2 : 1;
            blank(b, i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
}

const std::set<std::string> kNotFunctions = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"};
const std::set<std::string> kSpecifiers = {"const", "override", "final", "noexcept", "mutable"};

// Skips spaces backwards from `pos` (exclusive); the index of the last non-space before it, or npos.
size_t backOver(const std::string& s, size_t pos) {
    while (pos > 0 && std::isspace(static_cast<unsigned char>(s[pos - 1]))) --pos;
    return pos == 0 ? std::string::npos : pos - 1;
}
size_t forwardOver(const std::string& s, size_t pos) {
    while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
    return pos;
}
// The identifier that ends at `last` (inclusive).
std::string identEndingAt(const std::string& s, size_t last, size_t* start = nullptr) {
    size_t b = last + 1;
    while (b > 0 && isIdent(s[b - 1])) --b;
    if (start) *start = b;
    return s.substr(b, last + 1 - b);
}

// Brackets and function bodies.
void structure(Source& src) {
    const std::string& b = src.bare;
    src.match.assign(b.size(), std::string::npos);
    std::vector<size_t> stack;
    for (size_t i = 0; i < b.size(); ++i) {
        const char ch = b[i];
        if (isOpening(ch)) {
            stack.push_back(i);
        } else if ((ch == ')' || ch == ']' || ch == '}') && !stack.empty()) {
            src.match[i] = stack.back();
            src.match[stack.back()] = i;
            stack.pop_back();
        }
    }
    for (size_t i = 0; i < b.size(); ++i) {
        if (b[i] != '{' || src.match[i] == std::string::npos) continue;
        // A body follows its parameter list and the specifiers after it.
        size_t at = backOver(b, i);
        while (at != std::string::npos && isIdent(b[at])) {
            size_t start = 0;
            if (!kSpecifiers.count(identEndingAt(b, at, &start))) break;
            at = backOver(b, start);
        }
        if (at == std::string::npos || b[at] != ')' || src.match[at] == std::string::npos) continue;
        const size_t paramsOpen = src.match[at];
        const size_t before = backOver(b, paramsOpen);
        if (before == std::string::npos) continue;
        std::string name;
        if (b[before] == ']') {
            name = "<lambda>";
        } else if (isIdent(b[before])) {
            name = identEndingAt(b, before);
            if (kNotFunctions.count(name)) continue;
        } else {
            continue;
        }
        src.functions.push_back({i, src.match[i], paramsOpen, at, name});
    }
}

Source load(const fs::path& path, const fs::path& root) {
    Source src;
    src.path = fs::relative(path, root).string();
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    src.code = text.str();
    lex(src);
    structure(src);
    return src;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") + 1 - b);
}

// Pieces of [from, to) split at `sep` outside brackets, as ranges.
std::vector<std::pair<size_t, size_t>> splitTop(const Source& src, size_t from, size_t to, char sep) {
    std::vector<std::pair<size_t, size_t>> pieces;
    size_t start = from;
    for (size_t i = from; i < to; ++i) {
        const char ch = src.bare[i];
        if (isOpening(ch) && src.match[i] != std::string::npos && src.match[i] < to) {
            i = src.match[i];
        } else if (ch == sep) {
            pieces.push_back({start, i});
            start = i + 1;
        }
    }
    pieces.push_back({start, to});
    return pieces;
}

class KeyScan {
public:
    explicit KeyScan(const fs::path& root) : root_(root) {
        for (const char* dir : {"core", "lobby", "games", "resources", "runner"}) {
            if (!fs::is_directory(root / dir)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
                const std::string ext = entry.path().extension().string();
                if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h" || ext == ".inl")) {
                    sources_.push_back(load(entry.path(), root));
                }
            }
        }
    }

    void run() {
        for (const Source& src : sources_) {
            for (size_t pos : callsOf(src, "getValueByName", true)) followArgument(src, pos, 0);
        }
        for (size_t w = 0; w < wrappers_.size(); ++w) {  // grows while it runs
            const Wrapper wrapper = wrappers_[w];
            int calls = 0;
            for (const Source& src : sources_) {
                if (!sees(src, wrapper)) continue;
                for (size_t pos : callsOf(src, wrapper.name, false)) {
                    ++calls;
                    followArgument(src, pos, wrapper.param);
                }
            }
            if (calls == 0) failures.push_back(wrapper.where + ": no call of " + wrapper.name + " found to follow");
        }
    }

    size_t fileCount() const { return sources_.size(); }

    std::map<std::string, std::string> keys;  // key -> the first place that looks it up
    std::vector<std::string> failures;

private:
    struct Wrapper {
        std::string name;
        size_t param;
        std::string file;   // where it is defined
        std::string where;  // its place
    };

    // The positions of the names of the calls of `name` in a file (not its definitions or
    // declarations). Calls through `.` or `->` count only when `members` is set.
    std::vector<size_t> callsOf(const Source& src, const std::string& name, bool members) const {
        std::vector<size_t> calls;
        const std::string& b = src.bare;
        for (size_t at = b.find(name); at != std::string::npos; at = b.find(name, at + 1)) {
            if ((at > 0 && isIdent(b[at - 1])) || isIdent(b[at + name.size()])) continue;
            const size_t open = forwardOver(b, at + name.size());
            if (open >= b.size() || b[open] != '(' || src.match[open] == std::string::npos) continue;
            // A definition has a body after its parameters.
            size_t after = forwardOver(b, src.match[open] + 1);
            while (after < b.size() && isIdent(b[after])) {
                size_t end = after;
                while (end < b.size() && isIdent(b[end])) ++end;
                if (!kSpecifiers.count(b.substr(after, end - after))) break;
                after = forwardOver(b, end);
            }
            if (after < b.size() && b[after] == '{') continue;
            // What stands before the (qualified) name: a type makes it a declaration.
            size_t start = at;
            size_t prev = backOver(b, start);
            while (prev != std::string::npos && prev > 0 && b[prev] == ':' && b[prev - 1] == ':') {
                const size_t q = backOver(b, prev - 1);
                if (q == std::string::npos || !isIdent(b[q])) break;
                identEndingAt(b, q, &start);
                prev = backOver(b, start);
            }
            if (prev == std::string::npos) continue;
            const bool member = b[prev] == '.' || (b[prev] == '>' && prev > 0 && b[prev - 1] == '-');
            if (member) {
                if (members) calls.push_back(at);
                continue;
            }
            if (isIdent(b[prev])) {
                static const std::set<std::string> kBeforeCalls = {"return", "else", "case", "do", "throw"};
                if (!kBeforeCalls.count(identEndingAt(b, prev))) continue;
            } else if (b[prev] == '*' || b[prev] == '&' || b[prev] == '>' || b[prev] == '~') {
                continue;
            }
            calls.push_back(at);
        }
        return calls;
    }

    // Whether a file can call the wrapper: its own file, the header of the same stem and the files
    // that include that header.
    bool sees(const Source& src, const Wrapper& w) const {
        if (src.path == w.file) return true;
        const std::string header = fs::path(w.file).replace_extension(".h").string();
        return src.path == header || src.code.find("#include \"" + header + "\"") != std::string::npos;
    }

    const Source::Function* enclosing(const Source& src, size_t pos) const {
        const Source::Function* best = nullptr;
        for (const Source::Function& f : src.functions) {
            if (f.open < pos && pos < f.close && (!best || f.open > best->open)) best = &f;
        }
        return best;
    }

    void followArgument(const Source& src, size_t namePos, size_t index) {
        const size_t open = src.bare.find('(', namePos);
        const auto args = splitTop(src, open + 1, src.match[open], ',');
        if (index >= args.size() || args[index].first == args[index].second ||
            trim(src.code.substr(args[index].first, args[index].second - args[index].first)).empty()) {
            failures.push_back(src.place(namePos) + ": a lookup without the argument the scan follows");
            return;
        }
        resolve(src, args[index].first, args[index].second, 0);
    }

    void fail(const Source& src, size_t from, size_t to, const char* why) {
        failures.push_back(src.place(from) + ": cannot tell the key of `" + trim(src.code.substr(from, to - from)) +
                           "` (" + why + ")");
    }

    // Follows the expression [from, to) of a file to the keys it can hold.
    void resolve(const Source& src, size_t from, size_t to, int depth) {
        if (depth > 12) return fail(src, from, to, "too deep");
        const std::string& b = src.bare;
        from = forwardOver(b, from);
        while (to > from && std::isspace(static_cast<unsigned char>(b[to - 1]))) --to;
        if (from >= to) return fail(src, from, to, "empty");
        // A choice: both sides.
        for (size_t i = from; i < to; ++i) {
            const char ch = b[i];
            if (isOpening(ch) && src.match[i] < to) {
                i = src.match[i];
            } else if (ch == '?') {
                int nested = 0;
                for (size_t j = i + 1; j < to; ++j) {
                    if (isOpening(b[j]) && src.match[j] < to) {
                        j = src.match[j];
                    } else if (b[j] == '?') {
                        ++nested;
                    } else if (b[j] == ':' && b[j + 1] != ':' && b[j - 1] != ':') {
                        if (nested-- == 0) {
                            resolve(src, i + 1, j, depth + 1);
                            resolve(src, j + 1, to, depth + 1);
                            return;
                        }
                    }
                }
                return fail(src, from, to, "a choice without its second side");
            }
        }
        // Brackets around it, and .c_str().
        if (b[from] == '(' && src.match[from] == to - 1) return resolve(src, from + 1, to - 1, depth + 1);
        static const std::string kCStr = ".c_str()";
        std::string text = b.substr(from, to - from);
        if (text.size() > kCStr.size() && text.compare(text.size() - kCStr.size(), kCStr.size(), kCStr) == 0) {
            return resolve(src, from, to - kCStr.size(), depth + 1);
        }
        // Literals, side by side.
        if (b[from] == '"') {
            std::string key;
            size_t i = from;
            while (i < to) {
                if (b[i] != '"') return fail(src, from, to, "a literal with more around it");
                const size_t end = b.find('"', i + 1);
                key += src.code.substr(i + 1, end - i - 1);
                i = forwardOver(b, end + 1);
            }
            if (!key.empty()) keys.emplace(key, src.place(from));
            return;
        }
        // A (qualified) name, then an index, a call or nothing.
        size_t i = from;
        std::string name;
        while (i < to) {
            size_t end = i;
            while (end < to && isIdent(b[end])) ++end;
            if (end == i) return fail(src, from, to, "no name");
            name = b.substr(i, end - i);
            i = forwardOver(b, end);
            if (i + 1 < to && b[i] == ':' && b[i + 1] == ':') {
                i = forwardOver(b, i + 2);
                continue;
            }
            break;
        }
        if (i == to) return resolveName(src, from, name, depth);
        if ((b[i] == '[' || b[i] == '(') && src.match[i] == to - 1) {
            if (b[i] == '[') return resolveName(src, from, name, depth);
            if (name == "string") return resolve(src, i + 1, to - 1, depth + 1);  // std::string(...)
            return resolveFunction(src, from, to, name, depth);
        }
        fail(src, from, to, "an expression the scan does not follow");
    }

    // A parameter, a built table, or a variable or constant with the values assigned to it.
    void resolveName(const Source& src, size_t pos, const std::string& name, int depth) {
        static const std::map<std::string, std::vector<std::string>> tables = builtTables();
        const auto built = tables.find(name);
        if (built != tables.end()) {
            for (const std::string& key : built->second) {
                if (!key.empty()) keys.emplace(key, src.place(pos) + " (" + name + ")");
            }
            return;
        }
        const Source::Function* f = enclosing(src, pos);
        if (f) {
            const auto params = splitTop(src, f->paramsOpen + 1, f->paramsClose, ',');
            for (size_t p = 0; p < params.size(); ++p) {
                std::string param = src.bare.substr(params[p].first, params[p].second - params[p].first);
                param = trim(param.substr(0, param.find('=')));
                size_t last = param.size();
                while (last > 0 && !isIdent(param[last - 1])) --last;
                if (last == 0 || identEndingAt(param, last - 1) != name) continue;
                if (f->name == "<lambda>") return fail(src, pos, pos + name.size(), "a parameter of a lambda");
                addWrapper(src, *f, p);
                return;
            }
        }
        // Its values: in the enclosing function, else at namespace scope in the file, else in any file.
        if (f && assignments(src, f->open, f->close, name, depth)) return;
        if (assignments(src, 0, src.bare.size(), name, depth, true)) return;
        for (const Source& other : sources_) {
            if (&other != &src && assignments(other, 0, other.bare.size(), name, depth, true)) return;
        }
        fail(src, pos, pos + name.size(), "no value assigned to it found");
    }

    // Each `name = value` and `name[] = {values}` in [from, to) (outside function bodies when
    // `outside`); false when there is none.
    bool assignments(const Source& src, size_t from, size_t to, const std::string& name, int depth,
                     bool outside = false) {
        const std::string& b = src.bare;
        bool found = false;
        for (size_t at = b.find(name, from); at != std::string::npos && at < to; at = b.find(name, at + 1)) {
            if ((at > 0 && isIdent(b[at - 1])) || isIdent(b[at + name.size()])) continue;
            if (at > 0 && (b[at - 1] == '.' || b[at - 1] == '>')) continue;
            if (outside && enclosing(src, at)) continue;
            size_t i = forwardOver(b, at + name.size());
            if (i < b.size() && b[i] == '[' && src.match[i] != std::string::npos) i = forwardOver(b, src.match[i] + 1);
            if (i + 1 >= b.size() || b[i] != '=' || b[i + 1] == '=') continue;
            const size_t valueFrom = forwardOver(b, i + 1);
            size_t valueTo = valueFrom;
            while (valueTo < b.size() && b[valueTo] != ';' && b[valueTo] != ',') {
                if (isOpening(b[valueTo]) && src.match[valueTo] != std::string::npos) valueTo = src.match[valueTo];
                ++valueTo;
            }
            found = true;
            if (b[valueFrom] == '{' && src.match[valueFrom] != std::string::npos) {
                for (const auto& item : splitTop(src, valueFrom + 1, src.match[valueFrom], ',')) {
                    if (!trim(b.substr(item.first, item.second - item.first)).empty()) {
                        resolve(src, item.first, item.second, depth + 1);
                    }
                }
            } else {
                resolve(src, valueFrom, valueTo, depth + 1);
            }
        }
        return found;
    }

    // What every definition of the function returns.
    void resolveFunction(const Source& src, size_t from, size_t to, const std::string& name, int depth) {
        if (!followedFunctions_.insert(name).second) return;
        bool found = false;
        for (const Source& other : sources_) {
            for (const Source::Function& f : other.functions) {
                if (f.name != name) continue;
                found = true;
                const std::string& b = other.bare;
                for (size_t at = b.find("return", f.open); at != std::string::npos && at < f.close;
                     at = b.find("return", at + 1)) {
                    if (isIdent(b[at - 1]) || isIdent(b[at + 6]) || enclosing(other, at) != &f) continue;
                    size_t end = at + 6;
                    while (end < f.close && b[end] != ';') {
                        if (isOpening(b[end]) && other.match[end] != std::string::npos) end = other.match[end];
                        ++end;
                    }
                    resolve(other, at + 6, end, depth + 1);
                }
            }
        }
        if (!found) fail(src, from, to, "no definition of the function found");
    }

    void addWrapper(const Source& src, const Source::Function& f, size_t param) {
        for (const Wrapper& w : wrappers_) {
            if (w.name == f.name && w.param == param && w.file == src.path) return;
        }
        wrappers_.push_back({f.name, param, src.path, src.place(f.paramsOpen)});
    }

    fs::path root_;
    std::vector<Source> sources_;
    std::vector<Wrapper> wrappers_;
    std::set<std::string> followedFunctions_;
};

class TextTableKeysTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance()->setResourceRoot(GC_SOURCE_DIR "/assets"); }
    void TearDown() override {
        ChineseConfig::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

TEST_F(TextTableKeysTest, EveryKeyTheCodeLooksUpHasAText) {
    KeyScan scan(GC_SOURCE_DIR);
    scan.run();
    ASSERT_GT(scan.fileCount(), 100u);
    for (const std::string& failure : scan.failures) ADD_FAILURE() << failure;

    // The scan reaches each kind of lookup: a literal in a shared step, a helper's parameter, a
    // function's returns, a local assigned in a switch, a table of literals, a choice, a table the
    // code builds.
    for (const char* key : {"Connect_Timeout", "login_error", "bjl_upspeed_apply_playerlist", "SSGoo_Wrong_6",
                            "Benz_up_common_can_chip", "uupan_shuang", "uupan_hou", "yeyeye_10dian"}) {
        EXPECT_EQ(scan.keys.count(key), 1u) << key << " was not found in the code";
    }

    engine::LogCapture log;
    auto* texts = ChineseConfig::getInstance();
    EXPECT_TRUE(log.lines().empty()) << log.joined();
    for (const auto& [key, where] : scan.keys) {
        EXPECT_FALSE(texts->getValueByName(key).empty()) << "\"" << key << "\", looked up at " << where
                                                         << ", has no text in assets/chinese.json";
    }
}

// The scan on a small tree of its own: what it follows, and that what it cannot follow is named.
TEST(TextKeyScan, FollowsEachKindOfLookupAndNamesWhatItCannot) {
    char dirTemplate[] = "/tmp/gc-keyscan-XXXXXX";
    const fs::path root = mkdtemp(dirTemplate);
    fs::create_directories(root / "games");
    std::ofstream(root / "games/a.cpp") << R"(
namespace {
const char* const kKey = "constant";  // getValueByName("not in a comment")
std::string say(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }
const char* pick(int code) {
    switch (code) {
        case 1: return "returned";
        default: return kKey;
    }
}
}  // namespace
void A::run(int code, bool yes) {
    static const char* const keys[] = {"", "table \"one\""};
    const char* local = "local";
    if (yes) local = "assigned";
    say(yes ? "left" : "right");
    say(keys[code]);
    texts->getValueByName(local);
    texts->getValueByName(pick(code));
    texts->getValueByName(std::string("literal").c_str());
    texts->getValueByName(made() + "x");
    texts->getValueByName(YEHandKeyTable[code]);
}
std::string unused(const std::string& key) { return texts->getValueByName(key); }
)";
    KeyScan scan(root);
    scan.run();
    fs::remove_all(root);

    std::set<std::string> keys;
    for (const auto& entry : scan.keys) keys.insert(entry.first);
    std::set<std::string> expected = {"constant", "returned", "table \\\"one\\\"", "local", "assigned", "left",
                                      "right", "literal"};
    for (const std::string& key : YEHandKeyTable) {
        if (!key.empty()) expected.insert(key);
    }
    EXPECT_EQ(keys, expected);
    ASSERT_EQ(scan.failures.size(), 2u);
    EXPECT_NE(scan.failures[0].find("games/a.cpp:21: cannot tell the key of `made() + \"x\"`"), std::string::npos)
        << scan.failures[0];
    EXPECT_NE(scan.failures[1].find("games/a.cpp:24: no call of unused found"), std::string::npos) << scan.failures[1];
}

}  // namespace
