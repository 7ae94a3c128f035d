// Listeners. A listener is either bound to a node (scene-graph priority: front-to-back draw
// order) or has a fixed priority number. A node-bound listener is active only while its node is on
// the stage and visible.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace engine {

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD, MOUSE, CUSTOM };
    Type getType() const { return type_; }
    // Listeners of custom events are keyed by the event name; others by their type.
    const std::string& getListenerID() const { return listenerID_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }
    bool isRegistered() const { return registered_; }
    virtual bool checkAvailable() const { return true; }

    // Set by the dispatcher.
    void setAssociatedNode(Node* n) { node_ = n; }
    void setFixedPriority(int p) { fixedPriority_ = p; }
    void setRegistered(bool r) { registered_ = r; }
    unsigned getOrderAdded() const { return orderAdded_; }
    void setOrderAdded(unsigned o) { orderAdded_ = o; }

protected:
    EventListener(Type type, const std::string& id) : type_(type), listenerID_(id) {}

private:
    Type type_;
    std::string listenerID_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned orderAdded_ = 0;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    // began returns true to claim the touch: the claimed touch's moved/ended/cancelled events
    // then go to this listener; with swallowing on, to this listener alone.
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }
    // Touches this listener has claimed and not yet seen end.
    std::vector<Touch*>& claimedTouches() { return claimed_; }

protected:
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, "__touch_one_by_one") {}

private:
    bool swallow_ = false;
    std::vector<Touch*> claimed_;
};

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;

protected:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD, "__keyboard") {}
};

class EventListenerMouse : public EventListener {
public:
    static EventListenerMouse* create();
    std::function<void(EventMouse*)> onMouseDown;
    std::function<void(EventMouse*)> onMouseUp;
    std::function<void(EventMouse*)> onMouseMove;
    std::function<void(EventMouse*)> onMouseScroll;

protected:
    EventListenerMouse() : EventListener(Type::MOUSE, "__mouse") {}
};

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);
    std::function<void(EventCustom*)> onEvent;

protected:
    explicit EventListenerCustom(const std::string& name) : EventListener(Type::CUSTOM, name) {}
};

}  // namespace engine
