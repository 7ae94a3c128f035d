/*
 * Builds the banker tables' panels from layout files and fills their labels and lists by child
 * name. Each create function runs an init step that loads the layout, looks up its nodes and takes
 * the row template out of its list; the setters then write texts or rebuild the rows from that
 * template. Missing labels and lists are skipped, so an incomplete layout shows less instead of
 * stopping the game. Popups and the result panel start hidden, and their setIsShow ties visibility
 * to the touch listener, so visibility should be changed through it.
 */
#include "games/banker/BankerPanels.h"

#include <algorithm>
#include <cstdio>

#include "core/ui/UIShadeLayer.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "resources/tostr.h"

namespace banker {

using coreui::findLayoutChild;

namespace {

constexpr size_t kRowText = 512;  // a formatted row or label holds at most 511 characters

// A touch inside the rectangle at the node's position (world) with the size.
bool touchInside(const engine::Node* node, const engine::Size& size, const engine::Vec2& point) {
    // A node's position is in its parent's coordinates, so the parent does the conversion. The
    // anchor point is not considered: a node at world (100, 50) with size 200 x 80 covers up to
    // (300, 130).
    const engine::Vec2 origin = node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return engine::Rect(origin.x, origin.y, size.width, size.height).containsPoint(point);
}

// The format's second conversion must take a string here and a floating number in the overload
// below, as snprintf cannot convert one into the other. Too long a row is cut at the end, so a
// very long name can push out the second value.
std::string row(const char* format, const std::string& name, const char* second) {
    char text[kRowText];
    std::snprintf(text, sizeof text, format, name.c_str(), second);
    return text;
}

std::string row(const char* format, const std::string& name, double second) {
    char text[kRowText];
    std::snprintf(text, sizeof text, format, name.c_str(), second);
    return text;
}

// The list emptied, then one copy of the template a row.
void fillList(engine::ui::ListView* list, engine::ui::Widget* templ, const std::vector<std::string>& rows) {
    // The list is emptied before the template is checked, so without a template it ends up empty
    // and does not keep old rows.
    if (!list) return;
    list->removeAllItems();
    if (!templ) return;
    for (const std::string& text : rows) {
        // A node has one parent at a time, so each row needs its own clone, and the template
        // itself stays outside the list.
        engine::ui::Widget* item = templ->clone();
        setText(item, text);
        list->pushBackCustomItem(item);
    }
}

// The list's template child, kept and taken out of the list.
engine::RefPtr<engine::ui::Widget> takeTemplate(engine::ui::ListView* list, const char* name, const std::string& layout) {
    if (!list) return {};
    // The RefPtr must hold the template before the list is emptied; otherwise removing it could
    // drop the last reference and free it.
    engine::RefPtr<engine::ui::Widget> templ = findLayoutChild<engine::ui::Widget>(list, name, layout);
    list->removeAllItems();
    // Covers a template that is still attached after the list's items have been removed.
    if (templ && templ->getParent()) templ->removeFromParent();
    return templ;
}

}  // namespace

engine::Node* loadLayout(const std::string& layout, engine::Node* owner) {
    engine::Node* root = engine::LayoutLoader::createNode(layout);
    if (!root) {
        engine::log("%s did not load; the node stays empty", layout.c_str());
        root = engine::Node::create();
    }
    owner->addChild(root);
    return root;
}

void setText(engine::Node* node, const std::string& text) {
    // dynamic_cast of a null pointer gives null, so callers can pass a failed child lookup
    // straight in.
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) {
        atlas->setString(text);
    }
}

std::string textOf(const engine::Node* node) {
    if (auto* label = dynamic_cast<const engine::ui::Text*>(node)) return label->getString();
    if (auto* atlas = dynamic_cast<const engine::ui::TextAtlas*>(node)) return atlas->getString();
    return "";
}

void onPress(engine::Node* node, std::function<void()> action) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    if (!widget) return;
    // The listener holds its own copy of the action, so whatever the action captures must live as
    // long as the widget can be touched.
    widget->addTouchEventListener([action](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) action();
    });
}

