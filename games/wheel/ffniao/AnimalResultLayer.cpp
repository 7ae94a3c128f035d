/*
 * Draws the result window and the three-row history strip. showWindow fills and opens the window,
 * and its exit button goes through the scene's resultCallback, which calls closeWindow in turn;
 * open_ ties the two together, because closing hides the layer only after a delay. The strip
 * redraws from its paged list after an insert and hands the same redraw to its paging buttons.
 */
#include "games/wheel/ffniao/AnimalResultLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelFlash.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/ffniao/AnimalGameScene.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace Animal {

namespace {
constexpr const char* kWindowLayout = "AnimalResultLayer.csb";
constexpr const char* kHistoryLayout = "AnimalHistory.csb";
constexpr const char* kWindow = "birds-and-beasts result window";
constexpr const char* kStrip = "birds-and-beasts history";
constexpr float kCloseSeconds = 10.0f / 60;  // jieshu's ten frames
}  // namespace

// --- the window -------------------------------------------------------------------------------

AnimalResultLayer* AnimalResultLayer::create(AnimalGameScene* scene) {
    return engine::createWithInit<AnimalResultLayer>(scene);
}

bool AnimalResultLayer::init(AnimalGameScene* scene) {
    if (!Layer::init()) return false;
    scene_ = scene;
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    dimmer_ = engine::LayerColor::create(engine::Color4B(30, 30, 30, 160), size.width, size.height);
    addChild(dimmer_);
    root_ = wheel::loadLayout(this, kWindowLayout, kWindow);
    tubiao_ = wheel::child(wheel::child(root_, "Panel_layout", kWindow), "Node_tubiao", kWindow);
    exit_ = wheel::child(root_, "Button_exit", kWindow);
    // The button asks the scene and does not call closeWindow itself, so that the history entry,
    // the table reset and the mask's release happen along with the closing.
    wheel::onTouchEnded(dynamic_cast<engine::ui::Widget*>(exit_), [this] {
        wheel::playEffect(kSoundClick);
        if (scene_) scene_->resultCallback();
    });
    resetUI();
    return true;
}

// Searches the panel, then its nodes Node_tubiao and Node_win, and last the children of
// Sprite_jiangbei, which it finds by calling itself. root_ must be loaded.
engine::Node* AnimalResultLayer::find(const char* name) const {
    engine::Node* panel = root_->getChildByName("Panel_layout");
    if (!panel) return nullptr;
    if (engine::Node* direct = panel->getChildByName(name)) return direct;
    for (const char* parent : {"Node_tubiao", "Node_win"}) {
        if (engine::Node* node = panel->getChildByName(parent)) {
            if (engine::Node* found = node->getChildByName(name)) return found;
        }
    }
    // Ends the recursion: without this test a layout lacking the cup would make find call itself
    // for it without end.
    if (std::string(name) == "Sprite_jiangbei") return nullptr;
    engine::Node* cup = find("Sprite_jiangbei");
    return cup ? cup->getChildByName(name) : nullptr;
}

void AnimalResultLayer::resetUI() {
    open_ = false;
    wheel::show(tubiao_, false);
    wheel::show(dimmer_, false);
    setVisible(false);
}

void AnimalResultLayer::showType(int icon) {
    engine::Node* type = find("Sprite_type");
    if (isBird(icon)) {
        wheel::showFrame(type, AnimalTypePicTable[0]);
    } else if (isBeast(icon)) {
        wheel::showFrame(type, AnimalTypePicTable[1]);
    } else {
        wheel::show(type, false);
    }
}

