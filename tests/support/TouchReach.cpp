#include "tests/support/TouchReach.h"

#include <sstream>

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Widget.h"

namespace gctest {

namespace {

using engine::ui::CheckBox;
using engine::ui::Widget;

// A check box turns over on a tap of its own; any other widget acts through its callbacks.
bool actsOnATap(Widget* widget) {
    return widget->getTouchEventCallback() || widget->getClickEventCallback() || dynamic_cast<CheckBox*>(widget);
}

engine::Vec2 centreOf(const Widget* widget) {
    const engine::Size& size = widget->getContentSize();
    return widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

void collect(engine::Node* node, std::vector<Widget*>& found) {
    if (!node->isVisible()) return;
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collect(children[i], found);
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget && widget->isTouchEnabled() && widget->isEnabled() && widget->isRunning() &&
        widget->isVisibleOnStage() && actsOnATap(widget) && widget->isClippingParentContainsPoint(centreOf(widget)))
        found.push_back(widget);
    for (; i < children.size(); ++i) collect(children[i], found);
}

}  // namespace

std::vector<Widget*> actingWidgetsUnder(engine::Node* root) {
    std::vector<Widget*> found;
    if (root) collect(root, found);
    return found;
}

std::string pathOf(const engine::Node* node) {
    std::string path;
    for (const engine::Node* n = node; n && n->getParent(); n = n->getParent()) {
        const std::string part = n->getName().empty() ? n->getDescriptionType() : n->getName();
        path = path.empty() ? part : part + "/" + path;
    }
    return path;
}

std::string TapReach::describe() const {
    std::ostringstream out;
    out << "centre (" << centre.x << ", " << centre.y << ")";
    if (!onScreen) out << " off the screen;";
    out << " claimed by [";
    for (size_t i = 0; i < claimants.size(); ++i) out << (i ? ", " : "") << claimants[i];
    out << "]" << (acted ? ", acted" : ", did not act");
    return out.str();
}

TapReach tapAtCentre(Widget* widget) {
    TapReach reach;
    auto* director = engine::Director::getInstance();
    reach.centre = centreOf(widget);
    const engine::Size design = director->getOpenGLView()->getDesignResolutionSize();
    reach.onScreen = engine::Rect(0, 0, design.width, design.height).containsPoint(reach.centre);

    // The widget's callbacks stand aside: the tap only records that it acted. A check box turned
    // over is turned back.
    const Widget::ccWidgetTouchCallback touchCallback = widget->getTouchEventCallback();
    const Widget::ccWidgetClickCallback clickCallback = widget->getClickEventCallback();
    widget->addTouchEventListener([&reach](engine::Ref*, Widget::TouchEventType type) {
        if (type == Widget::TouchEventType::ENDED) reach.acted = true;
    });
    widget->addClickEventListener(nullptr);
    auto* box = dynamic_cast<CheckBox*>(widget);
    const CheckBox::ccCheckBoxCallback boxCallback = box ? box->getEventCallback() : nullptr;
    const bool selected = box && box->isSelected();
    if (box) box->addEventListener(nullptr);
    widget->retain();

    constexpr int kTouchId = 0;
    auto* view = director->getOpenGLView();
    view->touchAtDesignPoint(engine::EventTouch::EventCode::BEGAN, kTouchId, reach.centre);
    for (auto* listener : director->getEventDispatcher()->touchClaimants(kTouchId)) {
        const engine::Node* node = listener->getAssociatedNode();
        if (node == widget) reach.claimedByItself = true;
        reach.claimants.push_back(node ? pathOf(node) : "priority " + std::to_string(listener->getFixedPriority()));
    }
    view->touchAtDesignPoint(engine::EventTouch::EventCode::ENDED, kTouchId, reach.centre);

    widget->addTouchEventListener(touchCallback);
    widget->addClickEventListener(clickCallback);
    if (box) {
        box->setSelected(selected);
        box->addEventListener(boxCallback);
    }
    widget->release();
    return reach;
}

}  // namespace gctest
