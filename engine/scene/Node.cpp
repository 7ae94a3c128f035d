/*
 * Keeps a tree of reference-counted nodes and carries stage entry, exit, clean-up, transforms,
 * drawing order and cloning through it. A parent holds one reference to a child from insertChild()
 * until detachChild() or its own destruction, while the child's parent pointer holds none. The
 * running flag links the parts: it decides whether an added child enters at once, whether new
 * timers and actions start paused, and whether a physics body joins the scene's world. Changes to
 * order or geometry just set a dirty flag, and the sort or the matrix is worked out when next
 * asked for. Two file-wide counters serve the whole tree, one numbering arrivals and one telling
 * holders of name searches that results may have changed.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cxxabi.h>

#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
// Shared by the whole tree, so numbers given under one parent may have gaps but still rise in the
// order of adding. A node that was never added keeps 0.
unsigned g_nextArrival = 1;
// Compare it for equality with a remembered value. It may move without a real difference, for
// example when setName() sets the name a node already has.
uint64_t g_treeGeneration = 1;
}  // namespace

uint64_t Node::treeGeneration() { return g_treeGeneration; }

void Node::setName(const std::string& name) {
    name_ = name;
    ++g_treeGeneration;
}

Node::Node() = default;

Node* Node::create() { return createWithInit<Node>(); }

bool Node::init() { return true; }

// Asks for the Director only if it is still alive, so a node destroyed during shutdown does not
// bring it back. Scheduler, action manager and dispatcher must forget this address before the
// memory goes.
Node::~Node() {
    if (Director* d = Director::getInstanceIfAlive()) {
        d->getScheduler()->unscheduleAllForTarget(this);
        d->getActionManager()->removeAllActionsFromTarget(this);
        d->getEventDispatcher()->removeEventListenersForTarget(this);
    }
    // A node without children changes no search result here: leaving its parent was already
    // counted in detachChild().
    if (!children_.empty()) ++g_treeGeneration;
    for (Node* child : children_) {
        // Someone else may hold a reference to the child, which then outlives this node and must
        // not keep a pointer to it.
        child->parent_ = nullptr;
        child->release();
    }
    if (userObject_) userObject_->release();
    if (physicsBody_) {
        physicsBody_->removeFromWorldOf(this);
        physicsBody_->release();
    }
}

// --- children ---------------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0); }

// Passes on the child's present tag, so adding without a tag keeps one set earlier through
// setTag().
void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

// The two shorter overloads reach this one through virtual calls, so a subclass overriding it
// receives their children too. A child that has a parent is refused with a log line and stays
// where it was; it has to be removed from there first.
void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) return;
    if (child->parent_) {
        engine::log("addChild: node already has a parent");
        return;
    }
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

// Sets the name and leaves the tag alone. The name is written directly, without setName(), because
// insertChild() moves the tree generation anyway.
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) return;
    if (child->parent_) {
        engine::log("addChild: node already has a parent");
        return;
    }
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Common end of the addChild() overloads, which have already checked that the child is not null
// and has no parent. The links, z and arrival number are in place before any callback runs, so the
// child's onEnter() can already use its parent and scene.
void Node::insertChild(Node* child, int z) {
    // The tree's own reference, given back by the autorelease in detachChild() or by the release
    // in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = z;
    child->orderOfArrival_ = g_nextArrival++;
    // Room for a few at once: most nodes that have children have several.
    if (children_.capacity() == 0) children_.reserve(4);
    children_.push_back(child);
    ++g_treeGeneration;
    reorderDirty_ = true;
    // The fraction could not be turned into a position before a parent size was known, so it is
    // applied again now.
    if (child->usingNormalized_) child->setNormalizedPosition(child->normalizedPosition_);
    // A running parent has had its own onEnter() already, so the child is taken through both entry
    // steps here. Under a parent that is off the stage the child waits and enters with the
    // parent's walk.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
    childrenChanged();
}

Node* Node::getChildByTag(int tag) const {
    // INVALID_TAG is what untagged nodes carry, so searching for it would return the first child
    // without a tag.
    if (tag == INVALID_TAG) return nullptr;
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    // Unnamed nodes have an empty name, so an empty search would match the first of them.
    if (name.empty()) return nullptr;
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

// Checks the direct children before going into their subtrees. If the second child and a
// grandchild under the first share the name, the second child is found.
Node* Node::findDescendantByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* c : children_)
        if (c->name_ == name) return c;
    for (Node* c : children_)
        if (Node* found = c->findDescendantByName(name)) return found;
    return nullptr;
}

// The index must be the child's place in children_. Exit callbacks and clean-up run while the
// child is still linked, so they can reach the parent and the scene; the links are cut afterwards.
void Node::detachChild(Node* child, size_t index, bool cleanup) {
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<long>(index));
    ++g_treeGeneration;
    // Released at the end of the frame, so a callback of the child can still finish.
    child->autorelease();
    childrenChanged();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    detachChild(child, static_cast<size_t>(it - children_.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

// Works from the back, so erasing moves no other children and the index is simply the last one.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), children_.size() - 1, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Gives a new arrival number as well, which puts the child after its equals: with A, B, C all at z
// 0, reordering A to 0 yields B, C, A. The vector itself changes at the next sortAllChildren().
void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->parent_ != this) return;
    child->localZ_ = localZOrder;
    child->orderOfArrival_ = g_nextArrival++;
    reorderDirty_ = true;
}

// With a parent the change must go through it so that its order is marked stale. Without one the
// value waits until addChild(child) picks it up.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZ_ = z;
    }
}

void Node::sortAllChildren() {
    if (!reorderDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->localZ_ != b->localZ_) return a->localZ_ < b->localZ_;
        return a->orderOfArrival_ < b->orderOfArrival_;
    });
    reorderDirty_ = false;
    // Searches by name return the first match, so a new order can change which of two children
    // with the same name is found.
    ++g_treeGeneration;
}

// Climbs to the root and returns nullptr when that root is not a Scene, as in a subtree not yet
// added to one.
Scene* Node::getScene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setUserObject(Ref* object) {
    // Retained before the old object is released, so setting the object already held cannot
    // destroy it in between.
    if (object) object->retain();
    if (userObject_) userObject_->release();
    userObject_ = object;
}

// --- geometry ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    position_ = position;
    usingNormalized_ = false;
    transformDirty_ = true;
}

// With a parent of 200 by 100, (0.5, 0.25) becomes position (100, 25). Without a parent the
// position is zero for now and the fraction is kept for insertChild().
void Node::setNormalizedPosition(const Vec2& p) {
    normalizedPosition_ = p;
    Vec2 pos = parent_ ? Vec2(p.x * parent_->size_.width, p.y * parent_->size_.height) : Vec2();
    setPosition(pos);
    // Must follow setPosition(), which clears this flag because a plain position replaces a
    // normalized one.
    usingNormalized_ = true;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
    size_ = size;
    transformDirty_ = true;
}

// Returns the cached matrix until a setter marks it dirty, so code that writes a geometry field
// directly must set transformDirty_ too.
AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // Makes the position name the node's origin corner instead of its anchor. With size 100x50,
    // anchor (0.5, 0.5) and position (10, 10), the anchor moves to (60, 35) and the unturned,
    // unscaled corner lands on (10, 10). Turning and scaling still happen about the anchor.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    const float kDeg = 3.14159265358979f / 180.0f;
    // A y turn of 60 degrees halves the width, as cos 60 is 0.5. Past 90 degrees the cosine is
    // negative and the node appears mirrored.
    float sx = scaleX_ * std::cos(rotation3D_.y * kDeg);
    float sy = scaleY_ * std::cos(rotation3D_.x * kDeg);
    AffineTransform t = AffineTransform::translation(x, y) * AffineTransform::rotationDegrees(rotation3D_.z);
    if (skewX_ != 0 || skewY_ != 0) {
        AffineTransform skew;
        skew.c = std::tan(skewX_ * kDeg);
        skew.b = std::tan(skewY_ * kDeg);
        t = t * skew;
    }
    // The rightmost factor acts on a point first: the anchor moves to the origin, then come scale,
    // skew, turn and finally the position. Changing this order would move the centre of scaling
    // and turning away from the anchor.
    t = t * AffineTransform::scaling(sx, sy) * AffineTransform::translation(-ap.x, -ap.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measures from the anchor instead of the node's origin: in a 100x50 node anchored at its middle,
// node point (60, 30) becomes (10, 5).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// For size 100x50, a centred anchor, position (200, 100) and scale 2, the result starts at (100,
// 50) and measures 200x100.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyRect(Rect(0, 0, size_.width, size_.height));
}

// --- appearance -------------------------------------------------------------------------------

bool Node::isVisibleOnStage() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// The first parent that does not cascade ends the climb, so opacities above it do not count
// either. A node at 128 under a cascading root at 128 shows 64, since 128 * 128 / 255 is about
// 64.25.
uint8_t Node::getDisplayedOpacity() const {
    float o = opacity_ / 255.0f;
    for (const Node* p = parent_; p; p = p->parent_) {
        if (!p->cascadeOpacity_) break;
        o *= p->opacity_ / 255.0f;
    }
    return static_cast<uint8_t>(std::lround(o * 255.0f));
}

// --- life on the stage ------------------------------------------------------------------------

namespace {
// The snapshots of the walks over children in progress, one above the other: a walk appends the
// children it is about to visit and drops them when it is done, so entering or leaving a whole
// tree allocates nothing once the stack is as deep as the widest walk. Main thread only, as the
// node tree is.
std::vector<Node*>& childSnapshots() {
    static std::vector<Node*> stack;
    return stack;
}
}  // namespace

template <typename Visit>
void Node::forEachChildSnapshot(Visit visit) {
    if (children_.empty()) return;
    std::vector<Node*>& stack = childSnapshots();
    const size_t base = stack.size();
    stack.insert(stack.end(), children_.begin(), children_.end());
    const size_t end = stack.size();
    // All are retained before the first visit, because that visit may already remove a later
    // sibling.
    for (size_t i = base; i < end; ++i) stack[i]->retain();
    // By index: a visit's own walks append above `end` and may move the stack.
    for (size_t i = base; i < end; ++i) {
        Node* c = stack[i];
        visit(c);
        c->release();
    }
    // Returns the stack to the height this walk found. If an outer walk holds entries 0 to 2, a
    // nested one over two children uses 3 and 4 and shrinks it back to 3.
    stack.resize(base);
}

void Node::onEnter() {
    // Set before the children are walked, so a child added by a callback enters through
    // insertChild(). The check on running_ below then keeps a child that has already entered from
    // entering twice.
    running_ = true;
    resume();
    if (physicsBody_) {
        if (Scene* scene = getScene()) {
            if (PhysicsWorld* world = scene->getPhysicsWorld()) world->addBody(physicsBody_);
        }
    }
    // A child's onEnter may add or remove siblings: the children as they are now.
    forEachChildSnapshot([this](Node* c) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    forEachChildSnapshot([this](Node* c) {
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    forEachChildSnapshot([this](Node* c) {
        if (c->parent_ == this) c->onExitTransitionDidStart();
    });
}

void Node::onExit() {
    pause();
    // Cleared before the children leave, so a child added from one of their exit callbacks is not
    // entered under a parent that is going.
    running_ = false;
    if (physicsBody_) physicsBody_->removeFromWorldOf(nullptr);
    forEachChildSnapshot([this](Node* c) {
        if (c->parent_ == this && c->running_) c->onExit();
    });
}

void Node::setPhysicsBody(PhysicsBody* body) {
    if (body == physicsBody_) return;
    if (body) {
        // The previous owner releases the body in the next step, which could destroy it without
        // this reference. The same reference then becomes the new owner's.
        body->retain();
        if (body->node_) body->node_->setPhysicsBody(nullptr);
    }
    if (physicsBody_) {
        physicsBody_->removeFromWorldOf(this);
        physicsBody_->release();
    }
    physicsBody_ = body;
    if (!body) return;
    body->node_ = this;
    // Off the stage the body is just kept; onEnter() adds it to the world later.
    if (!running_) return;
    if (Scene* scene = getScene()) {
        if (PhysicsWorld* world = scene->getPhysicsWorld()) world->addBody(body);
    }
}

// Walks children_ directly and not a snapshot, so an override of cleanup() must not add or remove
// children of the parent being walked.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (Node* c : children_) c->cleanup();
}

// --- timers -----------------------------------------------------------------------------------

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    // The last argument starts the timer paused while the node is off the stage, and resume() in
    // onEnter() sets it going. The callback form, scheduleUpdateWithPriority() and runAction()
    // follow the same rule.
    getScheduler()->schedule(selector, this, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0, 0, delay); }

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
    schedule(callback, interval, Scheduler::REPEAT_FOREVER, 0, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
    schedule(callback, 0, 0, delay, key);
}

void Node::unschedule(SEL_SCHEDULE selector) { getScheduler()->unschedule(selector, this); }
void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(SEL_SCHEDULE selector) const { return getScheduler()->isScheduled(selector, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdateWithPriority(int priority) {
    // The lambda holds a plain pointer and no reference, so scheduling does not keep the node
    // alive. The call to update() is virtual and reaches a subclass's override.
    getScheduler()->scheduleUpdate(this, priority, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::pause() {
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

// --- actions ----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const { return getActionManager()->getNumberOfRunningActionsInTarget(this); }

// --- description ------------------------------------------------------------------------------

void Node::describeExtra(std::ostream&) const {}

void Node::dumpTree(std::ostream& out, int depth, bool visibleOnly) const {
    // Returning here leaves out the whole subtree, including children whose own flag says visible.
    if (visibleOnly && !visible_) return;
    out << std::string(static_cast<size_t>(depth) * 2, ' ') << getDescriptionType();
    if (!name_.empty()) out << " \"" << name_ << "\"";
    if (tag_ != INVALID_TAG) out << " tag=" << tag_;
    out << " pos=(" << position_.x << "," << position_.y << ")";
    if (size_.width != 0 || size_.height != 0) out << " size=(" << size_.width << "x" << size_.height << ")";
    if (!visible_) out << " hidden";
    // Cast because a uint8_t would be written to the stream as a character, not a number.
    if (opacity_ != 255) out << " opacity=" << static_cast<int>(opacity_);
    describeExtra(out);
    out << "\n";
    // Sorting changes the stored order but not the set of children, so the dump lists them as they
    // are drawn.
    const_cast<Node*>(this)->sortAllChildren();
    for (const Node* c : children_) c->dumpTree(out, depth + 1, visibleOnly);
}

// Writes the fields directly, so overridden setters do not run; a subclass with state derived from
// them has to refresh it in copyClonePropertiesFrom(). Parent, arrival number, user data, user
// object and physics body are not taken over.
void Node::copyNodePropertiesFrom(const Node* o) {
    if (!o) return;
    name_ = o->name_;
    ++g_treeGeneration;
    tag_ = o->tag_;
    position_ = o->position_;
    anchor_ = o->anchor_;
    size_ = o->size_;
    ignoreAnchor_ = o->ignoreAnchor_;
    scaleX_ = o->scaleX_;
    scaleY_ = o->scaleY_;
    rotation3D_ = o->rotation3D_;
    skewX_ = o->skewX_;
    skewY_ = o->skewY_;
    visible_ = o->visible_;
    opacity_ = o->opacity_;
    color_ = o->color_;
    cascadeOpacity_ = o->cascadeOpacity_;
    localZ_ = o->localZ_;
    globalZ_ = o->globalZ_;
    usingNormalized_ = o->usingNormalized_;
    normalizedPosition_ = o->normalizedPosition_;
    transformDirty_ = true;
}

Node* Node::createCloneInstance() const { return Node::create(); }

void Node::cloneChildrenInto(Node* copy) const {
    // In drawing order, so that children of equal z keep their order in the copy.
    const_cast<Node*>(this)->sortAllChildren();
    // Each addChild() hands out a rising arrival number, which repeats the source's order among
    // equals. The overload used keeps the tag that clone() has copied.
    for (const Node* c : children_) copy->addChild(c->clone(), c->localZ_);
}

namespace {
// The demangled name is allocated with malloc and has to be freed here. If demangling fails, the
// raw type name is returned, and freeing a null pointer does nothing.
std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && name ? name : type.name();
    std::free(name);
    return result;
}
}  // namespace

Node* Node::clone() const {
    Node* copy = createCloneInstance();
    if (!copy) return nullptr;
    // typeid of the objects gives their real types, so a subclass that did not override
    // createCloneInstance() is noticed and logged. The copy is still completed as the plainer
    // type.
    const std::type_info& mine = typeid(*this);
    const std::type_info& made = typeid(*copy);
    if (mine != made)
        engine::log("clone: %s has no clone of its own; copied as %s", readableTypeName(mine).c_str(),
                    readableTypeName(made).c_str());
    // Settings come before children, so the copy already has its size when children with
    // normalized positions are added and resolve against it.
    copy->copyClonePropertiesFrom(this);
    cloneChildrenInto(copy);
    return copy;
}

}  // namespace engine
