/*
 * Keeps items_, the ordered subset of the inner container's children that are widgets, and places
 * them in a row or column. Adding goes through the scroll view's addChild and then adoptItem,
 * which records the item; removal goes to the container, whose change notice reaches
 * contentChanged, and that drops the item from items_. Both paths lead to doLayout, which sizes
 * the container and moves the items. items_ holds plain pointers and owns nothing.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {
namespace ui {

namespace {
const char* const kLayoutKey = "ui.listview.layout";
}

ListView* ListView::create() { return createWithInit<ListView>(); }

bool ListView::init() { return ScrollView::init(); }

// --- items ------------------------------------------------------------------------------------

void ListView::adoptItem(Node* child, ssize_t index) {
    auto* item = dynamic_cast<Widget*>(child);
    // Plain nodes, null and a child the container did not take are not recorded.
    if (!item || child->getParent() != inner_) return;
    index = std::max<ssize_t>(0, std::min<ssize_t>(index, static_cast<ssize_t>(items_.size())));
    items_.insert(items_.begin() + index, item);
    doLayout();
    requestDoLayout();
}

void ListView::addChild(Node* child, int localZOrder, int tag) {
    ScrollView::addChild(child, localZOrder, tag);
    adoptItem(child, static_cast<ssize_t>(items_.size()));
}

void ListView::addChild(Node* child, int localZOrder, const std::string& name) {
    ScrollView::addChild(child, localZOrder, name);
    adoptItem(child, static_cast<ssize_t>(items_.size()));
}

void ListView::pushBackCustomItem(Widget* item) { addChild(item); }

void ListView::insertCustomItem(Widget* item, ssize_t index) {
    if (!item) return;
    // The base version is called because this class's addChild would already append the item at
    // the end.
    ScrollView::addChild(item, item->getLocalZOrder(), item->getTag());
    adoptItem(item, index);
}

void ListView::removeItem(ssize_t index) {
    // items_ is not touched here: the container's change notice runs contentChanged, which erases
    // the item and lays out again.
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeLastItem() { removeItem(static_cast<ssize_t>(items_.size()) - 1); }

void ListView::removeAllItems() {
    // Emptied first, so contentChanged finds nothing to drop and the one layout below suffices.
    items_.clear();
    removeAllChildren();
    doLayout();
}

Widget* ListView::getItem(ssize_t index) const {
    if (index < 0 || index >= static_cast<ssize_t>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)];
}

ssize_t ListView::getIndex(Widget* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : it - items_.begin();
}

void ListView::contentChanged() {
    // Drop items that left the container, however they left it.
    const auto& children = inner_->getChildren();
    // Compares addresses only, so an item already destroyed is never read.
    auto gone = [&](const Widget* w) { return std::find(children.begin(), children.end(), w) == children.end(); };
    auto end = std::remove_if(items_.begin(), items_.end(), gone);
    // Also the way out when a child was just added, before adoptItem records it.
    if (end == items_.end()) return;
    items_.erase(end, items_.end());
    doLayout();
}

// --- layout -----------------------------------------------------------------------------------

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setDirection(Direction direction) {
    ScrollView::setDirection(direction);
    doLayout();
}

void ListView::onSizeChanged() {
    ScrollView::onSizeChanged();
    doLayout();
}

void ListView::requestDoLayout() {
    scheduleOnce([this](float) { doLayout(); }, 0, kLayoutKey);
}

void ListView::doLayout() {
    if (!inner_) return;
    // Any direction but HORIZONTAL is laid out as a column.
    bool horizontal = direction_ == Direction::HORIZONTAL;
    float total = 0;
    for (const Widget* item : items_) {
        Rect box = item->getBoundingBox();
        total += horizontal ? box.size.width : box.size.height;
    }
    // Margins lie between items only; without the test an empty list would wrap size() - 1 to a
    // huge number.
    if (items_.size() > 1) total += margin_ * static_cast<float>(items_.size() - 1);
    setInnerContainerSize(horizontal ? Size(total, size_.height) : Size(size_.width, total));
    const Size& in = getInnerContainerSize();

    // Along the direction: the next free edge (left edge going right, top edge going down).
    float edge = horizontal ? 0 : in.height;
    // Vertical example: view height 200, items 50 and 30 high, margin 10. The total is 90, the
    // container stays 200 high, the first item's top goes to 200 and the second's to 200 - 60 =
    // 140.
    for (Widget* item : items_) {
        Rect box = item->getBoundingBox();
        Vec2 shift;
        if (horizontal) {
            shift.x = edge - box.getMinX();
            edge += box.size.width + margin_;
            switch (gravity_) {
                case Gravity::TOP: shift.y = in.height - box.getMaxY(); break;
                case Gravity::BOTTOM: shift.y = -box.getMinY(); break;
                default: shift.y = in.height / 2 - box.getMidY(); break;
            }
        } else {
            shift.y = edge - box.getMaxY();
            edge -= box.size.height + margin_;
            switch (gravity_) {
                case Gravity::LEFT: shift.x = -box.getMinX(); break;
                case Gravity::RIGHT: shift.x = in.width - box.getMaxX(); break;
                default: shift.x = in.width / 2 - box.getMidX(); break;
            }
        }
        item->setPosition(item->getPosition() + shift);
    }
}

// --- copies and description -------------------------------------------------------------------

void ListView::copyClonePropertiesFrom(const Node* source) {
    ScrollView::copyClonePropertiesFrom(source);
    const auto* o = dynamic_cast<const ListView*>(source);
    if (!o) return;
    margin_ = o->margin_;
    gravity_ = o->gravity_;
}

void ListView::cloneChildrenInto(Node* copy) const {
    auto* list = dynamic_cast<ListView*>(copy);
    if (!list) {
        ScrollView::cloneChildrenInto(copy);
        return;
    }
    // The content in its drawing order; the copies of the items then take the items' list order.
    std::vector<Widget*> items(items_.size());
    inner_->sortAllChildren();
    for (const Node* c : inner_->getChildren()) {
        Node* cc = c->clone();
        // ScrollView::addChild skips adoptItem, which would record the copies in drawing order and
        // lay out each time.
        list->ScrollView::addChild(cc, c->getLocalZOrder(), cc->getTag());
        auto at = std::find(items_.begin(), items_.end(), c);
        // List order may differ from drawing order: an item inserted at index 0 after others may
        // be drawn last, and its copy still goes to slot 0.
        if (at != items_.end()) items[static_cast<size_t>(at - items_.begin())] = static_cast<Widget*>(cc);
    }
    list->items_ = items;
    list->doLayout();
}

void ListView::describeExtra(std::ostream& out) const {
    out << " items=" << items_.size();
    ScrollView::describeExtra(out);
}

}  // namespace ui
}  // namespace engine
