// A node that draws shapes: dots, segments, lines, rectangles and polygons, in its own space.
// The stand-in draws nothing, so the node records what it was asked to draw; tests and dumps read
// the record, and a clipping node uses the filled shapes as its stencil (containsPoint).
#pragma once

#include <ostream>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    enum class Kind { DOT, SEGMENT, LINE, RECT, SOLID_RECT, POLYGON };

    struct Primitive {
        Kind kind;
        std::vector<Vec2> points;  // dot: centre; segment, line: ends; rectangles and polygons: corners
        Color4F fill{0, 0, 0, 0};  // the inside (dot, solid rectangle, polygon); transparent for outlines
        Color4F border{0, 0, 0, 0};  // the outline (segment, line, rectangle, polygon border)
        float width = 0;  // dot and segment: radius; polygon: border width; line, rectangle: 1
    };

    static DrawNode* create();

    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    // A thick segment with round ends.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A thin line.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // The outline of the rectangle with opposite corners `origin` and `destination`.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A filled polygon with a border (borderWidth 0: none).
    void drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    void drawPolygon(const std::vector<Vec2>& vertices, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor) {
        drawPolygon(vertices.data(), static_cast<int>(vertices.size()), fillColor, borderWidth, borderColor);
    }
    void clear() { primitives_.clear(); }

    const std::vector<Primitive>& getPrimitives() const { return primitives_; }
    // The smallest rectangle holding everything drawn (Rect::ZERO when nothing is).
    Rect getDrawnBounds() const;
    // Whether a point of the node's space lies in a filled shape (dot, segment, solid rectangle,
    // polygon with its border) whose alpha is above the threshold; thin lines and outlines never
    // count. A threshold of 1 or more counts every shape that is drawn at all (alpha above 0).
    bool containsPoint(const Vec2& point, float alphaThreshold = 1) const;

    const char* getDescriptionType() const override { return "DrawNode"; }
    void describeExtra(std::ostream& out) const override;

private:
    std::vector<Primitive> primitives_;
};

}  // namespace engine
