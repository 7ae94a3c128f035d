/*
 * Draws the dou dizhu table and turns the player's input into calls on the delegate. The delegate
 * changes its records first and then calls one of the on... methods here, which read room, players
 * and hands back from it and redraw the nodes, so the scene keeps no copy of the game state.
 * initUI has to build the nodes before a report can be shown, and resetUI brings them back to an
 * empty table for a login or a next round. Plays and passes go through one gate made of
 * playAllowed_, the operator node's turn flag and the delegate's current turn; sending closes it,
 * and the next own turn or a refusal opens it again.
 */
#include "games/dizhu/DDZGameScene.h"

#include <cmath>
#include <cstdio>

#include "core/audio/GameAudio.h"
#include "core/ui/UIMainMenu.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "games/seat/SeatTable.h"
#include "lobby/PlatformInfo.h"

namespace DDZ {

using engine::Vec2;

namespace {

// Indexed by the kind given to showUITips: 1 while another seat calls, 2 while another seat
// doubles, 3 when the selected cards may not be played. Entry 0 is a filler that keeps the kinds
// equal to the indexes.
const char* const kTipPictures[4] = {"", "Dizhu/dizhu_ts_jiaofen.png", "Dizhu/dizhu_ts_xiazhu.png",
                                     "Dizhu/dizhu_ts_feifachupai.png"};
// The box of a play the server refuses: a text of the scene's own, not of the text table.
constexpr const char* kOutCardError = "out card error";

// Fills a view number into a layout name: "Node_clock%d" with 2 gives "Node_clock2". A name longer
// than 31 characters would be cut and its anchor not found.
std::string anchorName(const char* format, int view) {
    char name[32];
    std::snprintf(name, sizeof name, format, view);
    return name;
}

}  // namespace

engine::Scene* DDZGameScene::createScene() { return createSceneFor<DDZGameScene>(GAME_DIZHU); }

// The scene passes itself as both callback interfaces. The delegate borrows them, so the scene
// must outlive every report the delegate can still make.
GameSessionDelegate* DDZGameScene::createDelegate() { return new DDZGameDelegate(this); }

// Releasing a mouse button other than the left one plays the raised cards. It takes the same path
// as the play button, so all the tests in onUIOutcardBtnClick hold for it too.
void DDZGameScene::onEnter() {
    GameSessionScene::onEnter();
    mouse_ = engine::EventListenerMouse::create();
    mouse_->onMouseUp = [this](engine::EventMouse* e) {
        if (e->getMouseButton() != engine::EventMouse::MouseButton::BUTTON_LEFT) onUIOutcardBtnClick();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(mouse_.get(), this);
}

void DDZGameScene::onExit() {
    GameSessionScene::onExit();
    mouse_.reset();
}

// Null when the layout has no child of that name, and also before initUI has run. Callers then
// leave their node at its default position instead of failing.
engine::Node* DDZGameScene::getAnchor(const std::string& name) const {
    return anchors_ ? anchors_->getChildByName(name) : nullptr;
}

// Finds the result layer by its type among the direct children, so no pointer is kept that could
// outlive the layer. Null when no result is on the table.
DDZUIResultLayer* DDZGameScene::getResultLayer() const {
    for (engine::Node* child : getChildren()) {
        if (auto* layer = dynamic_cast<DDZUIResultLayer*>(child)) return layer;
    }
    return nullptr;
}

// Guards the arrays of kSeats nodes: reports that index them by a view from the delegate call this
// first and drop the report, with a log line naming it, when it fails.
bool DDZGameScene::checkView(int view, const char* what) const {
    if (valid(view)) return true;
    engine::log("dou dizhu table, %s: view %d outside 0..2", what, view);
    return false;
}

// Built when the scene enters the stage (the session base's order); the delegate was made and
// handed to the connection when the scene was built.
void DDZGameScene::initUI() {
    // A second call must not build a second set of nodes over the first, so a root that is already
    // there ends it.
    if (root_) return;
    root_ = engine::LayoutLoader::createNode("DDZGameScene.csb");
    if (!root_) {
        engine::log("dou dizhu table: DDZGameScene.csb did not load");
        // An empty node keeps root_ usable without null tests below: lookups by name find nothing,
        // anchors_ falls back to this node, and the table comes up without its layout instead of
        // crashing.
        root_ = engine::Node::create();
    }
    addChild(root_);
    waiting_ = loadLayoutAnimation("Action/public/ts_fenzuzhong.csb", {0, 70});
    if (waiting_.node) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        waiting_.node->setPosition(Vec2(win.width / 2, win.height / 2));
        addChild(waiting_.node);
        waiting_.play(kClipOpen, true);
    }
    sortButton_ = root_->getChildByName<engine::ui::Button*>("Button_sort");
    if (sortButton_) {
        sortButton_->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { btnCallback(s, t); });
    }
    anchors_ = root_->getChildByName("Node_pos");
    if (!anchors_) anchors_ = root_;
    // The node becomes a child of the scene, not of the anchor, and the anchor's coordinates are
    // copied unconverted. They match as long as Node_pos itself sits unmoved and unscaled at the
    // scene's origin.
    auto place = [this](engine::Node* node, const std::string& anchor, int z = 0) {
        if (engine::Node* at = getAnchor(anchor)) node->setPosition(at->getPosition());
        addChild(node, z);
    };
    for (int v = 0; v < kSeats; ++v) {
        players_[size_t(v)] = DDZPlayerNode::create(v == 2);
        place(players_[size_t(v)], anchorName("Node_player%d", v));
    }
    dipai_ = DDZCardDipaiNode::create();
    place(dipai_, "Node_dipai");
    // Among children of equal z order the later one is drawn on top, so the order of these loops
    // matters: hands lie over the seat panels, and the played cards over the hands.
    for (int v = 0; v < kSeats; ++v) {
        DDZCardListBoard* hand = DDZCardListBoard::create(getGameDelegate(), v == 0, v, v);
        hand->setCallFunction([this](DDZCardListBoard* board) { autoOutCallFunction(board); });
        hands_[size_t(v)] = hand;
        place(hand, anchorName("Node_card%d", v));
    }
    for (int v = 0; v < kSeats; ++v) {
        outLists_[size_t(v)] = DDZCardOutList::create(v);
        place(outLists_[size_t(v)], anchorName("Node_outcard%d", v));
    }
    operator_ = DDZOperatorNode::create();
    operator_->setDelegaete(getGameDelegate());
    operator_->setUICallback(this);
    place(operator_, "Node_operate");
    GameSessionScene::initUI();  // the notice line and the corner menu
    if (getMainMenu()) getMainMenu()->setLocalZOrder(kMenuZ);
    autoNode_ = DDZAutoNode::create(this, getGameDelegate());
    addChild(autoNode_, kOverlayZ);
    autoButton_ = engine::ui::Button::create("Dizhu/dizhu_btn_tuoguan_01.png", "Dizhu/dizhu_btn_tuoguan_02.png", "",
                                             engine::ui::Widget::TextureResType::PLIST);
    autoButton_->setTag(kAutoTag);
    autoButton_->addTouchEventListener([this](engine::Ref* s, engine::ui::Widget::TouchEventType t) { btnCallback(s, t); });
    place(autoButton_, "Node_auto", kAutoZ);
    for (int v = 0; v < kSeats; ++v) {
        clocks_[size_t(v)] = DDZClockNode::create(this);
        place(clocks_[size_t(v)], anchorName("Node_clock%d", v));
    }
    // Has to come last: resetUI uses the panels, lists, clocks, operator node and trustee parts
    // without null tests. It also hides the waiting animation started above until a login or a
    // continue shows it.
    resetUI();
}

