/*
 * Runs the own player's turn: it opens and closes the buttons, works out the stake behind each
 * press and hands it to the delegate. The table opens a turn, the buttons are then set from the
 * records, and a press comes in through onPress by layout tag. Stakes and comparisons leave
 * through sendForOwnTurn, which closes the turn before sending; a look is sent directly and ends
 * the turn itself. Auto-follow is a tagged delayed action that ends in the same send. The
 * auto-follow flag and the base's open turn are the state these steps share.
 */
#include "games/seat/jinhua/JHMainOperatorNode.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "games/seat/SeatMap.h"

using engine::ui::Button;

namespace {

constexpr int kSeats = SeatMap::kSeatCount;
// Row 0 is for a player who has not looked, row 1 for one who has; the second row's numbers are
// doubled just as raiseStep() doubles.
const char* const kRaisePictures[2][JHMainOperatorNode::kRaiseOptions] = {{"jia1", "jia2", "jia3"},
                                                                          {"jia2", "jia4", "jia6"}};

// The stem "jia2" with state 1 gives "Jinhua/jinhua_btn_jia2_01.png".
std::string raisePicture(const char* stem, int state) {
    char name[64];
    std::snprintf(name, sizeof name, "Jinhua/jinhua_btn_%s_0%d.png", stem, state);
    return name;
}

}  // namespace

// The bar stays where the table puts it: the slide is never used.
const SeatOperatorConfig JHMainOperatorNode::kConfig = {
    "jinhua action bar", "jinhuaMainOperatorNode.csb", {}, "Sound/Jinhua/jinhua_btn_click.mp3",
    {{0, 0}, {0, 0}, 0.0f},  {nullptr, nullptr, {}, {}}};

bool JHMainOperatorNode::init() {
    if (!SeatActionBar::init()) return false;
    setPosition(0, 0);
    // mainButton() uses the ButtonEnum value as the index into the base's buttons, so they must be
    // added in the order of kTags and before the compare buttons. A new button needs its enum
    // value and its tag at the same position.
    for (int tag : kTags) {
        auto* button = dynamic_cast<Button*>(getLayoutRoot()->getChildByTag(tag));
        if (!button) engine::log("jinhua action bar: no button %d", tag);
        addButton(button);
    }
    comparePanel_ = engine::LayoutLoader::createNode("JinhuaBipaiOperatorNode.csb");
    if (!comparePanel_) {
        engine::log("jinhua action bar: the compare panel did not load");
        // An empty node stands in, because setVSOperatorEnable uses the panel without a null
        // check; the compare buttons are then null.
        comparePanel_ = engine::Node::create();
    }
    if (engine::Node* at = getLayoutRoot()->getChildByName("Node_vs")) comparePanel_->setPosition(at->getPosition());
    addChild(comparePanel_);
    for (int view = 0; view < kViews; ++view) {
        auto* button = dynamic_cast<Button*>(comparePanel_->getChildByTag(kCompareFirstTag + view));
        compare_[size_t(view)] = button;
        addButton(button);
        if (button) button->setEnabled(false);
    }
    // The reset touches the buttons and the compare panel, so it can only run once both exist.
    reset();
    return true;
}

Button* JHMainOperatorNode::mainButton(int button) const {
    return button >= 0 && button < Btn_Count ? getButton(size_t(button)) : nullptr;
}

Button* JHMainOperatorNode::compareButton(int view) const {
    return view >= 0 && view < kViews ? compare_[size_t(view)] : nullptr;
}

bool JHMainOperatorNode::looked() const {
    if (!delegate_) return false;
    return delegate_->getPlayerInfo(delegate_->getRoomInfo().getSeatid()).getIsKanPai();
}

// With a GenzhuNum of 2 this is 2 before looking and 4 after it.
float JHMainOperatorNode::followAmount() const {
    if (!delegate_) return 0;
    const float f = delegate_->getRoomInfo().getGenzhuNum();
    return looked() ? 2 * f : f;
}

float JHMainOperatorNode::raiseStep() const {
    if (!delegate_) return 0;
    const float u = delegate_->getRoomInfo().getBetBottomPrice();
    return looked() ? 2 * u : u;
}

// A MaxJiazhu of 10, a GenzhuNum of 4 and a bottom price of 2 give 6 / 2 = 3 options; a bottom
// price of 1 gives 6, cut to 3. Rounding keeps a quotient that float error leaves just below a
// whole number from losing an option. The negated test also turns away a NaN price.
int JHMainOperatorNode::raiseOptionCount(const JHRoomInfo& room) {
    const float bottom = room.getBetBottomPrice();
    if (!(bottom > 0)) return 0;
    const long k = std::lroundf((room.getMaxJiazhu() - room.getGenzhuNum()) / bottom);
    return k < 0 ? 0 : k > kRaiseOptions ? kRaiseOptions : int(k);
}

