/*
 * Wires chip boxes, history rows and paging buttons to the nodes of a layout. A chip box event
 * runs onEvent_ first and then choose, which updates the selection and the glow together; a
 * missing box or glow is skipped. A history row is rebuilt from its template on each fill.
 */
#include "games/wheel/WheelWidgets.h"

#include "engine/base/Log.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelNodes.h"

namespace wheel {

void ChipBoxes::bind(engine::Node* buttons, const char* owner, std::function<void()> onEvent) {
    onEvent_ = std::move(onEvent);
    glow_ = child(buttons, "Sprite_guang", owner);
    for (int i = 0; i < kChipCount; ++i) {
        auto* box = boxes_[size_t(i)] = childAs<engine::ui::CheckBox>(buttons, nameOf("CheckBox_button%d", i), owner);
        labels_[size_t(i)] = child(buttons, nameOf("TextAtlas_gold%d", i), owner);
        if (!box) continue;
        box->setTag(i);
        // The handler captures this, so the ChipBoxes must stay at its address for as long as a
        // box can fire.
        box->addEventListener([this, box](engine::Ref*, engine::ui::CheckBox::EventType type) {
            if (onEvent_) onEvent_();
            choose(box, type == engine::ui::CheckBox::EventType::SELECTED);
        });
    }
}

void ChipBoxes::choose(engine::ui::CheckBox* box, bool selected) {
    if (selected) {
        // Every box is cleared before the chosen one is set again, which leaves just that one
        // selected whatever was chosen before.
        for (auto* other : boxes_) {
            if (other) other->setSelected(false);
        }
        box->setSelected(true);
        selected_ = box;
    } else {
        selected_ = nullptr;
    }
    if (glow_) {
        glow_->setPosition(box->getPosition());
        glow_->setVisible(box->isSelected());
    }
}

int ChipBoxes::selectedChip() const { return selected_ ? selected_->getTag() : -1; }

void ChipBoxes::setReady(bool on) {
    for (auto* box : boxes_) {
        if (box) box->setEnabled(on);
    }
}

void ChipBoxes::setLabel(int i, float value) {
    if (i >= 0 && i < kChipCount) setText(labels_[size_t(i)], gText(double(value)));
}

HistoryRow::~HistoryRow() {
    if (item_) item_->release();
}

void HistoryRow::bind(engine::ui::ListView* list, const char* owner) {
    list_ = list;
    if (!list) return;
    if (list->getItems().empty()) {
        engine::log("%s: no Panel_item in a history row", owner);
        return;
    }
    item_ = list->getItem(0);
    // Retained before the list is emptied: removing the items drops the list's reference, and the
    // template must survive for clone. The destructor releases it.
    item_->retain();
    list->removeAllItems();
}

void HistoryRow::fill(const std::vector<int>& values, const std::function<std::string(size_t, int)>& picture) {
    if (!list_ || !item_) return;
    list_->removeAllItems();
    for (size_t i = 0; i < values.size(); ++i) {
        engine::ui::Widget* copy = item_->clone();
        list_->pushBackCustomItem(copy);
        auto* image = dynamic_cast<engine::ui::ImageView*>(copy->getChildByName("Image_icon"));
        // A clone without the icon still keeps its place in the row; picture is not asked for it.
        if (!image) continue;
        const std::string name = picture(i, values[i]);
        image->setVisible(!name.empty());
        if (!name.empty()) image->loadTexture(name, engine::ui::TextureResType::PLIST);
    }
}

void bindPaging(engine::Node* node, const char* owner, PagedHistory& history, std::function<void()> update,
                engine::Node*& pre, engine::Node*& next) {
    pre = child(node, "Button_pre", owner);
    next = child(node, "Button_next", owner);
    // The handlers hold the history by reference and update by copy, so the history must outlive
    // the two buttons.
    onTouchEnded(dynamic_cast<engine::ui::Widget*>(pre), [&history, update] {
        history.turnLeft();
        update();
    });
    onTouchEnded(dynamic_cast<engine::ui::Widget*>(next), [&history, update] {
        history.turnRight();
        update();
    });
}

}  // namespace wheel