// --- display -----------------------------------------------------------------------------------

void DDZGameScene::setText(const char* name, const std::string& text) {
    // A label the layout does not have is skipped silently.
    if (auto* label = root_->getChildByName<engine::ui::Text*>(name)) label->setString(text);
}

void DDZGameScene::setUIRoomInfo(const std::string& name, float commission) {
    setText("Text_roomname", seatRoomLabel(name, commission));
}

// Turns a money amount into call points by dividing by the base stake: a stake of 0.5 and an
// amount of 1.5 give 3. The cast cuts fractions, so 5 at a stake of 2 gives 2. The negated test
// also catches a stake that is not a number, and the 1e9 limit keeps the cast inside the range of
// int. All such cases give 0, which reads as no call.
int DDZGameScene::pointsOf(float amount) const {
    const float stake = getGameDelegate()->getRoomInfo().getDizhu();
    if (!(stake > 0)) return 0;
    const float points = amount / stake;
    return std::isfinite(points) && std::fabs(points) < 1e9f ? int(points) : 0;
}

// Empties the display but leaves the delegate's records alone; those are cleared by the delegate's
// own resetGame. Whatever a caller wants to show must be set after this call.
void DDZGameScene::resetUI() {
    stopWaitingAction();
    for (int v = 0; v < kSeats; ++v) {
        players_[size_t(v)]->resetDefault();
        players_[size_t(v)]->setVisible(false);
        outLists_[size_t(v)]->removeAllCard();
        hands_[size_t(v)]->reset();
        clocks_[size_t(v)]->reset();
    }
    for (const char* name : {"Text_difen", "Text_jiaofen", "Text_beishu"}) setText(name, "");
    autoNode_->setVisible(false);
    autoButton_->setVisible(false);
    operator_->hideAtOnce();
    operator_->resetPosition();
    if (sortButton_) sortButton_->setVisible(false);
    dipai_->resetDefault();
    playAllowed_ = false;
    // The reset also stops the heartbeat, so code that needs it running has to start it after
    // resetUI, not before.
    stopHeartBeat();
}

void DDZGameScene::showWaitingAction() {
    if (waiting_.node) waiting_.node->setVisible(true);
}

void DDZGameScene::stopWaitingAction() {
    if (waiting_.node) waiting_.node->setVisible(false);
}

