// Widget pieces the wheel screens share: the six chip check boxes with their value labels and the
// glow under the chosen one, and the rows of a history strip (list views filled from a template
// item, paged by two buttons).
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "games/wheel/WheelRules.h"

namespace engine {
class Node;
namespace ui {
class CheckBox;
class ImageView;
class ListView;
class Widget;
}  // namespace ui
}  // namespace engine

namespace wheel {

class ChipBoxes {
public:
    // "CheckBox_button%d" and "TextAtlas_gold%d" (0 to 5) and "Sprite_guang" under `buttons`; each
    // box gets its chip index as its tag. `onEvent` runs on every event of a box, before it is taken.
    void bind(engine::Node* buttons, const char* owner, std::function<void()> onEvent = {});
    // A box's event: chosen, it alone is selected; deselected, no chip is chosen. The glow moves to
    // the box and shows while it is selected.
    void choose(engine::ui::CheckBox* box, bool selected);
    // The chosen chip's index, -1 for none.
    int selectedChip() const;
    void setReady(bool on);
    void setLabel(int i, float value);
    engine::ui::CheckBox* box(int i) const { return i >= 0 && i < kChipCount ? boxes_[size_t(i)] : nullptr; }
    engine::Node* glow() const { return glow_; }

private:
    std::array<engine::ui::CheckBox*, kChipCount> boxes_{};
    std::array<engine::Node*, kChipCount> labels_{};
    engine::Node* glow_ = nullptr;
    engine::ui::CheckBox* selected_ = nullptr;
    std::function<void()> onEvent_;
};

// One row of a history strip: a list view whose first item is the template of every entry.
class HistoryRow {
public:
    HistoryRow() = default;
    ~HistoryRow();
    HistoryRow(const HistoryRow&) = delete;
    HistoryRow& operator=(const HistoryRow&) = delete;

    // Takes the list's first item as the template (held for the row's lifetime) and empties it.
    void bind(engine::ui::ListView* list, const char* owner);
    // One clone of the template per value; `picture` gives the sprite frame of entry i with value v
    // ("" hides its "Image_icon").
    void fill(const std::vector<int>& values, const std::function<std::string(size_t, int)>& picture);
    engine::ui::ListView* list() const { return list_; }

private:
    engine::ui::ListView* list_ = nullptr;
    engine::ui::Widget* item_ = nullptr;
};

// "Button_pre" and "Button_next" under `node` page the history left and right, then `update`.
void bindPaging(engine::Node* node, const char* owner, PagedHistory& history, std::function<void()> update,
                engine::Node*& pre, engine::Node*& next);

}  // namespace wheel
