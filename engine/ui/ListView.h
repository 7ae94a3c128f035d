// A list view: a scroll view whose widgets (its items) are laid out one after another along the
// direction: from the top down in a vertical list, from the left in a horizontal one, with the
// items margin between two items. The inner container is resized to hold them all (never smaller
// than the view, its top edge kept in place). Across the direction an item is placed by the
// gravity: LEFT, RIGHT or CENTER_HORIZONTAL in a vertical list, TOP, BOTTOM or CENTER_VERTICAL in a
// horizontal one (a gravity of the other axis centres it). Items are placed by their bounding
// boxes, so anchor and scale are taken into account.
//
// The layout is done at once on every change made through the list (adding, inserting, removing
// items, margin, gravity, direction, size), so positions can be read right after a push, and once
// more before the next frame, which picks up items whose size changed after they were added.
//
// Widgets added with addChild become items at the end; plain nodes are content but not items.
#pragma once

#include <sys/types.h>

#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {
namespace ui {

class ListView : public ScrollView {
public:
    enum class Gravity { LEFT, RIGHT, CENTER_HORIZONTAL, TOP, BOTTOM, CENTER_VERTICAL };

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Widget* item);
    // index is clamped to [0, number of items].
    void insertCustomItem(Widget* item, ssize_t index);
    void removeItem(ssize_t index);
    void removeLastItem();
    void removeAllItems();
    Widget* getItem(ssize_t index) const;
    const std::vector<Widget*>& getItems() const { return items_; }
    // -1 when the widget is not an item.
    ssize_t getIndex(Widget* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }
    void setDirection(Direction direction) override;

    // Lays the items out now.
    void doLayout();
    // Lays the items out before the next frame.
    void requestDoLayout();

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;

    const char* getDescriptionType() const override { return "ListView"; }
    void describeExtra(std::ostream& out) const override;

protected:
    void contentChanged() override;
    void onSizeChanged() override;
    void adoptItem(Node* child, ssize_t index);
    Node* createCloneInstance() const override { return ListView::create(); }
    void copyClonePropertiesFrom(const Node* source) override;
    void cloneChildrenInto(Node* copy) const override;

    std::vector<Widget*> items_;  // children of the inner container, in list order
    float margin_ = 0;
    Gravity gravity_ = Gravity::CENTER_VERTICAL;
};

}  // namespace ui
}  // namespace engine