void DDZGameScene::showUITips(int kind) {
    if (kind < 1 || kind > 3) return;
    // One sprite under kTipTag serves all kinds: a new tip changes the picture of the one on
    // screen instead of stacking a second over it. The cast of a missing child gives null, which
    // leads to the creation below.
    auto* tip = dynamic_cast<engine::Sprite*>(getChildByTag(kTipTag));
    if (!tip) {
        tip = engine::Sprite::create();
        if (engine::Node* at = getAnchor("Node_tips")) tip->setPosition(at->getPosition());
        addChild(tip, 0, kTipTag);
    }
    tip->setSpriteFrame(kTipPictures[kind]);
    tip->setVisible(true);
}

void DDZGameScene::removeTips() {
    if (engine::Node* tip = getChildByTag(kTipTag)) tip->removeFromParentAndCleanup(true);
}

// Runs the timer of the seat panel and that of the clock node together, and closeClock has to stop
// both. The other views' clocks are not touched here; each is closed by the result that arrives
// for its view, or by resetUI.
void DDZGameScene::startClock(int view, float seconds) {
    if (!checkView(view, "clock")) return;
    players_[size_t(view)]->startTimer(seconds);
    clocks_[size_t(view)]->startTimer(seconds);
}

void DDZGameScene::closeClock(int view) {
    if (!checkView(view, "clock")) return;
    players_[size_t(view)]->closeTimer();
    clocks_[size_t(view)]->closeTimer();
}

// A negative landlord view means that no landlord is known, and every panel loses its role. With
// landlord view 1, view 1 shows the landlord and views 0 and 2 show farmers.
void DDZGameScene::showRoles() {
    const int landlord = getGameDelegate()->getRoomInfo().getDizhuID();
    for (int v = 0; v < kSeats; ++v) {
        players_[size_t(v)]->setUIShenfen(landlord < 0 ? DDZ_SHENFEN_NONE
                                                       : (v == landlord ? DDZ_SHENFEN_LANDLORD : DDZ_SHENFEN_FARMER));
    }
}

// The permission comes from the own record, so this is called again after each report that may
// have changed it: snapshot, game begin, first round and own play.
void DDZGameScene::showTrusteeButton() { autoButton_->setVisible(getGameDelegate()->getPlayerInfo(0).getCanAuto()); }

// The caller has checked the view. The own hand gives up exactly the cards played, while the other
// hands hold zero bytes in place of unknown cards, so as many zeros are removed: a pair played by
// view 1 takes {0, 0} out of its hand.
void DDZGameScene::showUserHandCardOut(int view, const std::vector<BYTE>& cards) {
    outLists_[size_t(view)]->outCard(cards);
    if (view == 0) {
        hands_[0]->removeCardAllOnce(cards);
    } else {
        hands_[size_t(view)]->removeCardAllOnce(std::vector<BYTE>(cards.size(), 0));
    }
}

void DDZGameScene::dealHands() {
    const DDZGameDelegate* d = getGameDelegate();
    for (int v = 0; v < kSeats; ++v) {
        // Without the clear, a second deal would be added to the cards of the last one.
        hands_[size_t(v)]->clear();
        const BYTE* cards = d->getCardList(v);
        hands_[size_t(v)]->addCardOneByOne(std::vector<BYTE>(cards, cards + d->getCardListCount(v)));
    }
}

// --- the delegate's reports --------------------------------------------------------------------

void DDZGameScene::onLoginSuccess() {
    // The reset comes first because it blanks Text_difen and hides the waiting animation, both of
    // which are set again right after it.
    resetUI();
    showWaitingAction();
    const DDZGameDelegate* d = getGameDelegate();
    setText("Text_difen", formatAmount(d->getRoomInfo().getDizhu()));
    setText("Text_gold", formatAmount(d->getPlayerInfo(0).getPlayerGold()));
    setUIRoomInfo(d->getRoomInfo().getRoomName(), d->getRoomInfo().getCommision());
}

void DDZGameScene::onGameContinue() {
    resetUI();
    showWaitingAction();
}

// Rebuilds the table from the records after a snapshot: texts, bottom cards, seat panels, last
// plays, roles and trustee state. The cards in hand are not drawn here; onUserCardInfo does that
// through the delegate's sort.
void DDZGameScene::onUpdatePlayerInfo() {
    stopWaitingAction();
    const DDZGameDelegate* d = getGameDelegate();
    const DDZRoomInfo& room = d->getRoomInfo();
    setText("Text_gold", formatAmount(d->getPlayerInfo(0).getPlayerGold()));
    setText("Text_beishu", formatAmount(room.getBeishu()));
    setText("Text_difen", formatAmount(room.getDizhu()));
    setUIJiaofen(pointsOf(float(room.getJiaofen())));
    // A first byte of 0 means that the bottom cards are not known yet, and their display is then
    // left as it is.
    if (room.getDipaiData(0) != 0) {
        for (int i = 0; i < kBottomCards; ++i) dipai_->setDipai(i, room.getDipaiData(i));
    }
    for (int v = 0; v < kSeats; ++v) {
        const DDZPlayerInfo& p = d->getPlayerInfo(v);
        DDZPlayerNode* panel = players_[size_t(v)];
        panel->setVisible(true);
        panel->setPlayerAddress(p.getAddress());
        panel->setNickName(p.getNickName());
        panel->setDouble(p.getAddDouble());
        if (p.getLastAction() > 0) {
            outLists_[size_t(v)]->outCard(std::vector<BYTE>(p.lastOutCards, p.lastOutCards + p.lastOutCount));
        }
    }
    showRoles();
    showTrusteeButton();
    autoNode_->setVisible(d->getPlayerInfo(0).getAuto());
}

