// Events: touches, keys, mouse buttons and custom events, and the touch record.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"

namespace engine {

// A forward declaration is enough, since events only store and pass on a pointer to a node.
class Node;

// Carries the state of one dispatch along with its payload. Nothing here clears the stopped flag,
// so an event that was stopped once stays stopped if it is sent again.
class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, MOUSE, CUSTOM };
    explicit Event(Type type) : type_(type) {}
    Type getType() const { return type_; }
    // The listener being called still finishes; the dispatcher checks the flag after it returns.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the listener being called (scene-graph listeners), else nullptr.
    Node* getCurrentTarget() const { return currentTarget_; }
    // The dispatcher sets this before each callback and clears it at the end, so it is only
    // meaningful inside a callback. The node is not retained.
    void setCurrentTarget(Node* n) { currentTarget_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

// One finger. Locations are in design (world) coordinates, origin bottom-left.
class Touch : public Ref {
public:
    Touch() = default;
    int getID() const { return id_; }
    Vec2 getLocation() const { return point_; }
    Vec2 getPreviousLocation() const { return prevPoint_; }
    Vec2 getStartLocation() const { return startPoint_; }
    Vec2 getDelta() const { return point_ - prevPoint_; }
    // The first call sets all three points to the same place, so the first delta is zero. After
    // (10, 20) and then (13, 24), the previous point is (10, 20), the delta (3, 4) and the start
    // still (10, 20). Nothing resets started_, so a new touch with its own start point needs a new
    // object.
    void setTouchInfo(int id, float x, float y) {
        id_ = id;
        prevPoint_ = started_ ? point_ : Vec2(x, y);
        point_ = Vec2(x, y);
        if (!started_) {
            startPoint_ = point_;
            started_ = true;
        }
    }

private:
    int id_ = 0;
    bool started_ = false;
    Vec2 point_, prevPoint_, startPoint_;
};

// The dispatcher recognises a claimed touch by its address, so the same Touch objects must be
// passed from BEGAN through to ENDED or CANCELLED.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };
    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return code_; }
    void setEventCode(EventCode c) { code_ = c; }
    const std::vector<Touch*>& getTouches() const { return touches_; }
    // Copies the pointers without retaining them: the touches must outlive the dispatch.
    void setTouches(const std::vector<Touch*>& t) { touches_ = t; }

private:
    EventCode code_ = EventCode::BEGAN;
    std::vector<Touch*> touches_;
};

class EventKeyboard : public Event {
public:
    enum class KeyCode {
        KEY_NONE, KEY_BACK, KEY_ESCAPE, KEY_MENU, KEY_TAB, KEY_ENTER, KEY_KP_ENTER, KEY_BACKSPACE,
        KEY_DELETE, KEY_SPACE, KEY_LEFT_ARROW, KEY_RIGHT_ARROW, KEY_UP_ARROW, KEY_DOWN_ARROW,
    };
    EventKeyboard(KeyCode code, bool pressed) : Event(Type::KEYBOARD), code_(code), pressed_(pressed) {}
    KeyCode getKeyCode() const { return code_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode code_;
    bool pressed_;
};

class EventMouse : public Event {
public:
    enum class MouseEventType { MOUSE_DOWN, MOUSE_UP, MOUSE_MOVE, MOUSE_SCROLL };
    // Unset is -1 because 0 already means the left button.
    enum class MouseButton { BUTTON_UNSET = -1, BUTTON_LEFT = 0, BUTTON_RIGHT = 1, BUTTON_MIDDLE = 2 };
    explicit EventMouse(MouseEventType t) : Event(Type::MOUSE), mouseType_(t) {}
    MouseEventType getMouseEventType() const { return mouseType_; }
    MouseButton getMouseButton() const { return button_; }
    void setMouseButton(MouseButton b) { button_ = b; }
    // Design coordinates, origin bottom-left.
    Vec2 getLocation() const { return location_; }
    void setLocation(const Vec2& p) { location_ = p; }
    float getScrollX() const { return scrollX_; }
    float getScrollY() const { return scrollY_; }
    void setScrollData(float x, float y) { scrollX_ = x; scrollY_ = y; }

private:
    MouseEventType mouseType_;
    MouseButton button_ = MouseButton::BUTTON_UNSET;
    Vec2 location_;
    float scrollX_ = 0, scrollY_ = 0;
};

class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& name) : Event(Type::CUSTOM), name_(name) {}
    const std::string& getEventName() const { return name_; }
    void* getUserData() const { return userData_; }
    // Stored as a bare pointer, neither owned nor typed. Sender and listener have to agree on the
    // type behind it.
    void setUserData(void* d) { userData_ = d; }

private:
    std::string name_;
    void* userData_ = nullptr;
};

}  // namespace engine
