/*
 * Keeps string settings in a sorted map and saves them as a line-based text file. The constructor
 * loads the file through parse(), the typed getters and setters convert to and from the stored
 * strings, and flush() writes serialize()'s text when something has changed. parse() accepts a
 * file whole or not at all, so a damaged one gives an empty store. Setters change memory only; the
 * file follows at flush(), which the destructor also calls.
 */
#include "engine/platform/UserDefault.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {
UserDefault* g_instance = nullptr;

// File layout, one record a line, each line ended by '\n':
//   UserDefault 1
//   <key>=<value>          (once per entry, in key order)
//   end <number of entries>
// Keys and values are escaped: every byte outside '!'..'~', and '%' and '=', is written as %XX.
// The closing count catches a file cut short at a line boundary.
const char kHeader[] = "UserDefault 1";
const char kTrailer[] = "end ";

// Space, control bytes and '=' are not plain, so an escaped key or value can neither break its
// line nor be split at the wrong place.
bool isPlain(unsigned char c) { return c > 0x20 && c < 0x7f && c != '%' && c != '='; }

// Example: "a b=1" becomes "a%20b%3D1".
void appendEscaped(std::string& out, const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (isPlain(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
}

// Takes lower-case digits as well, though appendEscaped() writes upper case. -1 marks a character
// that is no hex digit.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Decodes the range [begin, end) and refuses what appendEscaped() could not have meant: a cut or
// malformed escape, or a raw byte that should have been escaped.
bool unescape(const std::string& text, size_t begin, size_t end, std::string& out) {
    out.clear();
    for (size_t i = begin; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both digits must lie inside the range: "%4" at its end fails, "%41" passes.
            if (i + 2 >= end) return false;
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi < 0 || lo < 0) return false;
            // "%3D" gives 3 << 4 | 13 = 61, which is '='.
            out += static_cast<char>(hi << 4 | lo);
            i += 2;
        } else if (isPlain(c)) {
            out += static_cast<char>(c);
        } else {
            return false;
        }
    }
    return true;
}

std::string serialize(const std::map<std::string, std::string>& values) {
    std::string out = kHeader;
    out += '\n';
    for (const auto& [key, value] : values) {
        appendEscaped(out, key);
        out += '=';
        appendEscaped(out, value);
        out += '\n';
    }
    // An empty map still gives a valid file: the header, then "end 0".
    out += kTrailer + std::to_string(values.size()) + '\n';
    return out;
}

// Fills `values` from a file's text; false when the text is not a whole store file.
bool parse(const std::string& text, std::map<std::string, std::string>& values) {
    values.clear();
    // The closing newline also guarantees that the search for a line end below finds one for every
    // line.
    if (text.empty() || text.back() != '\n') return false;
    size_t lineStart = 0;
    bool sawHeader = false;
    bool sawTrailer = false;
    while (lineStart < text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        std::string line = text.substr(lineStart, lineEnd - lineStart);
        if (!sawHeader) {
            if (line != kHeader) return false;
            sawHeader = true;
        } else if (sawTrailer) {
            return false;  // nothing may follow the closing count
        } else if (line.compare(0, std::strlen(kTrailer), kTrailer) == 0) {
            // No entry can pass for this line, because a space in a key is written as %20. The
            // count is of distinct keys, so a key listed twice fails: two "a=" lines followed by
            // "end 2" leave one entry in the map.
            if (line != kTrailer + std::to_string(values.size())) return false;
            sawTrailer = true;
        } else {
            // The first '=' is the separator. A further one in the value is not plain and makes
            // unescape() fail.
            size_t eq = line.find('=');
            if (eq == std::string::npos) return false;
            std::string key, value;
            if (!unescape(line, 0, eq, key) || !unescape(line, eq + 1, line.size(), value)) return false;
            values[key] = value;
        }
        lineStart = lineEnd + 1;
    }
    // A file that ends before its count is refused, even when each line in it was good.
    return sawTrailer;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!g_instance) g_instance = new UserDefault();
    return g_instance;
}

void UserDefault::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

// The path is fixed here, so a writable path set later does not move this instance's file.
UserDefault::UserDefault() : path_(FileUtils::getInstance()->getWritablePath() + "UserDefault.txt") { load(); }

// Saves unsaved changes when the instance is destroyed; a failure at this point is only logged.
UserDefault::~UserDefault() { flush(); }

void UserDefault::load() {
    std::string text;
    if (!FileUtils::readFileAtPath(path_, text)) {
        // A missing file is normal on a first start, so only other errors are logged.
        if (errno != ENOENT) engine::log("UserDefault: cannot read %s (%s), starting empty", path_.c_str(), std::strerror(errno));
        return;
    }
    if (!parse(text, values_)) {
        engine::log("UserDefault: %s is broken, starting empty", path_.c_str());
        // parse() may have taken in some entries before it met the bad line.
        values_.clear();
    }
}

bool UserDefault::flush() {
    if (!dirty_) return true;
    if (!FileUtils::writeFileAtomically(path_, serialize(values_), 0600)) {
        engine::log("UserDefault: cannot write %s", path_.c_str());
        return false;
    }
    // Cleared only after a successful write, so a failed flush is tried again by the next one.
    dirty_ = false;
    return true;
}

// The pointer leads into the map and holds until that entry is erased; null means there is no such
// key.
const std::string* UserDefault::find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const std::string& key, std::string value) {
    auto it = values_.find(key);
    // Storing the value already held does not mark the store dirty, which spares a file write.
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

bool UserDefault::hasKey(const std::string& key) const { return find(key) != nullptr; }

void UserDefault::deleteValueForKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

std::string UserDefault::getStringForKey(const std::string& key) { return getStringForKey(key, std::string()); }

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const std::string* v = find(key);
    // A stored empty string is returned as it is; the default is for a missing key only.
    return v ? *v : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key) { return getIntegerForKey(key, 0); }

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const std::string* v = find(key);
    // strtol would skip leading white space, so " 7" is turned away here and gives the default.
    if (!v || v->empty() || std::isspace(static_cast<unsigned char>((*v)[0]))) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v->c_str(), &end, 10);
    // The whole text must be a number that fits an int: "12px" gives the default, and so does
    // "3000000000", even where long is wide enough to hold it.
    if (errno != 0 || end != v->c_str() + v->size() || n < INT_MIN || n > INT_MAX) return defaultValue;
    return static_cast<int>(n);
}

bool UserDefault::getBoolForKey(const std::string& key) { return getBoolForKey(key, false); }

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const std::string* v = find(key);
    // Only the exact words setBoolForKey() writes count; "1" or "TRUE" gives the default.
    if (v && *v == "true") return true;
    if (v && *v == "false") return false;
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key) { return getFloatForKey(key, 0.0f); }

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const std::string* v = find(key);
    if (!v || v->empty() || std::isspace(static_cast<unsigned char>((*v)[0]))) return defaultValue;
    char* end = nullptr;
    float f = std::strtof(v->c_str(), &end);  // out of range reads as inf or the nearest tiny value
    // Trailing text such as in "1.5x" gives the default.
    if (end != v->c_str() + v->size()) return defaultValue;
    return f;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { set(key, value); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { set(key, std::to_string(value)); }

void UserDefault::setBoolForKey(const std::string& key, bool value) { set(key, value ? "true" : "false"); }

void UserDefault::setFloatForKey(const std::string& key, float value) {
    char buf[32];
    // Nine significant digits are enough to read back the same float: 0.1f is stored as
    // "0.100000001". The longest such text fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(value));
    set(key, buf);
}

}  // namespace engine