void AnimalResultLayer::showWindow(int icon, double amount) {
    open_ = true;
    setVisible(true);
    // Stops a closing animation still running on the root, so that it does not play against the
    // opening one started below.
    root_->stopAllActions();
    wheel::show(tubiao_, true);
    wheel::show(dimmer_, true);
    showType(icon);
    // Guards the two table lookups, which have entries for 0 to 13: icon 14 gives an empty name
    // and not a read past the end.
    const bool known = isIcon(icon);
    wheel::showFrame(find("Sprite_tubiao"), known ? AnimalOpenPicTable[size_t(icon)] : "");
    wheel::showFrame(find("Sprite_beishu"), known ? AnimalScorePicTable[size_t(icon)] : "");
    // Zero counts as a win: only a negative amount gets the losing cup and sound.
    const bool lost = amount < 0;
    wheel::playEffect(lost ? kSoundLose : kSoundWin);
    wheel::showFrame(find("Sprite_jiangbei"), lost ? kPicLose : kPicWin);
    wheel::showFrame(find("benchi_xs_yinglebei1_1"), lost ? kPicLose1 : kPicWin1);
    wheel::setText(find("BitmapFontLabel_money"), wheel::gText(amount));
    wheel::playTimelineRange(root_, kWindowLayout, "tanchu", 0, 80);
}

void AnimalResultLayer::closeWindow() {
    root_->stopAllActions();
    wheel::show(dimmer_, false);
    open_ = false;
    wheel::playTimelineRange(root_, kWindowLayout, "jieshu", 101, 110);
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseSeconds), engine::CallFunc::create([this] {
                                           // The delay runs on the layer and not on root_, so
                                           // showWindow's stopAllActions does not cancel it; if
                                           // the window is reopened within the 0.17 s, open_ is
                                           // true again and the layer stays visible.
                                           if (!open_) setVisible(false);
                                       })));
}

// --- the history ------------------------------------------------------------------------------

bool AnimalHistory::init() {
    if (!Node::init()) return false;
    engine::Node* layout = wheel::loadLayout(this, kHistoryLayout, kStrip);
    engine::Node* node = wheel::child(layout, "Node_history", kStrip);
    wheel::bindPaging(node, kStrip, history_, [this] { updateHistory(); }, pre_, next_);
    // The order of the names fixes the row numbers, 0 birds, 1 beasts, 2 shark, that updateHistory
    // relies on.
    const char* names[3] = {"ListView_feiqin", "ListView_zoushou", "ListView_shayu"};
    for (size_t i = 0; i < rows_.size(); ++i) rows_[i].bind(wheel::childAs<engine::ui::ListView>(node, names[i], kStrip), kStrip);
    updateHistory();
    return true;
}

void AnimalHistory::insertHistory(int icon) {
    history_.insert(icon);
    updateHistory();
}

// A column per entry of the window: the bird in the birds row, the beast in the beasts row, the
// shark in the shark row, the others blank; 0 a column without a picture, other icons none. A
// row holding the newest entry shows it with its second picture.
void AnimalHistory::updateHistory() {
    // Every kept entry adds one value to each of the three lists, which keeps the columns aligned:
    // results 3, 6, 9 give {3, 0, 0}, {0, 6, 0} and {0, 0, 9}.
    std::array<std::vector<int>, 3> values;
    for (int i = history_.first(); i <= history_.last(); ++i) {
        const int icon = history_.at(i);
        if (icon < 0 || icon > ANIMAL_SHARK) continue;
        values[0].push_back(isBird(icon) ? icon : 0);
        values[1].push_back(isBeast(icon) ? icon : 0);
        values[2].push_back(icon == ANIMAL_SHARK ? icon : 0);
    }
    // True only on the page that ends with the last entry; after paging back, the last column is
    // an older result and must not be marked.
    const bool newestShown = history_.size() > 0 && history_.last() == history_.size() - 1;
    const int newest = history_.newest(0);
    const bool flags[3] = {newestShown && isBird(newest), newestShown && isBeast(newest),
                           newestShown && newest == ANIMAL_SHARK};
    for (size_t r = 0; r < rows_.size(); ++r) {
        const size_t count = values[r].size();
        const bool flag = flags[r];
        rows_[r].fill(values[r], [count, flag](size_t i, int icon) {
            if (icon == 0) return std::string();
            return wheel::nameOf(AnimalHistoryIconTable[size_t(icon)], flag && i + 1 == count ? 2 : 1);
        });
    }
}

}  // namespace Animal
