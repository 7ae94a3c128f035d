// The base of the widgets: a node that can take touches and tells its owner about them.
//
// Touch. While touch is enabled the widget has one one-by-one touch listener bound to itself
// (scene-graph priority, so the widget drawn in front gets a touch first). A touch is claimed when
// it begins inside the widget's content rectangle, taken through the node's full world-to-node
// transform, while the widget is enabled, touch enabled, running and visible on the stage, and
// inside the rectangle of every clipping layout above it. A claimed touch gives BEGAN, MOVED while
// it moves, and ENDED when it ends inside the widget (the click callback follows) or CANCELED when
// it ends outside, is cancelled by the platform, or a scroll view above took it over as a drag.
// Swallowing is on by default: a claimed touch reaches no widget behind.
//
// A widget passes the events of the touches it claims to the widgets above it (propagation, on by
// default), so that a scroll view scrolls when the finger drags across a button inside it.
//
// Appearance. enabled, bright and highlighted (pressed) choose what a widget shows: a widget that
// is not enabled or not bright shows its disabled look, a pressed one its pressed look.
//
// Size. A widget that shows a picture or a text takes the content's size while it adapts to its
// content (ignoreContentAdaptWithSize(true), the default); otherwise it keeps the size set.
//
// Copies. clone() copies the widget with its settings and its children (widgets and plain nodes).
// Callbacks and listeners are not copied: code that copies a template sets the callbacks on each
// copy.
#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace engine {
namespace ui {

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TextureResType = ui::TextureResType;
    using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
    using ccWidgetClickCallback = std::function<void(Ref*)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // --- touch ----------------------------------------------------------------------------
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallow_; }
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }
    // The callback gets every phase of a claimed touch; the click callback a touch that ended
    // inside. Setting one replaces the one before; an empty function removes it.
    void addTouchEventListener(const ccWidgetTouchCallback& callback) { touchCallback_ = callback; }
    void addClickEventListener(const ccWidgetClickCallback& callback) { clickCallback_ = callback; }
    // The callbacks set (empty when none), so that a caller can tell whether the widget acts on a
    // touch, or stand in for them for a while and put them back.
    const ccWidgetTouchCallback& getTouchEventCallback() const { return touchCallback_; }
    const ccWidgetClickCallback& getClickEventCallback() const { return clickCallback_; }
    // True when the design (world) point lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // False when a clipping layout above the widget does not contain the point.
    bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
    const Vec2& getTouchBeganPosition() const { return touchBeganPos_; }
    const Vec2& getTouchMovePosition() const { return touchMovePos_; }
    const Vec2& getTouchEndPosition() const { return touchEndPos_; }

    // --- state ----------------------------------------------------------------------------
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setFocused(bool focused) { focused_ = focused; }
    bool isFocused() const { return focused_; }

    // --- size -----------------------------------------------------------------------------
    void setContentSize(const Size& size) override;
    virtual void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
    // The size last set with setContentSize (kept while the widget adapts to its content).
    const Size& getCustomSize() const { return customSize_; }

    // --- copies ---------------------------------------------------------------------------
    Widget* clone() const { return static_cast<Widget*>(Node::clone()); }

    // --- touch phases (called by the widget's listener) -----------------------------------
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A widget inside this one reports a phase of a touch it claimed. The base passes it on up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    const char* getDescriptionType() const override { return "Widget"; }
    // The state a player sees: " disabled", " dark" (not bright), " pressed".
    void describeExtra(std::ostream& out) const override;

protected:
    enum class Look { NORMAL, PRESSED, DISABLED };
    Look getLook() const;
    // enabled, bright or highlighted changed.
    virtual void onLookChanged() {}
    // A claimed touch ended inside: after the ENDED and click callbacks.
    virtual void onReleasedInside() {}
    // The size of what the widget shows, used while it adapts to its content.
    virtual Size getContentNaturalSize() const { return customSize_; }
    // Sets the content size from the content or the custom size; call when the content changes.
    void updateContentSize();
    // The content size changed: place the parts again.
    virtual void onSizeChanged() {}
    // A layout that clips its children overrides this.
    virtual bool isClippingChildren() const { return false; }

    // Parts are children the widget makes itself (a button's title, a scroll view's inner
    // container). A copy makes its own, so clone() leaves them out, and removeChild and
    // removeAllChildren leave them in place.
    void addPart(Node* part, int localZOrder = 0);
    bool isPart(const Node* node) const;

    Node* createCloneInstance() const override { return Widget::create(); }
    void copyClonePropertiesFrom(const Node* source) override;
    void cloneChildrenInto(Node* copy) const override;

    // The nearest widget above this one.
    Widget* getParentWidget() const;
    void propagateTouchEvent(TouchEventType type, Touch* touch);
    // Calls the touch callback (and, for ENDED, the click callback), keeping the widget alive.
    void emitTouchEvent(TouchEventType type);
    bool touchInside(const Vec2& worldPoint) const;

    EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained while touch is enabled
    bool touchEnabled_ = false;
    bool swallow_ = true;
    bool propagate_ = true;
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool focused_ = false;
    bool ignoreSize_ = true;
    Size customSize_;
    ccWidgetTouchCallback touchCallback_;
    ccWidgetClickCallback clickCallback_;
    Vec2 touchBeganPos_, touchMovePos_, touchEndPos_;
    std::vector<Node*> parts_;
};

}  // namespace ui
}  // namespace engine