void DDZGameScene::onGamePlay() {
    playEffectFile("dizhu/gamestart.mp3");
    showTrusteeButton();
}

void DDZGameScene::onSendCard() {
    playEffectFile("dizhu/fapai.mp3");
    const DDZRoomInfo& room = getGameDelegate()->getRoomInfo();
    if (valid(room.getFirstDizhuCardPos())) showFirstDizhuCard(room.getFirstDizhuCardPos(), room.getFirstDizhuCard());
    dealHands();
    // A deal that follows another one before the delay has run out must not leave two timers, so
    // the pending one goes first. The tag also lets onAddDoubleFinish cancel it.
    stopActionByTag(kDipaiActionTag);
    auto* later = engine::Sequence::create(engine::DelayTime::create(kDipaiDelay), engine::CallFunc::create([this] {
        for (int i = 0; i < kBottomCards; ++i) dipai_->setDipai(i, 0);
    }));
    later->setTag(kDipaiActionTag);
    runAction(later);
}

void DDZGameScene::onCallScore(int view, float seconds) {
    if (!checkView(view, "call")) return;
    startClock(view, seconds);
    if (view != 0) {
        showUITips(1);
        return;
    }
    const DDZRoomInfo& room = getGameDelegate()->getRoomInfo();
    // The highest call so far goes to the call group as points, not as money: 20 at a base stake
    // of 10 arrives as 2. The group is set before the node is asked to show, so that the right
    // buttons appear.
    operator_->setGroupState(GROUP_CALL, pointsOf(float(room.getJiaofen())));
    operator_->requestVisible(true);
    removeTips();
}

void DDZGameScene::onCallScoreResult(int view, float amount) {
    if (!checkView(view, "call result")) return;
    closeClock(view);
    const int points = pointsOf(amount);
    // Points 0 to 3 are themselves the indexes of the call results in the picture and sound
    // tables; 4 and 5 belong to doubling. A call of 1 at a stake of 0.5 is 2 points and shows
    // result 2. Any other number would pick an unrelated picture, so it is logged instead.
    if (points >= 0 && points <= 3) {
        showResult(view, points);
    } else {
        engine::log("dou dizhu table: a call of %d points has no result picture", points);
    }
    setUIJiaofen(points);
    if (view == 0) operator_->requestVisible(false);
}

void DDZGameScene::onAddDouble(int view, float seconds) {
    if (!checkView(view, "doubling")) return;
    startClock(view, seconds);
    if (view != 0) {
        showUITips(2);
        return;
    }
    operator_->setGroupState(GROUP_DOUBLE, 0);
    operator_->requestVisible(true);
    removeTips();
}

void DDZGameScene::onAddDoubleResult(int view, bool doubled) {
    if (!checkView(view, "doubling result")) return;
    closeClock(view);
    showResult(view, doubled ? 5 : 4);
    players_[size_t(view)]->setDouble(doubled);
    if (view == 0) operator_->requestVisible(false);
}

void DDZGameScene::onAddDoubleFinish() {
    // The timer from onSendCard would set the three bottom places back to 0 if it fired after the
    // real cards are shown below, so it has to be cancelled first.
    stopActionByTag(kDipaiActionTag);
    removeTips();
    showRoles();
    const DDZRoomInfo& room = getGameDelegate()->getRoomInfo();
    for (int i = 0; i < kBottomCards; ++i) dipai_->setDipai(i, room.getDipaiData(i));
    // The delegate has the three cards in the landlord's hand; the redraw sorts it in style 0.
    if (valid(room.getDizhuID())) getGameDelegate()->sortCardList(room.getDizhuID(), 0);
}

// Only the own seat has trustee controls. Switching it off brings the buttons back only during the
// own turn; at other times they stay hidden until the next turn report.
void DDZGameScene::onAuto(int view) {
    if (view != 0) return;
    const bool on = getGameDelegate()->getPlayerInfo(0).getAuto();
    autoNode_->setVisible(on);
    if (on) {
        operator_->requestVisible(false);
    } else if (getGameDelegate()->getCurrentOutCardID() == 0) {
        operator_->requestVisible(true);
    }
}

void DDZGameScene::onFirstRoundOutCard() { showTrusteeButton(); }

