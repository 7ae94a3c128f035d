#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

uint64_t g_nextSerial = 1;

void project(const std::vector<Vec2>& poly, const Vec2& axis, float& lo, float& hi) {
    lo = hi = poly[0].x * axis.x + poly[0].y * axis.y;
    for (const Vec2& p : poly) {
        const float d = p.x * axis.x + p.y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}

// True when an edge normal of `edges` separates the two polygons.
bool separatedByEdgesOf(const std::vector<Vec2>& edges, const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 e = edges[(i + 1) % n] - edges[i];
        const Vec2 axis(-e.y, e.x);
        if (axis.x == 0 && axis.y == 0) continue;
        float aLo, aHi, bLo, bHi;
        project(a, axis, aLo, aHi);
        project(b, axis, bLo, bHi);
        if (aHi < bLo || bHi < aLo) return true;
    }
    return false;
}

Rect boundsOf(const std::vector<std::vector<Vec2>>& polys) {
    bool first = true;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const auto& poly : polys) {
        for (const Vec2& p : poly) {
            if (first) {
                x0 = x1 = p.x;
                y0 = y1 = p.y;
                first = false;
            }
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool boundsMeet(const Rect& a, const Rect& b) {
    return a.getMinX() <= b.getMaxX() && b.getMinX() <= a.getMaxX() && a.getMinY() <= b.getMaxY() &&
           b.getMinY() <= a.getMaxY();
}

bool testsContact(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->getCategoryBitmask() & b->getContactTestBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getContactTestBitmask()) != 0;
}

bool collides(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->getCategoryBitmask() & b->getCollisionBitmask()) != 0 &&
           (b->getCategoryBitmask() & a->getCollisionBitmask()) != 0;
}

bool bodiesOverlap(const std::vector<std::vector<Vec2>>& pa, const std::vector<std::vector<Vec2>>& pb) {
    for (const auto& x : pa) {
        for (const auto& y : pb) {
            if (convexPolygonsOverlap(x, y)) return true;
        }
    }
    return false;
}

}  // namespace

bool convexPolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    if (a.size() < 3 || b.size() < 3) return false;
    return !separatedByEdgesOf(a, a, b) && !separatedByEdgesOf(b, a, b);
}

// --- body -------------------------------------------------------------------------------------

PhysicsBody::PhysicsBody() : serial_(g_nextSerial++) {}

PhysicsBody::~PhysicsBody() = default;

PhysicsBody* PhysicsBody::createBox(const Size& size) {
    const float w = size.width / 2, h = size.height / 2;
    return createPolygons({{Vec2(-w, -h), Vec2(-w, h), Vec2(w, h), Vec2(w, -h)}});
}

PhysicsBody* PhysicsBody::createPolygons(const std::vector<std::vector<Vec2>>& polygons) {
    auto* body = new PhysicsBody();
    for (const auto& poly : polygons) {
        if (poly.size() >= 3) body->polygons_.push_back(poly);
    }
    body->autorelease();
    return body;
}

void PhysicsBody::removeFromWorldOf(Node* detachFrom) {
    if (world_) world_->removeBody(this);
    if (detachFrom && node_ == detachFrom) node_ = nullptr;
}

void PhysicsBody::removeFromWorld() {
    if (node_) {
        node_->setPhysicsBody(nullptr);
    } else if (world_) {
        world_->removeBody(this);
    }
}

Node* PhysicsContact::getNodeA() const { return bodyA_ && bodyA_->isInWorld() ? bodyA_->getNode() : nullptr; }
Node* PhysicsContact::getNodeB() const { return bodyB_ && bodyB_->isInWorld() ? bodyB_->getNode() : nullptr; }

// --- listener ---------------------------------------------------------------------------------

namespace {

enum ContactPhase { kBegin, kPreSolve, kPostSolve, kSeparate };

// What one dispatch carries to the listeners.
struct ContactEvent {
    int phase;
    PhysicsContact* contact;
    bool taken;
};

}  // namespace

EventListenerPhysicsContact::EventListenerPhysicsContact() : EventListenerCustom(kEventName) {
    onEvent = [this](EventCustom* e) {
        auto* event = static_cast<ContactEvent*>(e->getUserData());
        if (!event) return;
        PhysicsContact& contact = *event->contact;
        switch (event->phase) {
            case kBegin:
                if (onContactBegin) event->taken = onContactBegin(contact) && event->taken;
                break;
            case kPreSolve:
                if (onContactPreSolve) event->taken = onContactPreSolve(contact) && event->taken;
                break;
            case kPostSolve:
                if (onContactPostSolve) onContactPostSolve(contact);
                break;
            default:
                if (onContactSeparate) onContactSeparate(contact);
                break;
        }
    };
}

EventListenerPhysicsContact* EventListenerPhysicsContact::create() {
    auto* listener = new EventListenerPhysicsContact();
    listener->autorelease();
    return listener;
}

// --- world ------------------------------------------------------------------------------------

PhysicsWorld::~PhysicsWorld() {
    for (PhysicsBody* body : bodies_) {
        body->world_ = nullptr;
        body->release();
    }
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (!body || body->world_ == this) return;
    if (body->world_) body->world_->removeBody(body);
    body->retain();
    body->world_ = this;
    bodies_.push_back(body);
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body || body->world_ != this) return;
    body->world_ = nullptr;
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it != bodies_.end()) bodies_.erase(it);
    body->release();
}

