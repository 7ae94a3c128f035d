/*
 * Shows a round's outcome in a panel and past logos in a paged strip. For the panel, showResult
 * fills in pictures and amount, showResultActionBegin makes it visible and plays the opening, and
 * showResultActionEnd plays the closing and hides it after a delay. Visibility changes after setup
 * go through isShow, which keeps the shade in step with the panel. The strip keeps its entries in
 * history_ and rebuilds both of its lists from the current page on each update.
 */
#include "games/wheel/ddche/BenzResultLayer.h"

#include "core/ui/UIShadeLayer.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Widgets.h"
#include "games/wheel/WheelFlash.h"
#include "games/wheel/WheelNodes.h"
#include "games/wheel/ddche/BenzGameScene.h"
#include "games/wheel/ddche/BenzTypes.h"

namespace Benz {

namespace {
constexpr const char* kResultLayout = "BenzResultLayer.csb";
constexpr const char* kHistoryLayout = "BenzHistory.csb";
constexpr const char* kPanel = "car-logo result panel";
constexpr const char* kStrip = "car-logo history strip";
constexpr float kGlowTurn = 3.0f;
// Counted from the start of the closing animation, since showResultActionEnd starts both at once.
constexpr float kHideAfterClose = 0.5f;
}  // namespace

// --- the panel --------------------------------------------------------------------------------

BenzResultLayer* BenzResultLayer::create(void*) { return engine::createWithInit<BenzResultLayer>(); }

BenzResultLayer::~BenzResultLayer() = default;

bool BenzResultLayer::init() {
    if (!Layer::init()) return false;
    // Must exist before resetUI below, because isShow uses shade_ without a null check.
    shade_ = UIShadeLayer::create();
    addChild(shade_);
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(30, 30, 30, 100), size.width, size.height));
    root_ = wheel::loadLayout(this, kResultLayout, kPanel);
    panel_ = wheel::child(root_, "Panel_layout", kPanel);
    tubiao_ = wheel::child(panel_, "Node_tubiao", kPanel);
    prizePicture_ = wheel::child(tubiao_, "Sprite_tubiao", kPanel);
    multiplePicture_ = wheel::child(tubiao_, "Sprite_beishu", kPanel);
    money_ = wheel::child(panel_, "AtlasLabel_money", kPanel);
    bei_ = wheel::child(panel_, "Sprite_bei", kPanel);
    glow_ = wheel::child(root_, "Sprite_guang", kPanel);
    close_ = wheel::child(root_, "Button_close", kPanel);
    // One full turn every 3 s, repeated without end, so the glow keeps turning at 120 degrees a
    // second.
    if (glow_) glow_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGlowTurn, 360)));
    // The panel hides at once, without the closing animation, and then the round is cleared ahead
    // of its timer. With no scene set, the button just hides the panel.
    wheel::onTouchEnded(dynamic_cast<engine::ui::Widget*>(close_), [this] {
        isShow(false);
        if (scene_) {
            scene_->resultCallback();
            scene_->resultCallback2();
        }
    });
    setVisible(true);  // so that resetUI's isShow(false) closes the shade and hides the panel
    resetUI();
    return true;
}

// Only fills the panel; it stays hidden until showResultActionBegin, so the player never sees the
// previous round's figures.
void BenzResultLayer::showResult(int icon, float amount) {
    showTubiao(true, icon);
    showWin(true, amount);
}

void BenzResultLayer::showTubiao(bool on, int icon) {
    wheel::show(tubiao_, on);
    // The icon indexes both picture tables, so one outside the logo range returns here and the
    // earlier pictures stay in place.
    if (!isCarIcon(icon)) return;
    wheel::showFrame(prizePicture_, BenzPrizePicTable[size_t(icon)]);
    wheel::showFrame(multiplePicture_, BenzMultiplePicTable[size_t(icon)]);
}

void BenzResultLayer::showWin(bool on, float amount) {
    wheel::show(money_, on);
    wheel::setText(money_, wheel::gText(double(amount)));
    // Only a negative amount gets the losing picture: -5 shows kPicLose, while 0 and 5 show
    // kPicWin.
    wheel::showFrame(bei_, amount < 0 ? kPicLose : kPicWin);
}

void BenzResultLayer::isShow(bool on) {
    // Asking for the current state does nothing, so OpenShade and CloseShade are each called once
    // per change of visibility.
    if (isVisible() == on) return;
    if (on) {
        shade_->OpenShade();
    } else {
        shade_->CloseShade();
    }
    setVisible(on);
}

void BenzResultLayer::showResultActionBegin() {
    isShow(true);
    wheel::playTimelineRange(root_, kResultLayout, "kaishi", 0, 85);
}

void BenzResultLayer::showResultActionEnd() {
    wheel::playTimelineRange(root_, kResultLayout, "jieshu", 86, 100);
    // The delay runs on the panel rather than the scene, so the scene's stopAllActions in
    // resultCallback does not cancel the hide.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHideAfterClose),
                                       engine::CallFuncN::create([this](engine::Node* node) { callBackShow(node); })));
}

// Does nothing if the panel is already hidden by then.
void BenzResultLayer::callBackShow(engine::Node*) { isShow(false); }

// --- the strip --------------------------------------------------------------------------------

BenzHistory* BenzHistory::create(void*) { return engine::createWithInit<BenzHistory>(); }

bool BenzHistory::init() {
    if (!Node::init()) return false;
    engine::Node* layout = wheel::loadLayout(this, kHistoryLayout, kStrip);
    engine::Node* node = wheel::child(layout, "Node_history", kStrip);
    // The callback redraws the page through updateHistory, which fills big_ and small_, so the
    // first explicit update waits until both lists are bound.
    wheel::bindPaging(node, kStrip, history_, [this] { updateHistory(); }, pre_, next_);
    big_.bind(wheel::childAs<engine::ui::ListView>(node, "ListView_big", kStrip), kStrip);
    small_.bind(wheel::childAs<engine::ui::ListView>(node, "ListView_small", kStrip), kStrip);
    updateHistory();
    return true;
}

void BenzHistory::insertHistory(int icon) {
    history_.insert(icon);
    updateHistory();
}

void BenzHistory::turnLeft() { history_.turnLeft(); }

void BenzHistory::turnRight() { history_.turnRight(); }

// A big logo above and a blank below, or a blank above and a small logo below.
void BenzHistory::updateHistory() {
    std::vector<int> bigRow, smallRow;
    // The range includes last(); when last() is below first() the loop is skipped and both lists
    // are filled from empty rows.
    for (int i = history_.first(); i <= history_.last(); ++i) {
        const int icon = history_.at(i);
        // Each entry adds one item to both rows, so the columns stay aligned: a big logo 3 gives 3
        // above and 0 below, a small one 0 above and 3 below.
        bigRow.push_back(isBigIcon(icon) ? icon : 0);
        smallRow.push_back(isBigIcon(icon) ? 0 : icon);
    }
    // The 0 placeholder fails isCarIcon, so it never indexes the picture table.
    auto picture = [](size_t, int icon) { return std::string(isCarIcon(icon) ? BenzHistoryIconTable[size_t(icon)] : ""); };
    big_.fill(bigRow, picture);
    small_.fill(smallRow, picture);
}

}  // namespace Benz