// Without a delegate the own seat counts as 0.
int JHMainOperatorNode::changeSeatidToViewID(int seat) const {
    return SeatMap(delegate_ ? delegate_->getRoomInfo().getSeatid() : 0).toView(seat);
}

int JHMainOperatorNode::changeSeatidToSeverID(int view) const {
    return SeatMap(delegate_ ? delegate_->getRoomInfo().getSeatid() : 0).toSeat(view);
}

// The turn has to be opened first: both setButtonUseAble and startAutoGenzhuAction return at once
// while it is closed.
void JHMainOperatorNode::setIsMineTurn() {
    openTurn();
    setButtonUseAble();
    setVSOperatorEnable(false);
    if (autoFollow_) startAutoGenzhuAction();
}

// The waiting auto-follow is cancelled here, so it cannot fire into a later turn. Disabling the
// buttons also hides the layout, which is why it is shown again right after; the bar stays in view
// between turns.
void JHMainOperatorNode::setNotMineTurn() {
    stopActionByTag(kAutoFollowActionTag);
    setMainOperatorEnable(false);
    getLayoutRoot()->setVisible(true);
    setVSOperatorEnable(false);
    endTurn();
}

void JHMainOperatorNode::setButtonIsEnable(int button, bool on) {
    if (Button* b = mainButton(button)) b->setEnabled(on);
}

void JHMainOperatorNode::setMainOperatorEnable(bool on) {
    getLayoutRoot()->setVisible(on);
    for (int b = 0; b < Btn_Count; ++b) setButtonIsEnable(b, on);
    // The loop above also set the two auto-follow buttons, so they are put right here. Just the
    // one that would change the present setting is visible and enabled, even with `on` false, so
    // the player can switch auto-follow outside his turn.
    Button* autoOn = mainButton(Btn_AutoOn);
    Button* autoOff = mainButton(Btn_AutoOff);
    if (autoOn) {
        autoOn->setVisible(!autoFollow_);
        autoOn->setEnabled(!autoFollow_);
    }
    if (autoOff) {
        autoOff->setVisible(autoFollow_);
        autoOff->setEnabled(autoFollow_);
    }
}

// This treats all compare buttons alike; setVSButIsShow must run after it to narrow them to the
// seats still in the game.
void JHMainOperatorNode::setVSOperatorEnable(bool on) {
    comparePanel_->setVisible(on);
    for (Button* b : compare_)
        if (b) b->setEnabled(on);
}

void JHMainOperatorNode::setButtonUseAble() {
    if (!isTurnOpen() || !delegate_) return;
    // While auto-follow is on, the switch is the only main button left to press.
    if (autoFollow_) {
        setMainOperatorEnable(false);
        getLayoutRoot()->setVisible(true);
        return;
    }
    const JHRoomInfo& room = delegate_->getRoomInfo();
    const JHPlayerInfo& own = delegate_->getPlayerInfo(room.getSeatid());
    setButtonIsEnable(Btn_Follow, true);
    setButtonIsEnable(Btn_Raise, room.getMaxJiazhu() > room.getGenzhuNum());
    setButtonIsEnable(Btn_Compare, own.getIsCanBipai());
    setButtonIsEnable(Btn_Look, own.getIsCanKanpai());
    if (Button* look = mainButton(Btn_Look)) look->setVisible(own.getIsCanKanpai());
    setButtonIsEnable(Btn_GiveUp, true);
    const int options = raiseOptionCount(room);
    // This sets only whether the options can be pressed; setJiazhuButShow decides whether they are
    // seen. With two options allowed, the third is disabled.
    for (int j = 0; j < kRaiseOptions; ++j) setButtonIsEnable(Btn_Raise1 + j, j < options);
    setJiazhuButton();
    getLayoutRoot()->setVisible(true);
}

void JHMainOperatorNode::setVSButIsShow() {
    if (!delegate_) return;
    const JHRoomInfo& room = delegate_->getRoomInfo();
    int count = room.getPlayerCount();
    // An impossible player count is taken as 0, which closes every seat's button instead of
    // reading records beyond the last seat.
    if (count < 0 || count > kSeats) count = 0;
    for (int seat = 0; seat < kSeats; ++seat) {
        const bool open = seat < count && delegate_->getPlayerInfo(seat).getCardState() != JH_CardState_Out;
        // The loop runs over server seats while the buttons are kept by view, hence the
        // conversion.
        if (Button* b = compareButton(changeSeatidToViewID(seat))) {
            b->setEnabled(open);
            b->setVisible(open);
        }
    }
}

void JHMainOperatorNode::setJiazhuButShow(bool on) {
    for (int j = 0; j < kRaiseOptions; ++j)
        if (Button* b = mainButton(Btn_Raise1 + j)) b->setVisible(on);
}

void JHMainOperatorNode::setJiazhuButton() { applyRaisePictures(looked()); }

