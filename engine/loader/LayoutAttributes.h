// The attributes of one record of a text asset (a node line of a layout, a frame line of a sheet),
// read with typed getters. A getter that finds its key with a value it cannot read logs
// "<source>:<line>: bad value ..." and marks the record failed; the caller checks ok() once at the
// end instead of after every read. The getters also note which keys were read, so that unknown
// (misspelt) keys can be reported.
//
// Value syntax: numbers in C form ("12", "-3.5"); pairs "x,y"; rectangles "x,y,w,h"; colours
// "r,g,b" or "r,g,b,a" (0 to 255); booleans "true"/"false" (also "1"/"0", "yes"/"no").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class LayoutAttributes {
public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    LayoutAttributes(std::string source, int line, Values values);
    // The same over a source name and values held elsewhere (the node lines of a parsed layout,
    // built again and again), shared rather than copied.
    LayoutAttributes(std::shared_ptr<const std::string> source, int line, std::shared_ptr<const Values> values);

    bool has(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    // The value itself, without a copy (an empty text when the key is absent); it lives as long as
    // the values do.
    const std::string& getStringRef(const std::string& key) const;
    int getInt(const std::string& key, int def = 0) const;
    float getFloat(const std::string& key, float def = 0) const;
    bool getBool(const std::string& key, bool def = false) const;
    // "x,y"; getScale also takes one number for both.
    Vec2 getVec2(const std::string& key, const Vec2& def = Vec2::ZERO) const;
    Vec2 getScale(const std::string& key, const Vec2& def) const;
    Size getSize(const std::string& key, const Size& def = Size::ZERO) const;
    Rect getRect(const std::string& key, const Rect& def = Rect::ZERO) const;
    Color3B getColor3B(const std::string& key, const Color3B& def = Color3B::WHITE) const;
    // "r,g,b" takes alpha 255.
    Color4B getColor4B(const std::string& key, const Color4B& def = Color4B(255, 255, 255, 255)) const;
    // One of `choices` (an index into it); a value not among them is a bad value.
    int getChoice(const std::string& key, const std::vector<std::string>& choices, int def) const;

    // Marks the record failed with a message of the caller (logged with the source and line).
    void fail(const std::string& message) const;
    bool ok() const { return ok_; }
    // Keys present but never read, in the order they appear.
    std::vector<std::string> unusedKeys() const;
    // "file:line", for the caller's own log lines.
    std::string where() const;
    const Values& values() const { return *values_; }

private:
    // Up to four numbers of one value ("x,y,w,h"), read without allocating: a layout's build reads
    // several from every node.
    struct Numbers {
        float v[4] = {0, 0, 0, 0};
        size_t count = 0;
    };

    const std::string* find(const std::string& key) const;
    bool readNumbers(const std::string& key, size_t minCount, size_t maxCount, Numbers& out) const;
    // Sizes and rectangles: `count` numbers whose last two (the sides) are not negative.
    bool readSides(const std::string& key, size_t count, Numbers& out) const;
    void badValue(const std::string& key, const std::string& value, const char* expected) const;

    void markUsed(size_t index) const;
    bool isUsed(size_t index) const;

    std::shared_ptr<const std::string> source_;
    int line_ = 0;
    std::shared_ptr<const Values> values_;
    // Which values were read: bit i of usedBits_ for the first 64, usedRest_ past them.
    mutable uint64_t usedBits_ = 0;
    mutable std::vector<bool> usedRest_;
    mutable bool ok_ = true;
};

}  // namespace engine
