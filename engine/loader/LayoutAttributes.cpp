/*
 * Reads the key and value texts of one layout line as typed values. The getters look a key up
 * through find(), which marks it as used, so unusedKeys() means something only after the reading
 * is done. An absent key gives the default silently; a malformed value is logged with its place,
 * clears ok_ and gives the default too, so the caller can go on and report several mistakes in one
 * run. The numeric getters share readNumbers(), and some add checks of their own.
 */
#include "engine/loader/LayoutAttributes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool parseFloat(const char* begin, size_t length, float& out) {
    // Without this an empty piece, as in "1,,2", would pass as 0: strtod reads nothing and stops
    // where it began, which is also the expected end.
    if (length == 0) return false;
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it, so an older error would be taken
    // for this one.
    errno = 0;
    double v = std::strtod(begin, &end);
    // The whole piece must be consumed, which refuses "12px"; isfinite refuses "inf" and "nan",
    // which strtod accepts.
    if (end != begin + length || errno == ERANGE || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

// The comma-separated numbers of `text`, at most `capacity` of them (more is a failure). Each
// piece is read in place: strtod never reads a comma, so it stops where the piece ends.
bool parseList(const std::string& text, float* out, size_t capacity, size_t& count) {
    count = 0;
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        const size_t end = comma == std::string::npos ? text.size() : comma;
        // The capacity is tested before the write, so out is not overrun.
        if (count == capacity || !parseFloat(text.c_str() + start, end - start, out[count])) return false;
        ++count;
        if (comma == std::string::npos) return true;
        start = comma + 1;
    }
}

// Keys are short and many share a length: their first characters tell most of them apart before
// the whole texts are compared.
bool sameKey(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || a[0] == b[0]) && a == b;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(v); }

bool isByte(float v) { return v >= 0 && v <= 255 && std::floor(v) == v; }

}  // namespace

LayoutAttributes::LayoutAttributes(std::string source, int line, Values values)
    : LayoutAttributes(std::make_shared<const std::string>(std::move(source)), line,
                       std::make_shared<const Values>(std::move(values))) {}

LayoutAttributes::LayoutAttributes(std::shared_ptr<const std::string> source, int line,
                                   std::shared_ptr<const Values> values)
    : source_(std::move(source)), line_(line), values_(std::move(values)) {
    // The first 64 marks fit in usedBits_; a longer line gets a flag for each further value, so
    // index 70 is usedRest_[6].
    if (values_->size() > 64) usedRest_.assign(values_->size() - 64, false);
}

void LayoutAttributes::markUsed(size_t index) const {
    if (index < 64) {
        usedBits_ |= uint64_t(1) << index;
    } else {
        usedRest_[index - 64] = true;
    }
}

bool LayoutAttributes::isUsed(size_t index) const {
    return index < 64 ? (usedBits_ >> index & 1) != 0 : usedRest_[index - 64];
}

// The first of two equal keys wins, and the second stays unused. The pointer goes into values_ and
// holds as long as that list does.
const std::string* LayoutAttributes::find(const std::string& key) const {
    const Values& values = *values_;
    for (size_t i = 0; i < values.size(); ++i)
        if (sameKey(values[i].first, key)) {
            markUsed(i);
            return &values[i].second;
        }
    return nullptr;
}

// Does not mark the key as used, so a key that is only tested for still shows in unusedKeys().
bool LayoutAttributes::has(const std::string& key) const {
    return std::any_of(values_->begin(), values_->end(), [&](const auto& kv) { return sameKey(kv.first, key); });
}

std::string LayoutAttributes::where() const { return *source_ + ":" + std::to_string(line_); }

void LayoutAttributes::fail(const std::string& message) const {
    engine::log("%s: %s", where().c_str(), message.c_str());
    ok_ = false;
}

void LayoutAttributes::badValue(const std::string& key, const std::string& value, const char* expected) const {
    fail("bad value '" + value + "' for " + key + " (expected " + expected + ")");
}

std::vector<std::string> LayoutAttributes::unusedKeys() const {
    std::vector<std::string> keys;
    for (size_t i = 0; i < values_->size(); ++i)
        if (!isUsed(i)) keys.push_back((*values_)[i].first);
    return keys;
}

std::string LayoutAttributes::getString(const std::string& key, const std::string& def) const {
    const std::string* v = find(key);
    return v ? *v : def;
}

// The static empty string gives an absent key something to refer to that outlives the call.
const std::string& LayoutAttributes::getStringRef(const std::string& key) const {
    static const std::string kNone;
    const std::string* v = find(key);
    return v ? *v : kNone;
}