void JHMainOperatorNode::applyRaisePictures(bool afterLooking) {
    const auto& stems = kRaisePictures[afterLooking ? 1 : 0];
    for (int j = 0; j < kRaiseOptions; ++j)
        if (Button* b = mainButton(Btn_Raise1 + j))
            b->loadTextures(raisePicture(stems[j], 1), raisePicture(stems[j], 2), raisePicture(stems[j], 3),
                            engine::ui::Widget::TextureResType::PLIST);
}

void JHMainOperatorNode::startAutoGenzhuAction() {
    if (!isTurnOpen()) return;
    // Stopping the earlier wait first leaves at most one pending, however often auto-follow is
    // started in a turn.
    stopActionByTag(kAutoFollowActionTag);
    auto* wait = engine::Sequence::create(engine::DelayTime::create(kAutoFollowDelay),
                                          engine::CallFunc::create([this] { AutoGenzhuCallBack(); }));
    wait->setTag(kAutoFollowActionTag);
    runAction(wait);
}

void JHMainOperatorNode::AutoGenzhuCallBack() {
    // Both conditions are asked again because the switch or the turn may have changed during the
    // delay.
    if (!autoFollow_ || !isTurnOpen()) return;
    sendForOwnTurn(kTags[Btn_Follow], followAmount());
}

void JHMainOperatorNode::reset() {
    // The flag must be cleared before the next call, which picks the visible auto-follow button by
    // it.
    autoFollow_ = false;
    setNotMineTurn();
    if (Button* look = mainButton(Btn_Look)) look->setVisible(true);
    setJiazhuButShow(false);
    applyRaisePictures(false);
}

void JHMainOperatorNode::sendForOwnTurn(int tag, float amount) {
    if (!delegate_) return;
    if (!isTurnOpen()) {
        sendForTurn(tag, [] {});  // nothing sent; the base logs it
        return;
    }
    if (!delegate_->isOwnTurn()) {
        engine::log("jinhua action bar: button %d: the server has ended the own turn", tag);
        setNotMineTurn();
        return;
    }
    // The turn is closed before the send, so a second press finds no open turn and one turn cannot
    // send two stakes.
    setNotMineTurn();
    // Tags 202 to 205 are views 1 to 4; tag 203, for example, asks the seat at view 2. The amount
    // is ignored for them.
    if (tag > kCompareBack && tag < kCompareFirstTag + kViews) {
        const int seat = changeSeatidToSeverID(tag - kCompareFirstTag);
        if (SeatMap::isSeat(seat)) delegate_->sendBipai(seat);
    } else {
        delegate_->sendChipIn(amount);
    }
}

void JHMainOperatorNode::onPress(int tag) {
    switch (tag) {
        case 100:
        case 106:
            autoFollow_ = tag == 100;
            setMainOperatorEnable(false);
            getLayoutRoot()->setVisible(true);
            if (!autoFollow_) setButtonUseAble();
            else startAutoGenzhuAction();
            return;
        case 101:
            // The panel opens with the buttons of the seats still in the game alone enabled.
            setMainOperatorEnable(false);
            setVSOperatorEnable(true);
            setVSButIsShow();
            return;
        // Back from the compare panel: the main buttons are set anew from the records, or stay
        // disabled if the turn has ended meanwhile.
        case 201:
            setMainOperatorEnable(false);
            setVSOperatorEnable(false);
            setButtonUseAble();
            return;
        case 105: {
            Button* first = mainButton(Btn_Raise1);
            // The first option's visibility stands for all three, so each press of the raise
            // button shows or hides them together.
            setJiazhuButShow(first && !first->isVisible());
            return;
        }
        case 104:
            if (!delegate_ || !isTurnOpen() || !delegate_->isOwnTurn()) {
                engine::log("jinhua action bar: look pressed outside the own turn");
                return;
            }
            delegate_->sendKanpai();
            setButtonIsEnable(Btn_Look, false);
            // Only the bar's turn ends here, so no stake goes out until the turn is opened again.
            endTurn();
            return;
        default:
            break;
    }
    // With a GenzhuNum of 2, a bottom price of 1 and the own cards looked at, f is 4 and u is 2:
    // follow stakes 4 and the three raises stake 6, 8 and 10.
    const float f = followAmount(), u = raiseStep();
    switch (tag) {
        case 102: sendForOwnTurn(tag, f); return;
        // Giving up travels as a stake of -1 through the same call as a real stake.
        case 103: sendForOwnTurn(tag, -1); return;
        case 107: sendForOwnTurn(tag, f + u); return;
        case 108: sendForOwnTurn(tag, f + 2 * u); return;
        case 109: sendForOwnTurn(tag, f + 3 * u); return;
        case 202:
        case 203:
        case 204:
        case 205:
            // A missing or disabled button is turned away before the send, since sending would
            // already use up the turn.
            if (Button* b = compareButton(tag - kCompareFirstTag); !b || !b->isEnabled()) {
                engine::log("jinhua action bar: no seat to compare with at button %d", tag);
                return;
            }
            sendForOwnTurn(tag, 0);
            return;
        default: engine::log("jinhua action bar: no action for button %d", tag);
    }
}