std::string formatted(const char* format, double value) {
    char text[kRowText];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// --- popups -------------------------------------------------------------------------------------

bool BankerPopup::initWithLayout(const std::string& layout) {
    if (!Node::init()) return false;
    layout_ = layout;
    root_ = loadLayout(layout, this);
    // This size is the area that swallows touches, so it has to be set from the background and not
    // from the whole layout.
    if (engine::Node* bg = findLayoutChild(root_, "Sprite_bg", layout)) setContentSize(bg->getContentSize());
    // Only created here; setIsShow registers it. The size and position are read at each touch, so
    // a popup that has been moved still tests the right area.
    swallower_ = std::make_unique<coreui::TouchSwallower>([this](engine::Touch* touch, engine::Event*) {
        return touchInside(this, getContentSize(), touch->getLocation());
    });
    setVisible(false);
    return true;
}

// Needs a successful initWithLayout first, since swallower_ is null until then.
void BankerPopup::setIsShow(bool show) {
    setVisible(show);
    if (show) {
        swallower_->start(this);
    } else {
        swallower_->stop();
    }
}

BankerRoomInfoNode* BankerRoomInfoNode::create(const std::string& layout) {
    return createWith<BankerRoomInfoNode>(&BankerRoomInfoNode::initWithLayout, layout);
}

void BankerRoomInfoNode::setValue(float bankerLimit, float areaLimit, float playerLimit) {
    setText(root_->getChildByName("Text_bankerlimit"), tostr(bankerLimit));
    setText(root_->getChildByName("Text_arealimit"), tostr(areaLimit));
    setText(root_->getChildByName("Text_playerlimit"), tostr(playerLimit));
}

BankerPlayerListNode* BankerPlayerListNode::create(const std::string& layout) {
    return createWith<BankerPlayerListNode>(&BankerPlayerListNode::initWithList, layout);
}

bool BankerPlayerListNode::initWithList(const std::string& layout) {
    if (!initWithLayout(layout)) return false;
    // Comes after initWithLayout, which sets root_. The template is taken out once, so later
    // refills can empty the list without losing it.
    list_ = findLayoutChild<engine::ui::ListView>(root_, "ListView_playerlist", layout);
    row_ = takeTemplate(list_, "Text_playerinfo", layout);
    return true;
}

void BankerPlayerListNode::setValue(const std::vector<std::string>& names, const std::vector<std::string>& addresses) {
    std::vector<std::string> rows;
    // Three names and two addresses give two rows; the unpaired name is dropped.
    const size_t n = std::min(names.size(), addresses.size());
    for (size_t i = 0; i < n; ++i) rows.push_back(row("%s  %s", names[i], addresses[i].c_str()));
    fillList(list_, row_.get(), rows);
}

// --- result panel -------------------------------------------------------------------------------

BankerResultLayer* BankerResultLayer::create(const std::string& layout, uint8_t dimOpacity) {
    return createWith<BankerResultLayer>(&BankerResultLayer::initWith, layout, dimOpacity);
}

bool BankerResultLayer::initWith(const std::string& layout, uint8_t dimOpacity) {
    if (!Layer::init()) return false;
    layout_ = layout;
    // The order of adding matters: children of equal z order draw in that order, so the panel
    // comes last to lie above the dimmer and the shade.
    dimmer_ = engine::LayerColor::create(engine::Color4B(30, 30, 30, dimOpacity));
    addChild(dimmer_);
    shade_ = UIShadeLayer::create();
    addChild(shade_);
    panel_ = loadLayout(layout, this);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel_->setPosition(win.width / 2, win.height / 2);
    drag_ = std::make_unique<coreui::TouchSwallower>([this](engine::Touch* touch, engine::Event*) {
        last_ = touch->getLocation();
        engine::Node* bg = panel_->getChildByName("Sprite_bg");
        const engine::Size size = bg ? bg->getContentSize() : panel_->getContentSize();
        const engine::Vec2 at = panel_->getPosition();
        // The rectangle is centred on the panel's position, unlike that of the popups: at (640,
        // 360) with a 400 x 300 background it runs from (440, 210) to (840, 510).
        return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).containsPoint(last_);
    });
    // A touch on the panel starts a drag but is still passed on to other listeners; keeping
    // touches off the table is the shade's work.
    drag_->getListener()->setSwallowTouches(false);
    drag_->getListener()->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // The end of a touch sets last_ to zero, which reads here as no drag in progress.
        if (last_.x == 0 || last_.y == 0) return;
        const engine::Vec2 now = touch->getLocation();
        // Moves by the step since the last event, so the panel keeps its offset from the finger:
        // from (300, 200) to (310, 195) it shifts by (10, -5).
        panel_->setPosition(panel_->getPosition() + (now - last_));
        last_ = now;
    };
    drag_->getListener()->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        last_ = engine::Vec2();
        engine::log("touch end");
    };
    setVisible(false);
    return true;
}

