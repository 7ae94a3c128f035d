// A scroll view: a clipping panel (the view) over a larger inner container that holds the content
// and moves under it. Children added to the scroll view go into the inner container, and looking a
// child up by name or tag, listing or removing children through a ScrollView all act on the
// content. The inner container is never smaller than the view.
//
// The inner container's position is its bottom-left corner in the view: (0, 0) shows the bottom
// left of the content; (0, view height - inner height) its top. Positions are kept within
// [view size - inner size, 0] on each axis.
//
// Dragging: a finger that begins on the view (or on a widget inside it, whose touches the view
// sees through propagation) moves the content with it along the scroll direction, clamped to the
// bounds. Once the finger has moved more than kDragThreshold points along the direction, the
// touched widget inside loses its press, so its touch ends CANCELED instead of acting. There is no
// inertia and no bounce (the settings are kept).
//
// Scrolling with a time runs on the scheduler (the manual clock); attenuated scrolling eases out
// (a cubic slow-down). A drag that begins stops it.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {
namespace ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
    static constexpr float kDragThreshold = 10;

    static ScrollView* create();
    bool init() override;
    ~ScrollView() override;

    virtual void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    Layout* getInnerContainer() const { return inner_; }
    // Grows to the view's size where it is smaller; keeps the content's top edge where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    // Clamped to the bounds.
    void setInnerContainerPosition(const Vec2& position);
    const Vec2& getInnerContainerPosition() const;

    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();
    // 0 is the top (left), 100 the bottom (right).
    void jumpToPercentVertical(float percent);
    void jumpToPercentHorizontal(float percent);
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void stopAutoScroll();
    bool isAutoScrolling() const { return autoScrolling_; }

    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertia_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertia_; }
    void setScrollBarEnabled(bool enabled) { scrollBar_ = enabled; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setScrollBarOpacity(uint8_t opacity) { scrollBarOpacity_ = opacity; }
    uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }

    // --- the content ----------------------------------------------------------------------
    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    using Node::getChildByName;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    // The content (the inner container's children). Through a plain Node pointer, getChildren()
    // gives the view's own child, the inner container.
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return getChildren().size(); }
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    // --- touch ----------------------------------------------------------------------------
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    const char* getDescriptionType() const override { return "ScrollView"; }
    // The content's size and where it is scrolled to.
    void describeExtra(std::ostream& out) const override;

protected:
    // A child of the inner container was added or removed (directly or through this view).
    virtual void contentChanged() {}
    void onSizeChanged() override;
    Vec2 clamp(const Vec2& position) const;
    Vec2 minPosition() const;
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    void beginDrag(Touch* touch);
    void moveDrag(Touch* touch);
    void endDrag(Touch* touch);

    Node* createCloneInstance() const override { return ScrollView::create(); }
    void copyClonePropertiesFrom(const Node* source) override;
    void cloneChildrenInto(Node* copy) const override;

    Layout* inner_ = nullptr;  // a part
    Direction direction_ = Direction::VERTICAL;
    bool bounce_ = false;
    bool inertia_ = true;
    bool scrollBar_ = true;
    uint8_t scrollBarOpacity_ = 255;

    RefPtr<Touch> dragTouch_;
    Vec2 dragStart_;       // in the view's space
    Vec2 dragStartInner_;  // the inner container's position when the drag began
    bool dragging_ = false;

    bool autoScrolling_ = false;
    Vec2 autoStart_, autoTarget_;
    float autoTime_ = 0, autoElapsed_ = 0;
    bool autoAttenuated_ = false;
};

}  // namespace ui
}  // namespace engine
