/*
 * Turns the touches of one listener into highlight changes, events to the widgets above and
 * callbacks to the owner. A touch passes the tests in onTouchBegan first; each later phase then
 * updates the highlight, propagates upwards and emits to the callbacks, in an order that lets an
 * ancestor take the touch over. highlighted_ is shared between the look and the touch logic:
 * clearing it while a finger is down also cancels the click. Sizes go through updateContentSize,
 * and children recorded as parts are kept apart from ordinary ones when removing and cloning.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"

namespace engine {
namespace ui {

Widget* Widget::create() { return createWithInit<Widget>(); }

bool Widget::init() {
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Widget::~Widget() {
    if (touchListener_) {
        // The widget may be destroyed after the director, so the dispatcher is reached only while
        // the director is alive. The reference taken in setTouchEnabled is given back either way.
        if (touchListener_->isRegistered())
            if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
    }
}

// --- touch ------------------------------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
    // Enabling twice would otherwise overwrite touchListener_ and lose the retained listener while
    // it is still registered.
    if (enabled == touchEnabled_) return;
    touchEnabled_ = enabled;
    if (enabled) {
        touchListener_ = EventListenerTouchOneByOne::create();
        touchListener_->retain();
        touchListener_->setSwallowTouches(swallow_);
        // The lambdas hold a plain this, so the listener must be removed before the widget is
        // gone; the destructor sees to that.
        touchListener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        touchListener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        touchListener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        touchListener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    } else if (touchListener_) {
        getEventDispatcher()->removeEventListener(touchListener_);
        touchListener_->release();
        touchListener_ = nullptr;
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    Vec2 p = convertToNodeSpace(worldPoint);
    return Rect(0, 0, size_.width, size_.height).containsPoint(p);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
    for (Node* n = parent_; n; n = n->getParent()) {
        // Plain nodes and widgets that do not clip are passed over, and the walk goes on to the
        // root: one clipping ancestor that misses the point is enough to refuse it.
        auto* w = dynamic_cast<Widget*>(n);
        if (w && w->isClippingChildren() && !w->hitTest(worldPoint)) return false;
    }
    return true;
}

bool Widget::touchInside(const Vec2& worldPoint) const {
    return hitTest(worldPoint) && isClippingParentContainsPoint(worldPoint);
}

Widget* Widget::getParentWidget() const {
    for (Node* n = parent_; n; n = n->getParent())
        if (auto* w = dynamic_cast<Widget*>(n)) return w;
    return nullptr;
}

void Widget::propagateTouchEvent(TouchEventType type, Touch* touch) {
    // Only the flag of the widget that claimed the touch is asked. Further up, the base
    // interceptTouchEvent passes the event on whatever its own propagate_ says, with the same
    // sender.
    if (!propagate_) return;
    if (Widget* p = getParentWidget()) p->interceptTouchEvent(type, this, touch);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (Widget* p = getParentWidget()) p->interceptTouchEvent(type, sender, touch);
}

void Widget::emitTouchEvent(TouchEventType type) {
    // The callbacks may remove the widget or replace the callbacks themselves.
    RefPtr<Widget> keep(this);
    if (touchCallback_) {
        auto callback = touchCallback_;
        callback(this, type);
    }
    // Read after the touch callback has run, so a click callback set or removed there already
    // counts for this touch.
    if (type == TouchEventType::ENDED && clickCallback_) {
        auto callback = clickCallback_;
        callback(this);
    }
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed, so no later phase arrives for it. bright_ is not
    // asked: a dark widget still takes touches.
    if (!enabled_ || !touchEnabled_ || !isRunning() || !isVisibleOnStage()) return false;
    Vec2 p = touch->getLocation();
    if (!touchInside(p)) return false;
    RefPtr<Widget> keep(this);
    touchBeganPos_ = p;
    setHighlighted(true);
    propagateTouchEvent(TouchEventType::BEGAN, touch);
    emitTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchMovePos_ = touch->getLocation();
    // Follows the finger, off when it leaves and on when it returns. Must come before the
    // propagation, or it would undo an ancestor's change.
    setHighlighted(enabled_ && touchInside(touchMovePos_));
    // A scroll view above may take the touch over as a drag and turn the highlight off.
    propagateTouchEvent(TouchEventType::MOVED, touch);
    emitTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPos_ = touch->getLocation();
    propagateTouchEvent(TouchEventType::ENDED, touch);
    // Evaluated after the propagation and before the highlight is cleared. If a scroll view turned
    // the highlight off during the drag, a finger lifted inside the button still gives false,
    // hence CANCELED and no click.
    bool inside = highlighted_ && enabled_ && isVisibleOnStage() && touchInside(touchEndPos_);
    setHighlighted(false);
    emitTouchEvent(inside ? TouchEventType::ENDED : TouchEventType::CANCELED);
    if (inside) onReleasedInside();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    RefPtr<Widget> keep(this);
    touchEndPos_ = touch->getLocation();
    setHighlighted(false);
    propagateTouchEvent(TouchEventType::CANCELED, touch);
    emitTouchEvent(TouchEventType::CANCELED);
}

void Widget::onExit() {
    setHighlighted(false);
    Node::onExit();
}

// --- state ------------------------------------------------------------------------------------

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // Set directly rather than through setHighlighted, so that onLookChanged runs once for both
    // changes.
    if (!enabled) highlighted_ = false;
    onLookChanged();
}

void Widget::setBright(bool bright) {
    if (bright == bright_) return;
    bright_ = bright;
    onLookChanged();
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onLookChanged();
}

Widget::Look Widget::getLook() const {
    if (!enabled_ || !bright_) return Look::DISABLED;
    return highlighted_ ? Look::PRESSED : Look::NORMAL;
}

// --- size -------------------------------------------------------------------------------------

void Widget::setContentSize(const Size& size) {
    // Remembered even while adapting: with a natural size of 64x64, setting 200x50 leaves 64x64 in
    // place, and 200x50 applies once adaptation is turned off.
    customSize_ = size;
    updateContentSize();
}

void Widget::ignoreContentAdaptWithSize(bool ignore) {
    // Turning adaptation off keeps the size the widget has when no other size was set.
    if (!ignore && customSize_ == Size::ZERO) customSize_ = size_;
    ignoreSize_ = ignore;
    updateContentSize();
}

void Widget::updateContentSize() {
    // The qualified call is needed: this class's own setContentSize would come back here without
    // end.
    Node::setContentSize(ignoreSize_ ? getContentNaturalSize() : customSize_);
    onSizeChanged();
}

// --- parts ------------------------------------------------------------------------------------

void Widget::addPart(Node* part, int localZOrder) {
    if (!part) return;
    parts_.push_back(part);
    Node::addChild(part, localZOrder, part->getTag());
}

bool Widget::isPart(const Node* node) const { return std::find(parts_.begin(), parts_.end(), node) != parts_.end(); }

void Widget::removeChild(Node* child, bool cleanup) {
    if (isPart(child)) return;
    Node::removeChild(child, cleanup);
}

void Widget::removeAllChildrenWithCleanup(bool cleanup) {
    // Collected first, because removing a child changes children_ during the loop.
    std::vector<Node*> doomed;
    for (Node* c : children_)
        if (!isPart(c)) doomed.push_back(c);
    for (Node* c : doomed) Node::removeChild(c, cleanup);
}

// --- copies -----------------------------------------------------------------------------------

void Widget::copyClonePropertiesFrom(const Node* source) {
    Node::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const Widget*>(source);
    if (!o) return;
    setSwallowTouches(o->swallow_);
    // Goes through the setter because the copy needs a listener bound to itself. highlighted_ is
    // not copied, so a copy of a pressed widget starts unpressed.
    setTouchEnabled(o->touchEnabled_);
    propagate_ = o->propagate_;
    enabled_ = o->enabled_;
    bright_ = o->bright_;
    focused_ = o->focused_;
    ignoreSize_ = o->ignoreSize_;
    customSize_ = o->customSize_;
}

void Widget::cloneChildrenInto(Node* copy) const {
    // Sorted first, so that children with equal z order are added to the copy in the order they
    // have here.
    const_cast<Widget*>(this)->sortAllChildren();
    for (const Node* c : children_)
        if (!isPart(c)) copy->addChild(c->clone(), c->getLocalZOrder());
}

// --- description ------------------------------------------------------------------------------

void Widget::describeExtra(std::ostream& out) const {
    if (!enabled_) out << " disabled";
    if (!bright_) out << " dark";
    if (highlighted_) out << " pressed";
}

}  // namespace ui
}  // namespace engine