// Undoes any earlier drag. In a window 720 high the panel's y becomes 310, where initWith had put
// it at 360.
void BankerResultLayer::resetUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    panel_->setPosition(win.width / 2, win.height / 2 - 50);
}

void BankerResultLayer::setIsShow(bool show) {
    // Keeps the shade's opening and closing paired and the drag listener registered once when the
    // same state is asked for twice.
    if (isVisible() == show) return;
    if (show) {
        shade_->OpenShade();
        drag_->start(panel_);
    } else {
        shade_->CloseShade();
        drag_->stop();
    }
    setVisible(show);
}

void BankerResultLayer::setTextValue(float bankerWin, float bankerCommission, float ownWin, float ownCommission) {
    // Searches the whole tree under the panel, so these labels may sit inside nested containers,
    // while the limits popup looks only at direct children.
    setText(panel_->findDescendantByName("Text_bankerwin"), tostr(bankerWin));
    setText(panel_->findDescendantByName("Text_bankerserver"), tostr(bankerCommission));
    setText(panel_->findDescendantByName("Text_myselfwin"), tostr(ownWin));
    setText(panel_->findDescendantByName("Text_myselfserver"), tostr(ownCommission));
}

// --- banker panel -------------------------------------------------------------------------------

BankerBankInfoNode* BankerBankInfoNode::create(const BankerPanelLook& look) {
    return createWith<BankerBankInfoNode>(&BankerBankInfoNode::initWith, look);
}

bool BankerBankInfoNode::initWith(const BankerPanelLook& look) {
    if (!Layer::init()) return false;
    // Copies only the pointers in the look, so its strings must outlive the panel; string literals
    // do.
    look_ = look;
    setContentSize(engine::Size());
    root_ = loadLayout(look.layout, this);
    labels_ = findLayoutChild(root_, "layout_textlabel", look.layout);
    queue_ = findLayoutChild<engine::ui::ListView>(root_, "ListView_bankerlist", look.layout);
    row_ = takeTemplate(queue_, "Text_banker", look.layout);
    return true;
}

// Returns null both for a missing label container and for an unknown name; setText ignores either.
engine::Node* BankerBankInfoNode::label(const char* name) const { return labels_ ? labels_->getChildByName(name) : nullptr; }

void BankerBankInfoNode::setBankerInfoText(const std::string& name, double coins, int rounds, float result) {
    // Cut to 511 bytes, not characters; a shorter name passes whole.
    setText(label("Text_zhuangjia"), name.substr(0, kRowText - 1));
    setText(label("Text_zongfen"), formatted("%.02lf", coins));
    setText(label("Text_jushu"), tostr(rounds));
    setText(label("Text_chengji"), tostr(result));
}

// %g drops trailing zeros, so 15 seconds shows as "15" and 2.5 as "2.5".
void BankerBankInfoNode::setTime(float seconds) { setText(label("Text_xiazhushijian"), formatted("%g", double(seconds))); }

void BankerBankInfoNode::setTimeBG(int phase) {
    const char* picture = nullptr;
    // The cases are the BankerTimeType values. 15 and 17 share a picture because bets are accepted
    // in both.
    switch (phase) {
        case 12: picture = look_.freePicture; break;
        case 15:
        case 17: picture = look_.betPicture; break;
        case 20: picture = look_.resultPicture; break;
        // An unknown phase leaves the current picture in place.
        default: return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(root_->getChildByName("Sprite_timebg"))) sprite->setSpriteFrame(picture);
}

void BankerBankInfoNode::fillQueue(const std::vector<std::string>& rows) { fillList(queue_, row_.get(), rows); }

void BankerBankInfoNode::setBankerList(const std::vector<std::string>& names, const std::vector<double>& coins) {
    std::vector<std::string> rows;
    const size_t n = std::min(names.size(), coins.size());
    // coinRow is paired with a double and addressRow, in the overload below, with a string;
    // swapping the two formats would make snprintf misread its argument.
    for (size_t i = 0; i < n; ++i) rows.push_back(row(look_.coinRow, names[i], coins[i]));
    fillQueue(rows);
}

void BankerBankInfoNode::setBankerList(const std::vector<std::string>& names, const std::vector<std::string>& addresses) {
    std::vector<std::string> rows;
    const size_t n = std::min(names.size(), addresses.size());
    for (size_t i = 0; i < n; ++i) rows.push_back(row(look_.addressRow, names[i], addresses[i].c_str()));
    fillQueue(rows);
}

}  // namespace banker
