#include "core/ui/UIWarning.h"

#include <unordered_map>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/ui/Button.h"

namespace {
const char* const kLayout = "UIWarning.csb";

// The open boxes of one parent by tag: slot i holds the box of tag 50000 - i, or null. A slot
// whose box has left the parent (or changed its tag) counts as free; a box's destructor empties
// its slot, so no slot points to a freed box.
struct Shelf {
    std::vector<UIWarning*> slots;
};
using Shelves = std::unordered_map<const engine::Node*, Shelf>;
// Never destroyed, so that a box freed late in the process's exit still finds it.
Shelves& shelves = *new Shelves();

bool holds(const engine::Node* parent, size_t slot, const UIWarning* box) {
    return box && box->getParent() == parent && box->getTag() == UIWarning::kFirstTag - int(slot);
}

// Frees the slots whose boxes left, drops the free ones at the end; returns the boxes still open.
size_t tidy(const engine::Node* parent, Shelf& shelf) {
    size_t open = 0;
    for (size_t i = 0; i < shelf.slots.size(); ++i) {
        if (holds(parent, i, shelf.slots[i])) {
            ++open;
        } else {
            shelf.slots[i] = nullptr;
        }
    }
    while (!shelf.slots.empty() && !shelf.slots.back()) shelf.slots.pop_back();
    return open;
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
    if (parent && !callback) {
        auto found = shelves.find(parent);
        if (found != shelves.end() && tidy(parent, found->second) >= kMaxOpen) {
            logDropped(text);
            return nullptr;
        }
    }
    return engine::createWithInit<UIWarning>(text, parent, callback);
}

UIWarning* UIWarning::showMulWarning(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    return showWarning(text, parent, callback);
}

size_t UIWarning::openCount(const engine::Node* parent) {
    auto found = shelves.find(parent);
    return found == shelves.end() ? 0 : tidy(parent, found->second);
}

bool UIWarning::init(const std::string& text, engine::Node* parent, engine::SEL_CallFuncN callback) {
    if (!buildMessageBox(text, parent, callback, "Node_warning")) return false;
    ok_ = coreui::findLayoutChild<engine::ui::Button>(buttons_, "Button_ok", kLayout);
    if (!ok_) return false;
    ok_->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) onOk();
    });
    Shelf& shelf = shelves[parent];
    size_t slot = 0;
    while (slot < shelf.slots.size() && holds(parent, slot, shelf.slots[slot])) ++slot;
    if (slot == shelf.slots.size()) shelf.slots.push_back(nullptr);
    shelf.slots[slot] = this;
    const int tag = kFirstTag - int(slot);
    parent->addChild(this, tag, tag);
    placeAtCentre();
    return true;
}

UIWarning::~UIWarning() {
    auto found = shelves.find(parentNode_);
    if (found == shelves.end()) return;
    for (UIWarning*& box : found->second.slots) {
        if (box == this) box = nullptr;
    }
    while (!found->second.slots.empty() && !found->second.slots.back()) found->second.slots.pop_back();
    if (found->second.slots.empty()) shelves.erase(found);
}

void UIWarning::onOk() {
    if (!callBack()) removeFromParent();
}