void DDZGameScene::onOutCard(int view, float seconds) {
    if (!checkView(view, "turn")) return;
    if (sortButton_) sortButton_->setVisible(true);
    startClock(view, seconds);
    const LastOutCardInfo& last = getGameDelegate()->getLastOutCardInfo();
    if (view == 0) {
        // State 1 says that the last cards on the table are the player's own, so there is nothing
        // to beat: after view 0 plays and views 1 and 2 pass, last.view is still 0. Otherwise the
        // state is 0.
        operator_->setGroupState(GROUP_PLAY, last.view == 0 ? 1 : 0);
        // In trustee mode the buttons stay hidden, but the turn is still opened below, so that
        // onAuto can bring them back if the mode ends during this turn.
        if (!getGameDelegate()->getPlayerInfo(0).getAuto()) operator_->requestVisible(true);
        playAllowed_ = true;
    } else {
        playAllowed_ = false;
    }
    // The turn has come back to the seat that played last, so a new lead begins and all three
    // lists are emptied. In any other case the cards to beat must stay visible, and only the old
    // play of the seat now on turn goes.
    if (view == last.view) {
        for (DDZCardOutList* list : outLists_) list->removeAllCard();
    }
    outLists_[size_t(view)]->removeAllCard();
    removeTips();
}

// An empty list is a pass. For a play, shape, weight and cards left are read from the delegate,
// which must have recorded the play before it calls this.
void DDZGameScene::onOutCardResult(int view, std::vector<BYTE> cards) {
    if (!checkView(view, "play result")) return;
    closeClock(view);
    const DDZGameDelegate* d = getGameDelegate();
    if (cards.empty()) {
        showResult(view, DDZ_RESULT_PASS);
        outLists_[size_t(view)]->removeAllCard();
    } else {
        showUserHandCardOut(view, cards);
        const LastOutCardInfo& last = d->getLastOutCardInfo();
        playEffectFile("dizhu/outcard.mp3");
        playCardTypeSound(last.shape, last.value);
        playLeftCardSound(last.view, d->getCardListCount(last.view));
        playCardTypeAnimation(last.view, last.shape);
    }
    if (view == 0) {
        showTrusteeButton();
        operator_->requestVisible(false);
        // Cards may still be raised here, after a pass or when other cards than the selected ones
        // were played. They go down so that the next turn starts without a selection.
        hands_[0]->downCards();
        playAllowed_ = false;
    }
    setText("Text_beishu", formatAmount(d->getRoomInfo().getBeishu()));
}

// Undoes endPlayTurn, which closed both flags when the cards were sent; without this the player
// could not try again. The turn is reopened only while the delegate still names view 0 and the
// operator shows the play group, so a late refusal cannot open a play during calling or doubling.
void DDZGameScene::onOutCardResultEx(int code) {
    engine::log("dou dizhu table: the play was refused with code %d", code);
    // The server still waits for the player's move: the turn is open again.
    if (getGameDelegate()->getCurrentOutCardID() == 0 && operator_->getGroupState() == GROUP_PLAY) {
        playAllowed_ = true;
        operator_->openTurn();
    }
    GameSessionScene::onSessionWarning(kOutCardError, false);
}

void DDZGameScene::onOutGameEnd(int winnerView, bool spring, bool antiSpring) {
    const DDZGameDelegate* d = getGameDelegate();
    const int landlord = d->getRoomInfo().getDizhuID();
    // True when the player's side won: both tests ask about the landlord, and equal answers mean
    // the same side. With landlord 1 and winner 2 both are false, so view 0 wins as the other
    // farmer; with landlord 0 and winner 1 they differ, and the round is lost.
    const bool won = (winnerView == landlord) == (landlord == 0);
    playEffectFile(won ? "dizhu/MusicEx_Win.mp3" : "dizhu/MusicEx_Lose.mp3");
    const float multiplier = d->getRoomInfo().getBeishu();
    setText("Text_beishu", std::to_string(std::isfinite(multiplier) && std::fabs(multiplier) < 1e9f ? int(multiplier) : 0));
    if (spring) playChuntianAnimation();
    if (antiSpring) playFanchunAnimation();
}

void DDZGameScene::onOutGameEndV2() {
    const DDZGameDelegate* d = getGameDelegate();
    setText("Text_gold", formatAmount(d->getPlayerInfo(0).getPlayerGold()));
    operator_->hideAtOnce();
    operator_->resetPosition();
    for (DDZPlayerNode* p : players_) p->stopWarnAnimation();
    // Starts at 1 because the player's own cards already lie open. The cards left to the others
    // move from the hand to the played list, where they are shown by value.
    for (int v = 1; v < kSeats; ++v) {
        const int n = d->getCardListCount(v);
        // A seat without cards is skipped, so the last play of the one who went out stays on the
        // table.
        if (n <= 0) continue;
        hands_[size_t(v)]->clear();
        const BYTE* cards = d->getCardList(v);
        outLists_[size_t(v)]->outCard(std::vector<BYTE>(cards, cards + n));
    }
}

