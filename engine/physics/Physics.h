// Physics of the stand-in: bodies that follow their nodes and report when they start to touch.
// There is no collision response and no motion of its own: a body is placed every step from its
// node's world transform (visible or not), and the world reports overlaps.
//
// A body is a box or one or more convex polygons about the centre of its node's content, with a
// category, a collision and a contact-test bit mask. A body takes part while its node is on the
// stage of a scene made with Scene::createWithPhysics.
//
// Once a frame, after the timers and actions (Director::step), the running scene's world looks for
// pairs of bodies that start to overlap and whose category meets the other's contact-test mask,
// both ways; each such pair is reported once to the contact listeners, earlier-made body first
// (body A). A pair that was taken (begin returned true) gets pre-solve and post-solve while it
// keeps overlapping, when their collision masks meet, and separate when it stops (each phase in
// order of making; a pair whose body left the world is forgotten without a call). A node removed or
// a body detached inside a callback is seen by the rest of that step's contacts as gone (the
// contact comes with that node missing), never as freed; bodies added there join at the next step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/events/EventListener.h"

namespace engine {

class Node;
class PhysicsWorld;

class PhysicsBody : public Ref {
public:
    // A box of that size about the node's content centre.
    static PhysicsBody* createBox(const Size& size);
    // Convex polygons, vertices relative to the node's content centre. Polygons with fewer than
    // three vertices are left out; a body without any polygon never touches.
    static PhysicsBody* createPolygons(const std::vector<std::vector<Vec2>>& polygons);
    static PhysicsBody* createPolygon(const std::vector<Vec2>& polygon) { return createPolygons({polygon}); }
    ~PhysicsBody() override;

    void setCategoryBitmask(int mask) { category_ = mask; }
    int getCategoryBitmask() const { return category_; }
    void setCollisionBitmask(int mask) { collision_ = mask; }
    int getCollisionBitmask() const { return collision_; }
    void setContactTestBitmask(int mask) { contactTest_ = mask; }
    int getContactTestBitmask() const { return contactTest_; }
    void setDynamic(bool dynamic) { dynamic_ = dynamic; }
    bool isDynamic() const { return dynamic_; }
    void setGravityEnable(bool on) { gravity_ = on; }
    bool isGravityEnabled() const { return gravity_; }

    // The node it is attached to (nullptr once detached or the node is gone).
    Node* getNode() const { return node_; }
    // Takes part in its world's steps now.
    bool isInWorld() const { return world_ != nullptr; }
    // Detaches the body from its node (Node::setPhysicsBody(nullptr)).
    void removeFromWorld();
    const std::vector<std::vector<Vec2>>& getPolygons() const { return polygons_; }
    uint64_t getSerial() const { return serial_; }

private:
    friend class Node;
    friend class PhysicsWorld;
    PhysicsBody();
    // Leaves the world; `detachFrom` (the node letting it go) also clears the node.
    void removeFromWorldOf(Node* detachFrom);

    std::vector<std::vector<Vec2>> polygons_;
    int category_ = -1;
    int collision_ = -1;
    int contactTest_ = 0;
    bool dynamic_ = true;
    bool gravity_ = true;
    Node* node_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    uint64_t serial_ = 0;
    // Placed shapes of the current step (world space) and their bounds.
    std::vector<std::vector<Vec2>> placed_;
    Rect bounds_;
};

// One pair of bodies, A made before B. A node that left the stage or whose body was detached
// during this step reads as nullptr.
class PhysicsContact {
public:
    PhysicsBody* getBodyA() const { return bodyA_; }
    PhysicsBody* getBodyB() const { return bodyB_; }
    Node* getNodeA() const;
    Node* getNodeB() const;

private:
    friend class PhysicsWorld;
    PhysicsBody* bodyA_ = nullptr;
    PhysicsBody* bodyB_ = nullptr;
};

// The handlers of a contact listener; register it with a fixed priority
// (EventDispatcher::addEventListenerWithFixedPriority). With several listeners a pair is taken only
// when every begin handler takes it.
class EventListenerPhysicsContact : public EventListenerCustom {
public:
    static constexpr const char* kEventName = "__physics_contact";
    static EventListenerPhysicsContact* create();

    std::function<bool(PhysicsContact&)> onContactBegin;
    std::function<bool(PhysicsContact&)> onContactPreSolve;
    std::function<void(PhysicsContact&)> onContactPostSolve;
    std::function<void(PhysicsContact&)> onContactSeparate;

protected:
    EventListenerPhysicsContact();
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Node* scene) : scene_(scene) {}
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void setGravity(const Vec2& gravity) { gravity_ = gravity; }
    const Vec2& getGravity() const { return gravity_; }
    // One step: place the bodies, report the new, continuing and ended contacts.
    void step(float dt);
    size_t bodyCount() const { return bodies_.size(); }
    // The scene the world belongs to.
    Node* getScene() const { return scene_; }

    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);

private:
    enum class Phase { Begin, PreSolve, PostSolve, Separate };
    struct Pair {
        PhysicsBody* a;
        PhysicsBody* b;
    };
    // Calls the listeners; for Begin and PreSolve returns whether all of them took the pair.
    bool dispatch(Phase phase, PhysicsBody* a, PhysicsBody* b);
    static uint64_t keyOf(const PhysicsBody* a, const PhysicsBody* b);

    Node* scene_;
    Vec2 gravity_{0, -98};
    std::vector<PhysicsBody*> bodies_;  // retained, in order of joining
    // Pairs overlapping at the last step, by key; true for the ones that were taken.
    std::unordered_map<uint64_t, bool> touching_;
};

// Whether two convex polygons (world space) overlap.
bool convexPolygonsOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b);

}  // namespace engine
