// A progress timer shows part of a sprite: a sector that sweeps clockwise from twelve o'clock
// about the midpoint (RADIAL; counter-clockwise when reversed), or a rectangle that grows from the
// midpoint (BAR). The percentage (0 to 100) is how much is shown. The sprite is held, not a child;
// the timer takes its size, and its colour and opacity go to the sprite.
//
// Bar: along each axis the shown part is 1 - rate * (1 - percentage / 100) of the side, placed so
// that the midpoint stays where it is (midpoint x 0: grows from the left; 1: from the right;
// 0.5: from the centre). A rate of 0 keeps that side whole. The reverse direction is for RADIAL.
//
// ProgressTo and ProgressFromTo move the percentage of a timer over time.
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    // nullptr (and a log line) without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return sprite_; }
    void setSprite(Sprite* sprite);
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    float getPercentage() const { return percentage_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    // In units of the size: (0.5, 0.5) is the centre.
    const Vec2& getMidpoint() const { return midpoint_; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(const Vec2& rate);

    // Whether a point of the timer's space lies in the part shown.
    bool isPointShown(const Vec2& localPoint) const;
    // BAR: the part shown, in the timer's space.
    Rect getBarRect() const;

    void setColor(const Color3B& color) override;
    void setOpacity(uint8_t opacity) override;

    const char* getDescriptionType() const override { return "ProgressTimer"; }
    void describeExtra(std::ostream& out) const override;

    ProgressTimer() = default;

private:
    Sprite* sprite_ = nullptr;
    Type type_ = Type::RADIAL;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

// Moves a progress timer's percentage from where it stands when the action starts to `to`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float toPercentage);
    ProgressTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float from_ = 0, to_ = 0;
};

// Moves a progress timer's percentage from `from` to `to`.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float t) override;

protected:
    float from_ = 0, to_ = 0;
};

}  // namespace engine
