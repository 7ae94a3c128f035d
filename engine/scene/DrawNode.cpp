/*
 * Records each shape as a primitive and answers geometry questions from that record. The draw
 * calls append to one list, which the bounds, the hit test and the description then walk in the
 * order drawn. Colours go to either the fill or the border slot depending on the kind, and the hit
 * test reads the same slot, so a new kind must be handled in both places.
 */
#include "engine/scene/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Projects p onto the line through a and b and clamps the result to the segment. For a=(0,0),
// b=(10,0), the point (5,3) gives t=0.5 and distance 3, while (13,4) gives t=1.3, clamped to 1,
// and distance 5 from b. A segment of no length uses t=0, which avoids dividing by zero and
// measures to a.
float distanceToSegment(const Vec2& p, const Vec2& a, const Vec2& b) {
    Vec2 ab = b - a;
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::max(0.0f, std::min(1.0f, t));
    return p.distance(a + ab * t);
}

// Even-odd rule; points on an edge count as inside.
bool insidePolygon(const Vec2& p, const std::vector<Vec2>& v) {
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested as well.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        if (distanceToSegment(p, v[i], v[j]) < 1e-4f) return true;
        // Counts the edges crossed by a ray going right from p. The first test passes only when
        // the ends lie on different sides of p.y, so the division never has a zero divisor. In a
        // square from (0,0) to (10,10), the point (5,5) crosses only the right edge, and one
        // crossing means inside.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside;
}

// The corners run round the outline, as the even-odd test needs: (0,0) and (4,3) give (0,0),
// (4,0), (4,3), (0,3). Any two opposite corners will do.
std::vector<Vec2> rectCorners(const Vec2& o, const Vec2& d) { return {o, Vec2(d.x, o.y), d, Vec2(o.x, d.y)}; }

// A transparent part is not drawn at all; with a threshold below 1, only parts above it count.
bool counts(const Color4F& c, float threshold) { return c.a > 0 && (threshold >= 1 || c.a > threshold); }

void printColor(std::ostream& out, const Color4F& c) {
    out << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

}  // namespace

DrawNode* DrawNode::create() { return createWithInit<DrawNode>(); }

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    primitives_.push_back({Kind::DOT, {centre}, color, {0, 0, 0, 0}, radius});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    // The colour goes into the border slot, which is where containsPoint looks for a segment's
    // alpha.
    primitives_.push_back({Kind::SEGMENT, {from, to}, {0, 0, 0, 0}, color, radius});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    primitives_.push_back({Kind::LINE, {from, to}, {0, 0, 0, 0}, color, 1});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    primitives_.push_back({Kind::RECT, rectCorners(origin, destination), {0, 0, 0, 0}, color, 1});
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    primitives_.push_back({Kind::SOLID_RECT, rectCorners(origin, destination), color, {0, 0, 0, 0}, 0});
}

void DrawNode::drawPolygon(const Vec2* vertices, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    if (!vertices || count < 3) {
        engine::log("draw node: a polygon needs three corners or more, got %d", count);
        return;
    }
    // The corners are copied, so the caller's array need not outlive the call. A negative border
    // width is stored as 0, meaning no border.
    primitives_.push_back({Kind::POLYGON, std::vector<Vec2>(vertices, vertices + count), fillColor, borderColor,
                           std::max(0.0f, borderWidth)});
}

Rect DrawNode::getDrawnBounds() const {
    if (primitives_.empty()) return Rect::ZERO;
    // Starting from infinities lets the first point set all four limits, so negative coordinates
    // work too. A line from (0,0) to (10,0) has width 1 and reach 0.5, giving the rectangle at
    // (-0.5,-0.5) of size 11 by 1.
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& p : primitives_) {
        // Dots and segments reach out by their radius, borders by half their width.
        float reach = p.kind == Kind::DOT || p.kind == Kind::SEGMENT ? p.width : p.width / 2;
        if (p.kind == Kind::SOLID_RECT) reach = 0;
        for (const auto& v : p.points) {
            minX = std::min(minX, v.x - reach);
            minY = std::min(minY, v.y - reach);
            maxX = std::max(maxX, v.x + reach);
            maxY = std::max(maxY, v.y + reach);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

bool DrawNode::containsPoint(const Vec2& point, float alphaThreshold) const {
    for (const auto& p : primitives_) {
        switch (p.kind) {
            case Kind::DOT:
                if (counts(p.fill, alphaThreshold) && point.distance(p.points[0]) <= p.width) return true;
                break;
            case Kind::SEGMENT:
                // Distance to the segment is measured from its nearest end once past it, which is
                // what makes the ends round.
                if (counts(p.border, alphaThreshold) && distanceToSegment(point, p.points[0], p.points[1]) <= p.width)
                    return true;
                break;
            case Kind::SOLID_RECT:
            case Kind::POLYGON:
                if (counts(p.fill, alphaThreshold) && insidePolygon(point, p.points)) return true;
                // The border straddles the edge: with width 4 it also covers points up to 2
                // outside the polygon. It is tested apart from the fill, so a polygon with a
                // transparent fill can still be hit on its border.
                if (p.kind == Kind::POLYGON && p.width > 0 && counts(p.border, alphaThreshold))
                    for (size_t i = 0, j = p.points.size() - 1; i < p.points.size(); j = i++)
                        if (distanceToSegment(point, p.points[i], p.points[j]) <= p.width / 2) return true;
                break;
            case Kind::LINE:
            case Kind::RECT: break;
        }
    }
    return false;
}

void DrawNode::describeExtra(std::ostream& out) const {
    // Indexed by the value of Kind, so the names must stay in the order of that enum.
    static const char* kNames[] = {"dot", "segment", "line", "rect", "solidRect", "polygon"};
    for (const auto& p : primitives_) {
        out << " " << kNames[static_cast<int>(p.kind)] << "[";
        for (size_t i = 0; i < p.points.size(); ++i) out << (i ? " " : "") << p.points[i].x << "," << p.points[i].y;
        if (p.fill.a > 0) {
            out << " fill=";
            printColor(out, p.fill);
        }
        if (p.kind == Kind::DOT) out << " radius=" << p.width;
        if (p.border.a > 0 && p.width > 0) {
            out << " border=";
            printColor(out, p.border);
            out << " width=" << p.width;
        }
        out << "]";
    }
}

}  // namespace engine