void DDZGameScene::onUserCardInfo() {
    if (getGameDelegate()->getRoomInfo().getCurrentScene() == 10) return;
    // Nothing is drawn directly: the delegate sorts each hand and calls back sortCardListBoard
    // with a copy. This also sets the sort style back to 0.
    for (int v = 0; v < kSeats; ++v) getGameDelegate()->sortCardList(v, 0);
}

void DDZGameScene::onGameResult(std::vector<bool> landlords, std::vector<unsigned> ids, std::vector<bool> wins,
                                std::vector<bool> doubled, std::vector<float> coins, DDZResultData figures) {
    autoNode_->setVisible(false);
    // A layer left from an earlier round goes first, so that getResultLayer cannot find the old
    // one instead of the new.
    if (DDZUIResultLayer* old = getResultLayer()) old->removeFromParentAndCleanup(true);
    DDZUIResultLayer* layer = DDZUIResultLayer::create(getGameDelegate());
    if (!layer) return;
    // Cuts amounts to whole numbers for the layer, 2.5 to 2. Values that are not finite or reach
    // 1e9 become 0, since casting them to int would not be defined.
    auto whole = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e9f ? int(v) : 0; };
    layer->setTextDizhu(whole(figures.baseStake));
    layer->setTextChuntian(figures.spring);
    layer->setTextFanchun(figures.antiSpring);
    layer->setTextHuojian(figures.rockets);
    layer->setTextJiaofen(whole(figures.calledScore));
    layer->setTextZhadan(figures.bombs);
    layer->setTextZongbeishu(whole(figures.totalMultiplier));
    layer->setListviewShenfen(landlords);
    layer->setListviewNickname(ids);
    layer->setListviewWin(wins);
    layer->setListviewJiabei(doubled);
    layer->setListviewCoin(coins);
    layer->setVisible(false);
    addChild(layer, kResultZ);
    layer->showResultActionBegin();
}

void DDZGameScene::onMarquee(std::string text, int passes) { GameSessionScene::onSessionMarquee(text, passes); }

void DDZGameScene::onPlayerDisconnection(int view) {
    if (checkView(view, "dropped player")) players_[size_t(view)]->setUIConnect(false);
}

void DDZGameScene::onPlayerReconnect(int view) {
    if (checkView(view, "returned player")) players_[size_t(view)]->setUIConnect(true);
}

// The two system reports differ in the last argument alone: false for a warning, true for the
// fatal kind that comes with a disconnect.
void DDZGameScene::onSystemMessage(std::string text) { GameSessionScene::onSessionWarning(text, false); }

void DDZGameScene::onSystemDisconnect(std::string text) { GameSessionScene::onSessionWarning(text, true); }

void DDZGameScene::setUpCardList(int view, std::vector<BYTE> cards) {
    if (checkView(view, "raise")) hands_[size_t(view)]->upCards(cards);
}

void DDZGameScene::sortCardListBoard(int view, std::vector<BYTE> cards) {
    if (!checkView(view, "redraw")) return;
    // The list is the whole hand, not an addition, so the old cards must go first.
    hands_[size_t(view)]->clear();
    hands_[size_t(view)]->addCardAllOnce(cards);
}

// --- input -------------------------------------------------------------------------------------

void DDZGameScene::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A press sends several touch events; acting on the end alone gives one action for each press,
    // and none when the touch is cancelled.
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<engine::ui::Button*>(sender);
    if (!button) return;
    playEffectFile("dizhu/click.mp3");
    DDZGameDelegate* d = getGameDelegate();
    // initUI sets a tag on the trustee button but none on the sort button, so kSortTag must be the
    // tag that button carries in the layout.
    if (button->getTag() == kSortTag) {
        d->sortCardList(0, d->getSortStyle() != 1 ? 1 : 0);
    } else if (button->getTag() == kAutoTag) {
        // Asks for the opposite of the recorded mode. The display does not change here but in
        // onAuto, once the delegate reports the new state.
        d->sendAuto(!d->getPlayerInfo(0).getAuto());
    }
}

// One play or pass per own turn, whichever button, the hint or the mouse sends it: the play
// group's turn (which the pass button ends) and the own turn message must both be open.
bool DDZGameScene::playTurnOpen() const {
    return playAllowed_ && operator_->isTurnOpen() && getGameDelegate()->getCurrentOutCardID() == 0;
}

void DDZGameScene::endPlayTurn() {
    playAllowed_ = false;
    operator_->endTurn();
}

void DDZGameScene::onUIOutcardBtnClick() {
    DDZGameDelegate* d = getGameDelegate();
    // Input during the operator node's movement or outside an open turn is ignored without a tip.
    // Later failures leave the turn open, so the player can select other cards.
    if (operator_->getMoving() || !playTurnOpen()) return;
    const std::vector<BYTE> up = hands_[0]->getUpCards();
    if (up.empty()) return;
    if (!d->canOutCard(up)) {
        showUITips(3);
        return;
    }
    // Closed before sending, so that a second click ahead of the server's answer finds no open
    // turn and cannot send the cards twice.
    endPlayTurn();
    d->sendOutCard(up);
}

