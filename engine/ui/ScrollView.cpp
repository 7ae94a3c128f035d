/*
 * Moves one inner container behind a clipped view to scroll its content. Children added, looked up
 * or removed through the view are passed to the container, so getChildren lists the content, not
 * the container. Jumps, drags and the timed scroll all end in setInnerContainerPosition, which
 * clamps to the range from minPosition to zero. Touches arrive either on the view itself or
 * through interceptTouchEvent from widgets inside, and both feed the same beginDrag, moveDrag and
 * endDrag, which follow one touch at a time. init must have run before other calls, since it makes
 * inner_.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace ui {

namespace {

const char* const kAutoScrollKey = "ui.scrollview.autoscroll";

// The inner container tells its scroll view when its children change, also when a child removes
// itself (removeFromParent goes to the container directly).
class InnerContainer : public Layout {
public:
    static InnerContainer* create() { return createWithInit<InnerContainer>(); }
    std::function<void()> onChildrenChanged;

protected:
    void childrenChanged() override {
        // Empty until init sets it, and again after the view is destroyed.
        if (onChildrenChanged) onChildrenChanged();
    }
};

}  // namespace

ScrollView* ScrollView::create() { return createWithInit<ScrollView>(); }

bool ScrollView::init() {
    Layout::init();
    clipping_ = true;
    auto* inner = InnerContainer::create();
    // Captures this without owning it, which is why the destructor clears it. The call is virtual,
    // so a derived view gets the news.
    inner->onChildrenChanged = [this] { contentChanged(); };
    inner_ = inner;
    // addPart rather than addChild, since addChild here would hand the container to itself.
    addPart(inner_);
    setTouchEnabled(true);
    return true;
}

ScrollView::~ScrollView() {
    // The container may outlive the view when someone else holds it.
    if (inner_) static_cast<InnerContainer*>(inner_)->onChildrenChanged = nullptr;
}

void ScrollView::setDirection(Direction direction) { direction_ = direction; }

// --- inner container --------------------------------------------------------------------------

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

// Lowest position the container may take; on an axis where the content is no larger than the view
// it is 0. With a view 200 high and a container 500 high, y runs from -300, showing the top, to 0,
// showing the bottom.
Vec2 ScrollView::minPosition() const {
    const Size& in = inner_->getContentSize();
    return Vec2(std::min(0.0f, size_.width - in.width), std::min(0.0f, size_.height - in.height));
}

Vec2 ScrollView::clamp(const Vec2& p) const {
    Vec2 lo = minPosition();
    return Vec2(std::max(lo.x, std::min(0.0f, p.x)), std::max(lo.y, std::min(0.0f, p.y)));
}

// Keeps the upper edge where it was, as far as the clamp allows. With view and container 200 high
// and y at 0, top is 200; growing to 300 gives y = 200 - 300 = -100, so the top of the content
// still shows.
void ScrollView::setInnerContainerSize(const Size& size) {
    Size old = inner_->getContentSize();
    Size grown(std::max(size.width, size_.width), std::max(size.height, size_.height));
    float top = inner_->getPositionY() + old.height;
    inner_->setContentSize(grown);
    inner_->setPosition(clamp(Vec2(inner_->getPositionX(), top - grown.height)));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(clamp(position)); }

void ScrollView::onSizeChanged() {
    Layout::onSizeChanged();
    // inner_ is null until init has made it. Passing the container's own size back grows it to
    // fill a larger view and clamps its position again.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

// --- jumps and scrolls ------------------------------------------------------------------------

void ScrollView::jumpToTop() { setInnerContainerPosition(Vec2(inner_->getPositionX(), minPosition().y)); }
void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(inner_->getPositionX(), 0)); }
void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0, inner_->getPositionY())); }
void ScrollView::jumpToRight() { setInnerContainerPosition(Vec2(minPosition().x, inner_->getPositionY())); }

void ScrollView::jumpToPercentVertical(float percent) {
    // 0 percent is the top and 100 the bottom, the reverse of y, hence 1 - percent / 100: with a
    // lowest y of -300, 25 gives -225.
    setInnerContainerPosition(Vec2(inner_->getPositionX(), minPosition().y * (1 - percent / 100)));
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    // Left is x 0, so the percentage applies directly: with a lowest x of -300, 25 gives -75.
    setInnerContainerPosition(Vec2(minPosition().x * percent / 100, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y), time, attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), 0), time, attenuated);
}

void ScrollView::scrollToLeft(float time, bool attenuated) {
    startAutoScroll(Vec2(0, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToRight(float time, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x, inner_->getPositionY()), time, attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float time, bool attenuated) {
    startAutoScroll(Vec2(inner_->getPositionX(), minPosition().y * (1 - percent / 100)), time, attenuated);
}

void ScrollView::scrollToPercentHorizontal(float percent, float time, bool attenuated) {
    startAutoScroll(Vec2(minPosition().x * percent / 100, inner_->getPositionY()), time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
    stopAutoScroll();
    // Jumps at once, which also keeps autoTime_ above zero for the division in the step.
    if (time <= 0) {
        setInnerContainerPosition(target);
        return;
    }
    autoScrolling_ = true;
    autoStart_ = inner_->getPosition();
    // Clamped now, so the easing runs its full length instead of stopping early at a bound.
    autoTarget_ = clamp(target);
    autoTime_ = time;
    autoElapsed_ = 0;
    autoAttenuated_ = attenuated;
    schedule(
        [this](float dt) {
            autoElapsed_ += dt;
            float t = std::min(1.0f, autoElapsed_ / autoTime_);
            // Attenuated scrolls start fast and slow down: at half the time, 1 - 0.5 cubed = 0.875
            // of the way is done.
            float progress = autoAttenuated_ ? 1 - std::pow(1 - t, 3.0f) : t;
            setInnerContainerPosition(autoStart_ + (autoTarget_ - autoStart_) * progress);
            if (t >= 1) stopAutoScroll();
        },
        kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!autoScrolling_) return;
    autoScrolling_ = false;
    unschedule(kAutoScrollKey);
}

// --- the content ------------------------------------------------------------------------------

void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }

void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
    inner_->addChild(child, localZOrder, name);
}

Node* ScrollView::getChildByTag(int tag) const { return inner_->getChildByTag(tag); }

Node* ScrollView::getChildByName(const std::string& name) const { return inner_->getChildByName(name); }

const std::vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }

void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }

// --- touch ------------------------------------------------------------------------------------

void ScrollView::beginDrag(Touch* touch) {
    if (dragTouch_.get() == touch) return;  // seen already, through a widget inside
    stopAutoScroll();
    dragTouch_ = touch;
    // Measured in the view's space, not the container's, which moves during the drag.
    dragStart_ = convertToNodeSpace(touch->getLocation());
    dragStartInner_ = inner_->getPosition();
    dragging_ = false;
}

void ScrollView::moveDrag(Touch* touch) {
    if (!dragTouch_ || dragTouch_.get() != touch) return;
    Vec2 d = convertToNodeSpace(touch->getLocation()) - dragStart_;
    bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
    bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    // Stays set until endDrag, even if the finger comes back; the content follows below the
    // threshold too.
    if (std::fabs(d.x) > kDragThreshold || std::fabs(d.y) > kDragThreshold) dragging_ = true;
    // From where the drag began, so the content stays under the finger (as far as the bounds let it).
    setInnerContainerPosition(dragStartInner_ + d);
}

void ScrollView::endDrag(Touch* touch) {
    if (dragTouch_.get() != touch) return;
    dragTouch_.reset();
    dragging_ = false;
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Layout::onTouchBegan(touch, event)) return false;
    beginDrag(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    moveDrag(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Layout::onTouchEnded(touch, event);
    endDrag(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Layout::onTouchCancelled(touch, event);
    endDrag(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    switch (type) {
        case TouchEventType::BEGAN:
            // The view's own state and area are checked here because the touch was taken by a
            // widget inside, not by this onTouchBegan.
            if (enabled_ && touchEnabled_ && touchInside(touch->getLocation())) beginDrag(touch);
            break;
        case TouchEventType::MOVED:
            moveDrag(touch);
            // Once the touch has become a drag, the pressed widget no longer looks pressed.
            if (dragging_ && dragTouch_.get() == touch) sender->setHighlighted(false);
            break;
        case TouchEventType::ENDED:
        case TouchEventType::CANCELED: endDrag(touch); break;
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

// --- copies and description -------------------------------------------------------------------

void ScrollView::copyClonePropertiesFrom(const Node* source) {
    Layout::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const ScrollView*>(source);
    if (!o) return;
    direction_ = o->direction_;
    bounce_ = o->bounce_;
    inertia_ = o->inertia_;
    scrollBar_ = o->scrollBar_;
    scrollBarOpacity_ = o->scrollBarOpacity_;
    // Set directly on the container, so the source's size and offset are taken as they are, with
    // no growing or clamping.
    inner_->setContentSize(o->getInnerContainerSize());
    inner_->setPosition(o->getInnerContainerPosition());
}

void ScrollView::cloneChildrenInto(Node* copy) const {
    // Sorted first, so the copies are added in drawing order.
    inner_->sortAllChildren();
    for (const Node* c : inner_->getChildren()) copy->addChild(c->clone(), c->getLocalZOrder());
}

void ScrollView::describeExtra(std::ostream& out) const {
    const Size& in = inner_->getContentSize();
    const Vec2& at = inner_->getPosition();
    out << " inner=(" << in.width << "x" << in.height << ") at=(" << at.x << "," << at.y << ")";
    Layout::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