// False means either absent or bad, and only bad is logged. "5" read with a minimum of 2 fails as
// not being "x,y". After a failure out may be partly filled.
bool LayoutAttributes::readNumbers(const std::string& key, size_t minCount, size_t maxCount, Numbers& out) const {
    const std::string* v = find(key);
    if (!v) return false;
    if (!parseList(*v, out.v, maxCount, out.count) || out.count < minCount) {
        static const char* kExpected[] = {"", "a number", "x,y", "r,g,b", "x,y,w,h"};
        badValue(key, *v, kExpected[std::min<size_t>(minCount, 4)]);
        return false;
    }
    return true;
}

int LayoutAttributes::getInt(const std::string& key, int def) const {
    Numbers n;
    if (!readNumbers(key, 1, 1, n)) return def;
    // 3.0 passes and 3.5 does not. The limit of 2e9 lies below the largest 32-bit int, 2147483647,
    // so the cast cannot overflow.
    if (std::floor(n.v[0]) != n.v[0] || std::fabs(n.v[0]) > 2e9f) {
        badValue(key, *find(key), "a whole number");
        return def;
    }
    return static_cast<int>(n.v[0]);
}

float LayoutAttributes::getFloat(const std::string& key, float def) const {
    Numbers n;
    return readNumbers(key, 1, 1, n) ? n.v[0] : def;
}

bool LayoutAttributes::getBool(const std::string& key, bool def) const {
    const std::string* v = find(key);
    if (!v) return def;
    if (*v == "true" || *v == "1" || *v == "yes") return true;
    if (*v == "false" || *v == "0" || *v == "no") return false;
    badValue(key, *v, "true or false");
    return def;
}

Vec2 LayoutAttributes::getVec2(const std::string& key, const Vec2& def) const {
    Numbers n;
    return readNumbers(key, 2, 2, n) ? Vec2(n.v[0], n.v[1]) : def;
}

Vec2 LayoutAttributes::getScale(const std::string& key, const Vec2& def) const {
    Numbers n;
    if (!readNumbers(key, 1, 2, n)) return def;
    // A single number serves both axes: "2" gives (2,2).
    return n.count == 1 ? Vec2(n.v[0], n.v[0]) : Vec2(n.v[0], n.v[1]);
}

bool LayoutAttributes::readSides(const std::string& key, size_t count, Numbers& n) const {
    if (!readNumbers(key, count, count, n)) return false;
    // Only the last two numbers are sides, so a rectangle's x and y may be negative: "-5,-5,10,20"
    // passes.
    if (n.v[count - 2] >= 0 && n.v[count - 1] >= 0) return true;
    badValue(key, *find(key), "sides that are not negative");
    return false;
}

Size LayoutAttributes::getSize(const std::string& key, const Size& def) const {
    Numbers n;
    return readSides(key, 2, n) ? Size(n.v[0], n.v[1]) : def;
}

Rect LayoutAttributes::getRect(const std::string& key, const Rect& def) const {
    Numbers n;
    return readSides(key, 4, n) ? Rect(n.v[0], n.v[1], n.v[2], n.v[3]) : def;
}

Color3B LayoutAttributes::getColor3B(const std::string& key, const Color3B& def) const {
    // A fourth part is accepted and checked too, then dropped.
    Color4B c = getColor4B(key, Color4B(def.r, def.g, def.b, 255));
    return Color3B(c.r, c.g, c.b);
}

Color4B LayoutAttributes::getColor4B(const std::string& key, const Color4B& def) const {
    Numbers n;
    if (!readNumbers(key, 3, 4, n)) return def;
    // Checked before toByte(), whose cast would cut 127.5 to 127.
    if (!std::all_of(n.v, n.v + n.count, isByte)) {
        badValue(key, *find(key), "colour parts from 0 to 255");
        return def;
    }
    return Color4B(toByte(n.v[0]), toByte(n.v[1]), toByte(n.v[2]), n.count == 4 ? toByte(n.v[3]) : 255);
}

int LayoutAttributes::getChoice(const std::string& key, const std::vector<std::string>& choices, int def) const {
    const std::string* v = find(key);
    if (!v) return def;
    auto it = std::find(choices.begin(), choices.end(), *v);
    if (it != choices.end()) return static_cast<int>(it - choices.begin());
    std::string list;
    // Builds the expected part of the log line, such as "left|center|right".
    for (const auto& c : choices) list += (list.empty() ? "" : "|") + c;
    badValue(key, *v, list.c_str());
    return def;
}

}  // namespace engine
