#include "core/ui/UIWarning.h"

#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"

namespace {
const char* const kLayout = "UIWarning.csb";

// The open boxes of one parent by tag: slot i holds the box of tag 50000 - i, or null. A box
// leaves its slot when it is cleaned up (removed from its parent, or with its parent's tree) or
// destroyed, whichever comes first; emptied slots wait in a min-heap, so a placement takes the
// lowest free tag in O(log n) whatever is open, and never looks at the parent's other children.
struct Shelf {
    std::vector<UIWarning*> slots;
    std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>> freed;  // may hold stale slots
    size_t open = 0;
};
using Shelves = std::unordered_map<const engine::Node*, Shelf>;
// Never destroyed, so that a box freed late in the process's exit still finds it.
Shelves& shelves = *new Shelves();

size_t openOn(const engine::Node* parent) {
    auto found = shelves.find(parent);
    return found == shelves.end() ? 0 : found->second.open;
}

// Dropped boxes are logged as the first of a frame with its text, then one line with the count
// of the others, from a timer that runs once at the next scheduler pass.
const char* const kDropTimer = "warn-drops";
unsigned droppedBoxes = 0;

void logDropped(const std::string& text) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // (A count whose timer went with an earlier director is forgotten.)
    if (droppedBoxes > 0 && scheduler->isScheduled(kDropTimer, &droppedBoxes)) {
        ++droppedBoxes;
        return;
    }
    engine::log("warning not shown, %zu boxes open: %s", UIWarning::kMaxOpen, text.c_str());
    droppedBoxes = 1;
    scheduler->schedule(
        [](float) {
            if (droppedBoxes > 1) engine::log("%u more warnings not shown", droppedBoxes - 1);
            droppedBoxes = 0;
        },
        &droppedBoxes, 0, 0, 0, false, kDropTimer);
}
}  // namespace

UIWarning* UIWarning::showWarning(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (parent && !callback && openOn(parent) >= kMaxOpen) {
        logDropped(text);
        return nullptr;
    }
    return engine::createWithInit<UIWarning>(text, parent, callback);
}

UIWarning* UIWarning::showMulWarning(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    return showWarning(text, parent, callback);
}

size_t UIWarning::openCount(const engine::Node* parent) { return openOn(parent); }

bool UIWarning::init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (!buildMessageBox(text, parent, callback, "Node_warning")) return false;
    ok_ = coreui::findLayoutChild<engine::ui::Button>(buttons_, "Button_ok", kLayout);
    if (!ok_) return false;
    ok_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) onOk();
    });
    Shelf& shelf = shelves[parent];
    while (!shelf.freed.empty() &&
           (shelf.freed.top() >= shelf.slots.size() || shelf.slots[shelf.freed.top()])) {
        shelf.freed.pop();  // a slot taken again or dropped from the end since it was freed
    }
    if (shelf.freed.empty()) {
        slot_ = shelf.slots.size();
        shelf.slots.push_back(nullptr);
    } else {
        slot_ = shelf.freed.top();
        shelf.freed.pop();
    }
    shelf.slots[slot_] = this;
    ++shelf.open;
    shelved_ = true;
    const int tag = kFirstTag - int(slot_);
    parent->addChild(this, tag, tag);
    placeAtCentre();
    return true;
}

UIWarning::~UIWarning() { unshelve(); }

void UIWarning::cleanup() {
    unshelve();
    MessageBox::cleanup();
}

void UIWarning::unshelve() {
    if (!shelved_) return;
    shelved_ = false;
    auto found = shelves.find(parentNode_);
    if (found == shelves.end()) return;
    Shelf& shelf = found->second;
    if (slot_ < shelf.slots.size() && shelf.slots[slot_] == this) {
        shelf.slots[slot_] = nullptr;
        --shelf.open;
        shelf.freed.push(slot_);
    }
    if (shelf.open == 0) {
        shelves.erase(found);
        return;
    }
    while (!shelf.slots.back()) shelf.slots.pop_back();  // an open box remains, so this stops
}

void UIWarning::onOk() {
    if (!callBack()) removeFromParent();
}