uint64_t PhysicsWorld::keyOf(const PhysicsBody* a, const PhysicsBody* b) {
    return (a->serial_ << 32) ^ (b->serial_ & 0xffffffffu);
}

bool PhysicsWorld::dispatch(Phase phase, PhysicsBody* a, PhysicsBody* b) {
    PhysicsContact contact;
    contact.bodyA_ = a;
    contact.bodyB_ = b;
    ContactEvent event{int(phase), &contact, true};
    static_assert(int(Phase::Begin) == kBegin && int(Phase::Separate) == kSeparate, "phases agree");
    auto* director = Director::getInstanceIfAlive();
    if (!director) return false;
    director->getEventDispatcher()->dispatchCustomEvent(EventListenerPhysicsContact::kEventName, &event);
    return event.taken;
}

void PhysicsWorld::step(float) {
    // The bodies of this step, kept alive through every callback.
    std::vector<PhysicsBody*> bodies = bodies_;
    for (PhysicsBody* body : bodies) body->retain();
    for (PhysicsBody* body : bodies) {
        body->placed_.clear();
        Node* node = body->node_;
        if (!node) continue;
        const AffineTransform t = node->getNodeToWorldTransform();
        const Vec2 centre(node->getContentSize().width / 2, node->getContentSize().height / 2);
        for (const auto& poly : body->polygons_) {
            std::vector<Vec2> placed;
            placed.reserve(poly.size());
            for (const Vec2& v : poly) placed.push_back(t.apply(centre + v));
            body->placed_.push_back(std::move(placed));
        }
        body->bounds_ = boundsOf(body->placed_);
    }

    // Sweep along x: every pair whose bounds meet, then the exact test.
    std::vector<PhysicsBody*> order;
    order.reserve(bodies.size());
    for (PhysicsBody* body : bodies) {
        if (!body->placed_.empty()) order.push_back(body);
    }
    std::sort(order.begin(), order.end(),
              [](const PhysicsBody* x, const PhysicsBody* y) { return x->bounds_.getMinX() < y->bounds_.getMinX(); });
    std::vector<Pair> overlapping;
    for (size_t i = 0; i < order.size(); ++i) {
        PhysicsBody* x = order[i];
        const float maxX = x->bounds_.getMaxX();
        for (size_t j = i + 1; j < order.size() && order[j]->bounds_.getMinX() <= maxX; ++j) {
            PhysicsBody* y = order[j];
            if (!testsContact(x, y) || !boundsMeet(x->bounds_, y->bounds_)) continue;
            if (!bodiesOverlap(x->placed_, y->placed_)) continue;
            overlapping.push_back(x->serial_ < y->serial_ ? Pair{x, y} : Pair{y, x});
        }
    }
    const auto earlierPair = [](const Pair& p, const Pair& q) {
        return p.a->serial_ != q.a->serial_ ? p.a->serial_ < q.a->serial_ : p.b->serial_ < q.b->serial_;
    };
    std::sort(overlapping.begin(), overlapping.end(), earlierPair);

    std::unordered_map<uint64_t, bool> now;
    now.reserve(overlapping.size());
    std::vector<Pair> begins, continuing;
    for (const Pair& p : overlapping) {
        const uint64_t key = keyOf(p.a, p.b);
        auto it = touching_.find(key);
        if (it == touching_.end()) {
            begins.push_back(p);
            now[key] = false;
        } else {
            now[key] = it->second;
            if (it->second) continuing.push_back(p);
        }
    }
    // Taken pairs whose bodies are both still in the world but no longer overlap, to separate; a
    // pair whose body left the world since the last step is forgotten without a call.
    std::vector<Pair> separated;
    std::unordered_map<uint64_t, PhysicsBody*> bySerial;
    for (PhysicsBody* body : bodies) bySerial[body->serial_] = body;
    for (const auto& entry : touching_) {
        if (!entry.second || now.count(entry.first)) continue;
        auto a = bySerial.find(entry.first >> 32);
        auto b = bySerial.find(entry.first & 0xffffffffu);
        if (a != bySerial.end() && b != bySerial.end()) separated.push_back(Pair{a->second, b->second});
    }
    // The map's order is not the order of making.
    std::sort(separated.begin(), separated.end(), earlierPair);
    touching_ = std::move(now);

    for (const Pair& p : begins) {
        const bool taken = dispatch(Phase::Begin, p.a, p.b);
        auto it = touching_.find(keyOf(p.a, p.b));
        if (it != touching_.end()) it->second = taken;
    }
    for (const Pair& p : continuing) {
        if (!p.a->isInWorld() || !p.b->isInWorld() || !collides(p.a, p.b)) continue;
        if (dispatch(Phase::PreSolve, p.a, p.b)) dispatch(Phase::PostSolve, p.a, p.b);
    }
    for (const Pair& p : separated) dispatch(Phase::Separate, p.a, p.b);

    for (PhysicsBody* body : bodies) body->release();
}

}  // namespace engine