void DDZGameScene::onUITipsBtnClick() {
    if (!playTurnOpen()) {
        engine::log("dou dizhu table: the hint outside an open own turn does nothing");
        return;
    }
    // True means that a pass went out, which uses up the turn. When the hint raised cards instead,
    // the turn stays open for the player to play them.
    if (getGameDelegate()->tipAutoOutCard()) endPlayTurn();  // it passed
}

void DDZGameScene::autoOutCallFunction(DDZCardListBoard* board) {
    getGameDelegate()->autoOutCheck(board->getView(), board->getTouchedCards());
}

// --- effects -----------------------------------------------------------------------------------

void DDZGameScene::playEffectFile(const std::string& file) { GameAudio::getInstance()->playEffect(file, false); }

// One index serves both tables, so picture and sound of a result must stand at the same position
// in each.
void DDZGameScene::showResult(int view, int result) {
    changeSpriteResult(view, result);
    playEffect(result);
}

// A picture of its own at the view's result place, so that the seat panel's nickname and its own
// result picture (the disconnection) are left alone.
void DDZGameScene::changeSpriteResult(int view, int result) {
    if (!checkView(view, "result picture")) return;
    // The limit is DDZ_RESULT_COUNT and not the size of the picture table, so the table needs at
    // least that many entries.
    if (result < 0 || result >= DDZ_RESULT_COUNT) {
        engine::log("dou dizhu table: result %d outside 0..%d has no picture", result, DDZ_RESULT_COUNT - 1);
        return;
    }
    const std::string& picture = DDZResultPictureTable[size_t(result)];
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
    if (!sprite) {
        engine::log("dou dizhu table: no sprite frame %s", picture.c_str());
        return;
    }
    if (engine::Node* at = getAnchor(anchorName("Node_result%d", view))) sprite->setPosition(at->getPosition());
    addChild(sprite);
    // The sprite removes itself after the show and fade times, so no pointer to it is kept.
    // Results that follow quickly each have a sprite of their own.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(kResultShow),
                                               engine::FadeOut::create(kResultFade), engine::RemoveSelf::create()));
}

void DDZGameScene::playEffect(int result) {
    if (result >= 0 && size_t(result) < DDZResultSoundTable.size()) playEffectFile(DDZResultSoundTable[size_t(result)]);
}

std::string DDZGameScene::cardTypeSound(int shape, int value) {
    // This test comes before the shape, so shapes whose sound ignores the weight, such as a
    // straight or a missile, also stay silent when the weight is out of range.
    if (value < 3 || value > 17) return "";  // no main card weight: nothing to say
    // Weights 3 to 14 become file numbers 2 to 13, and 15 becomes 1: a single of weight 3 plays
    // dizhu/dan2.mp3, a pair of weight 15 dizhu/dui1.mp3. Singles of 16 and 17 have files of their
    // own and do not use the number.
    const int n = value == 15 ? 1 : value - 1;
    char name[48];
    switch (shape) {
        case CT_SINGLE:
            if (value == 17) return "dizhu/dawang.mp3";
            if (value == 16) return "dizhu/xiaowang.mp3";
            std::snprintf(name, sizeof name, "dizhu/dan%d.mp3", n);
            return name;
        case CT_DOUBLE: std::snprintf(name, sizeof name, "dizhu/dui%d.mp3", n); return name;
        case CT_THREE: std::snprintf(name, sizeof name, "dizhu/san%d.mp3", n); return name;
        case CT_SINGLE_LINE: return "dizhu/shunzi.mp3";
        case CT_THREE_TAKE_ONE: return "dizhu/3dai1.mp3";
        case CT_THREE_TAKE_TWO: return "dizhu/3daidui.mp3";
        case CT_DOUBLE_LINE: return "dizhu/liandui.mp3";
        case CT_THREE_LINE:
        case CT_THREE_LINE_TAKE_ONE:
        case CT_THREE_LINE_TAKE_TWO_SINGLE: return "dizhu/feiji.mp3";
        case CT_FOUR_TAKE_TWO_SINGLE: return "dizhu/4dai2.mp3";
        case CT_FOUR_TAKE_TWO_DOUBLE: return "dizhu/4dai2dui.mp3";
        case CT_BOMB_CARD: return "dizhu/zhadan.mp3";
        case CT_MISSILE_CARD: return "dizhu/huojian.mp3";
        default: return "";
    }
}

void DDZGameScene::playCardTypeSound(int shape, int value) {
    const std::string file = cardTypeSound(shape, value);
    if (!file.empty()) playEffectFile(file);
}

void DDZGameScene::playLeftCardSound(int view, int count) {
    if (!valid(view) || (count != 1 && count != 2)) return;
    players_[size_t(view)]->playWarnAnimation();
    // The panel warns at once, while the sounds wait a second so that they follow the sound of the
    // play itself. The action runs on the scene, so the captured pointer is valid whenever it
    // fires.
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::CallFunc::create([this, count] {
        playEffectFile("dizhu/Special_alert.mp3");
        playEffectFile(count == 1 ? "dizhu/jiu1pai.mp3" : "dizhu/jiu2pai.mp3");
    })));
}

