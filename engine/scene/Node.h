// The node tree. A node has a transform (position, anchor, size, scale, rotation), an appearance
// (opacity, colour, visibility) and ordered children. Children are drawn, and receive touches, in
// order of z (lower first) and, at equal z, in the order they were added.
//
// A node is "running" while it is part of the running scene: onEnter() runs when it joins the
// stage, onExit() when it leaves. Its timers and actions are paused while it is off the stage.
// Removing a child with clean-up stops the child's timers and actions and those of its subtree.
// A removed child is released at the end of the frame, never in the middle of the callback that
// removed it.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class PhysicsBody;
class Scene;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- children -------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // Virtual so that a container whose content lives in an inner node (a scroll view) can look
    // there; the plain node looks at its direct children.
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T getChildByName(const std::string& name) const { return dynamic_cast<T>(getChildByName(name)); }
    // Depth-first search of the whole subtree by name.
    Node* findDescendantByName(const std::string& name) const;
    // A count that moves on whenever any node's name changes or any node gains, loses or reorders
    // children: while it stays, every search by name finds what it found before. Main thread
    // only, as the node tree is.
    static uint64_t treeGeneration();
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    void reorderChild(Node* child, int localZOrder);
    // Children sorted by z and order of arrival (done lazily before anything walks them in order).
    void sortAllChildren();
    Scene* getScene() const;

    // --- identity -------------------------------------------------------------------------
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name);
    void* getUserData() const { return userData_; }
    void setUserData(void* data) { userData_ = data; }
    Ref* getUserObject() const { return userObject_; }
    void setUserObject(Ref* object);

    // --- geometry -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // Position as a fraction of the parent's size (applied when set and when the parent is known).
    void setNormalizedPosition(const Vec2& p);
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return size_; }
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; transformDirty_ = true; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setScale(float s) { setScaleX(s); setScaleY(s); }
    void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
    virtual void setScaleX(float s) { scaleX_ = s; transformDirty_ = true; }
    virtual void setScaleY(float s) { scaleY_ = s; transformDirty_ = true; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Rotation in degrees, clockwise on screen.
    virtual void setRotation(float degrees) { rotation3D_.z = degrees; transformDirty_ = true; }
    float getRotation() const { return rotation3D_.z; }
    // Rotation about the x, y and z axes. The x and y turns are kept for animations; the flat
    // stand-in projects a y turn as a horizontal squeeze and an x turn as a vertical one.
    virtual void setRotation3D(const Vec3& r) { rotation3D_ = r; transformDirty_ = true; }
    const Vec3& getRotation3D() const { return rotation3D_; }
    void setSkewX(float s) { skewX_ = s; transformDirty_ = true; }
    void setSkewY(float s) { skewY_ = s; transformDirty_ = true; }
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // Rectangle of the node in its parent's space.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

    // --- appearance -----------------------------------------------------------------------
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible itself and every ancestor visible.
    bool isVisibleOnStage() const;
    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Opacity as drawn: multiplied down through parents that cascade.
    uint8_t getDisplayedOpacity() const;
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    unsigned getOrderOfArrival() const { return orderOfArrival_; }
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }

    // --- life on the stage ----------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the node's timers and actions (and those of its subtree).
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- timers ---------------------------------------------------------------------------
    void schedule(SEL_SCHEDULE selector, float interval = 0);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
    void schedule(const SchedulerFunc& callback, const std::string& key) { schedule(callback, 0, key); }
    void schedule(const SchedulerFunc& callback, float interval, unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
    void unschedule(SEL_SCHEDULE selector);
    void unschedule(const std::string& key);
    bool isScheduled(SEL_SCHEDULE selector) const;
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Per-frame update(dt) of this node.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void pause();
    void resume();

    // --- actions --------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // --- physics --------------------------------------------------------------------------
    // Attaches a body (retained; nullptr detaches the present one). It takes part in the physics
    // world of the node's scene while the node is on the stage.
    void setPhysicsBody(PhysicsBody* body);
    PhysicsBody* getPhysicsBody() const { return physicsBody_; }

    // --- description ----------------------------------------------------------------------
    // Short type name for dumps ("Node", "Sprite", "Button" ...).
    virtual const char* getDescriptionType() const { return "Node"; }
    // Extra fields of this node for a dump (texts, frames ...); each starts with a space.
    virtual void describeExtra(std::ostream& out) const;
    // Readable tree of this node and its subtree, one line per node, indented by depth.
    void dumpTree(std::ostream& out, int depth = 0, bool visibleOnly = false) const;

    // Copies this node's own properties (not children, listeners, timers or actions) from another.
    void copyNodePropertiesFrom(const Node* other);

    // Deep copy of this node and its subtree: a new auto-released node of the same type with the
    // same settings and copies of the children. Event listeners, callbacks, timers and actions are
    // not copied. A subclass with settings of its own overrides createCloneInstance() and
    // copyClonePropertiesFrom(); one that is copied as a plain base logs a line naming its type.
    Node* clone() const;

    Node();

protected:
    // The steps of clone(): a fresh node of the same type, its settings copied from the source,
    // then the source's children copied into it (a widget leaves out the parts it makes itself).
    virtual Node* createCloneInstance() const;
    virtual void copyClonePropertiesFrom(const Node* source) { copyNodePropertiesFrom(source); }
    virtual void cloneChildrenInto(Node* copy) const;

    virtual void childrenChanged() {}
    void insertChild(Node* child, int z);
    void detachChild(Node* child, size_t index, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool reorderDirty_ = false;

    int tag_ = INVALID_TAG;
    std::string name_;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1;
    Vec3 rotation3D_;
    float skewX_ = 0, skewY_ = 0;
    mutable bool transformDirty_ = true;
    mutable AffineTransform transform_;
    bool usingNormalized_ = false;
    Vec2 normalizedPosition_;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = true;
    int localZ_ = 0;
    float globalZ_ = 0;
    unsigned orderOfArrival_ = 0;

    bool running_ = false;
    PhysicsBody* physicsBody_ = nullptr;

private:
    friend class ActionManager;
    friend class EventDispatcher;

    // Action managers that hold actions of this node: a node that runs none is not looked up
    // when it pauses, resumes, stops its actions or goes.
    unsigned actionElements_ = 0;

    // Node-bound listeners registered with this node (kept by the dispatcher): a node without
    // any is not looked for among the listeners when it goes.
    unsigned boundListeners_ = 0;

    // Calls visit(child) for each child as they are now, each kept alive through its visit: a
    // visit may add or remove children of this node (of any node), and the walk still visits
    // the ones present at its start.
    template <typename Visit>
    void forEachChildSnapshot(Visit visit);
};

}  // namespace engine