void DDZGameScene::playAnimationAt(engine::Node* sprite, const std::string& format, int count,
                                   engine::FiniteTimeAction* move) {
    engine::Animation* frames = PlatformUtils::createAnimation(format, 2, count, false, 1.0f, 1);
    auto* run = engine::Sequence::create(engine::Animate::create(frames), engine::RemoveSelf::create());
    // Frames and move run side by side on one sprite. RemoveSelf at the end of the frames takes
    // the sprite away together with whatever is left of the move, so the move needs no removal of
    // its own.
    sprite->runAction(run);
    if (move) sprite->runAction(move);
}

void DDZGameScene::playCardTypeAnimation(int view, int shape) {
    const char* format = nullptr;
    int count = 0;
    int at = view;
    enum { Stay, Top, Left } motion = Stay;
    switch (shape) {
        case CT_SINGLE_LINE: format = "Dizhu/Animation/shunzi/dizhu_danshun_%02d.png"; count = 10; break;
        case CT_DOUBLE_LINE: format = "Dizhu/Animation/liandui/dizhu_shuangshun_%02d.png"; count = 9; break;
        case CT_THREE_LINE:
        case CT_THREE_LINE_TAKE_ONE:
        case CT_THREE_LINE_TAKE_TWO_SINGLE:
            format = "Dizhu/Animation/feiji/dizhu_feiji_%02d.png";
            count = 7;
            // The plane starts from the place of view 2 whoever played it, because it then flies
            // left. The missile likewise starts from view 0 and rises; the other shapes stay at
            // the player's own place.
            at = 2;
            motion = Left;
            break;
        case CT_BOMB_CARD: format = "Dizhu/Animation/zhadan/dizhu_zhadan_%02d.png"; count = 10; break;
        case CT_MISSILE_CARD:
            format = "Dizhu/Animation/huojian/dizhu_huojian_%02d.png";
            count = 6;
            at = 0;
            motion = Top;
            break;
        default: return;
    }
    if (!valid(at)) return;
    engine::Node* anchor = getAnchor(anchorName("Node_animation%d", at));
    // The sprite is created with frame 01, which is why playAnimationAt begins its animation at
    // frame 2. If that frame is missing, an empty sprite still carries the animation.
    char first[96];
    std::snprintf(first, sizeof first, format, 1);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(first);
    if (!sprite) sprite = engine::Sprite::create();
    const Vec2 from = anchor ? anchor->getPosition() : Vec2(0, 0);
    sprite->setPosition(from);
    addChild(sprite);
    engine::FiniteTimeAction* move = nullptr;
    if (motion == Top) {
        // Each move keeps one coordinate of the start: the missile goes straight up to y 900, the
        // plane straight left to x -400.
        move = engine::Sequence::create(engine::DelayTime::create(0.5f), engine::MoveTo::create(1.0f, Vec2(from.x, 900)));
    } else if (motion == Left) {
        move = engine::Sequence::create(engine::DelayTime::create(0.4f), engine::MoveTo::create(1.0f, Vec2(-400, from.y)));
    }
    playAnimationAt(sprite, format, count, move);
}

// Spring and anti-spring: frames 1 to 4 in 0.7 s at the centre of the window, then 1.5 s more.
void DDZGameScene::playCentreAnimation(const char* format) {
    // Starts without a picture, unlike the card shape sprites, because the animation here begins
    // at frame 1 and supplies it.
    engine::Sprite* sprite = engine::Sprite::create();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    sprite->setPosition(Vec2(win.width / 2, win.height / 2));
    addChild(sprite);
    engine::Animation* frames = PlatformUtils::createAnimation(format, 1, 4, false, 0.7f, 1);
    sprite->runAction(engine::Sequence::create(engine::Animate::create(frames), engine::DelayTime::create(1.5f),
                                               engine::RemoveSelf::create()));
}

void DDZGameScene::playChuntianAnimation() { playCentreAnimation("Dizhu/Animation/chuntian/dizhu_chuntian_%02d.png"); }

void DDZGameScene::playFanchunAnimation() { playCentreAnimation("Dizhu/Animation/fanchun/dizhu_fanchun_%02d.png"); }

void DDZGameScene::showFirstDizhuCard(int view, BYTE card) {
    DDZPokerCard* sprite = DDZPokerCard::create(card);
    if (!sprite || !valid(view)) return;
    sprite->setScale(0.6f);
    if (engine::Node* at = getAnchor(anchorName("Node_firstcard%d", view))) sprite->setPosition(at->getPosition());
    addChild(sprite);
    // The card is a passing notice: it removes itself after two seconds and belongs to no hand.
    sprite->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), engine::RemoveSelf::create()));
}

}  // namespace DDZ
