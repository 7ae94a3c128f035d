/*
 * Draws the three-card table: it builds the nodes once, then redraws them from the delegate's
 * records. Each report finds the message already stored, so it reads the room and seat records
 * back instead of taking values from the message. Records go by server seat and nodes by view,
 * with viewOf between them and view 0 the own seat. The resets run before any drawing, as they
 * blank what the reports fill in. A comparison is the one report that finishes later, through a
 * tagged action that resetUI can cancel.
 */
#include "games/seat/jinhua/JHGameScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/jinhua/JHBipaiShowNode.h"
#include "games/seat/jinhua/JHHandCardNode.h"
#include "games/seat/jinhua/JHMainOperatorNode.h"
#include "resources/ResourceTables.h"

namespace {

constexpr const char* kSoundClick = "Sound/Jinhua/jinhua_btn_click.mp3";
constexpr const char* kSoundChip = "Sound/Jinhua/jinhua_chip.mp3";
constexpr const char* kSoundLook = "Sound/Jinhua/jinhua_Bright_Card.mp3";
constexpr const char* kSoundStart = "Sound/Jinhua/jinhua_Game_Start.mp3";
constexpr const char* kSoundWin = "Sound/Jinhua/jinhua_Win.mp3";
constexpr const char* kSoundLose = "Sound/Jinhua/jinhua_Lose.mp3";

// The sound of each action result, by JH_BetResult 0 to 2.
constexpr std::array<const char*, JH_BetResult_Count> kBetResultSounds = {
    "Sound/Jinhua/jinhua_Give_Up.mp3",
    "Sound/Jinhua/jinhua_Follow_Bet.mp3",
    "Sound/Jinhua/jinhua_Add_Bet.mp3",
};

engine::Vec2 windowCentre() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// The values are matched to the fields of SeatTableConfig by position alone, so a field added or
// moved there needs the same change here. Several neighbours share a type, and a swap between them
// would still compile.
const SeatTableConfig JHTable::kConfig = {
    "jinhua table",
    "JinhuaGameScene.csb",
    "Action/public/ts_fenzuzhong.csb",
    JHGameScene::kWaitingLastFrame,
    "%.02f",
    JHGameScene::kTagStakeLabel,
    JHGameScene::kTagStakeBed,
    SeatContinueButton::InLayout,
    1,
    kSoundClick,
    "Text_caichi",
    "%.2f",
};

engine::Scene* JHGameScene::createScene() { return createSceneFor<JHGameScene>(GAME_JINHUA); }

JHGameScene::~JHGameScene() {
    // The bar may outlive the table in the auto-release pool: it must not read a delegate that is
    // gone.
    if (bar_) bar_->setDelegate(nullptr);
}

GameSessionDelegate* JHGameScene::createDelegate() { return new JHGameDelegate(this); }

// --- layout -----------------------------------------------------------------------------------

void JHGameScene::initUI() {
    // Comes first because the layout root, the hand places and the named nodes looked up below
    // belong to the loaded table.
    loadTable();
    engine::Node* root = getLayoutRoot();

    // The comparison show is optional: when it cannot be created the pointer stays null, and
    // onBipaiResult then skips the show but still runs its end step after the fixed time.
    if ((compareShow_ = JHBipaiShowNode::create())) {
        addChild(compareShow_);
        compareShow_->setPosition(windowCentre());
    }
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        addSeatPanel(view);
        // The places carry consecutive tags by view, so view 3 sits at kTagHandPlace + 3. A hand
        // that could not be created leaves a null entry, which is why users of getHandNode test
        // the result.
        if (JHHandCardNode* hand = hands_[size_t(view)] = JHHandCardNode::create()) {
            hand->setPosition(placeOf(kTagHandPlace + view));
            getChipNode()->addChild(hand);
        }
    }
    addDealLayer();

    if ((bar_ = JHMainOperatorNode::create())) {
        engine::Node* place = root->getChildByName("Node_operate");
        if (!place) engine::log("jinhua table: no Node_operate; the action bar sits at the origin");
        bar_->setPosition(place ? place->getPosition() : engine::Vec2());
        addChild(bar_);
        if (JHGameDelegate* delegate = getGameDelegate()) {
            // The scene owns this adapter and the bar gets only a plain pointer to it, which is
            // why the destructor takes the pointer back.
            barDelegate_ = std::make_unique<JHOperatorDelegateOf<JHGameDelegate>>(delegate);
            bar_->setDelegate(barDelegate_.get());
        }
    }

    addWaitingAnimation();
    if (!(bankerMarks_ = root->getChildByName("Panel_zhuangflags"))) engine::log("jinhua table: no Panel_zhuangflags");
    addContinueButton();
    addResultList(static_cast<IJHUISceneCallback*>(this));
    if (!(paixing_ = root->getChildByName("Sprite_paixing"))) engine::log("jinhua table: no Sprite_paixing");

    // The notice line at (270, 600) and the corner menu (z-order 1) whose return asks to leave.
    GameSessionScene::initUI();

    // Runs last because it touches the bar, the hands, the deal layer and the result list made
    // above, and brings them to the same blank state that a login or a snapshot starts from.
    resetUI();
}

// Blanks the picture only and leaves the delegate's records alone, so a caller can reset first and
// then draw from a record that is already filled. onLogin and onEnterRoom both rely on that order.
void JHGameScene::resetUI() {
    if (bar_) {
        bar_->hideAtOnce();
        bar_->reset();
    }
    // The ends of comparisons still to come belong to the table that is left.
    stopAllActionsByTag(kCompareEndActionTag);
    if (compareShow_) {
        compareShow_->setVisible(false);
        compareShow_->resetUI();
    }
    show(paixing_, false);
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        resetSeat(view);
        if (JHHandCardNode* hand = hands_[size_t(view)]) {
            // A running comparison has hidden two hands, and the action that would show them again
            // was cancelled above. Without this line they would stay hidden on the new table.
            hand->setVisible(true);
            hand->resetUI();
        }
        setZhuangSeat(view, false);
    }
    stopWaitingAction();
    if (JHUIResultLayer* result = getResultLayer()) {
        result->setVisible(false);
        result->resetUI();
    }
    if (JHUIOutCardLayer* deal = getOutCardLayer()) deal->reset();
    hideContinueButton();
    setCollectChip(0);
    if (engine::Node* root = getLayoutRoot()) {
        setText(root->getChildByName("Text_mingma"), "0");
        setText(root->getChildByName("Text_anma"), "0");
    }
}

// --- small steps ------------------------------------------------------------------------------

JHHandCardNode* JHGameScene::getHandNode(int view) const {
    // A view outside the seats gives null instead of an index past the array, so callers can pass
    // on the result of viewOf and test only the pointer.
    return SeatMap::isSeat(view) ? hands_[size_t(view)] : nullptr;
}

engine::Node* JHGameScene::getBankerMark(int view) const {
    return bankerMarks_ && SeatMap::isSeat(view) ? bankerMarks_->getChildByTag(kTagBankerMark + view) : nullptr;
}

void JHGameScene::setZhuangSeat(int view, bool on) { show(getBankerMark(view), on); }

// Takes a server seat, while setZhuangSeat takes a view. All marks go off first, so at most one is
// lit; a banker of -1 leaves none.
void JHGameScene::showBankerMark(int banker) {
    for (int view = 0; view < SeatMap::kSeatCount; ++view) setZhuangSeat(view, false);
    if (SeatMap::isSeat(banker)) setZhuangSeat(viewOf(banker), true);
}

void JHGameScene::setPaixing(int type) { showJHPaixing(dynamic_cast<engine::Sprite*>(paixing_), type, "jinhua table"); }

// The %g format drops trailing zeros: 0.50 is written 0.5 and 10.00 is written 10.
void JHGameScene::setTextDizhu() {
    engine::Node* root = getLayoutRoot();
    if (!root) return;
    const JHRoomInfo r = room();
    setText(root->getChildByName("Text_dizhu"), formatted("%g", r.getBetBottomPrice()));
    setText(root->getChildByName("Text_dingzhu"), formatted("%g", r.getBetTopPrice()));
    setText(root->getChildByName("Text_shangxian"), formatted("%g", r.getTopLimit()));
}

// Text_mingma shows the amount for a hand that has been looked at, twice the one in Text_anma.
// With a GenzhuNum of 5 they read 10 and 5, the same doubling as in unitStake.
void JHGameScene::setTextMingMaAnMa() {
    engine::Node* root = getLayoutRoot();
    if (!root) return;
    const float follow = room().getGenzhuNum();
    setText(root->getChildByName("Text_mingma"), formatted("%g", 2 * follow));
    setText(root->getChildByName("Text_anma"), formatted("%g", follow));
}

// The label holds the unit stake and then the seat's total: a unit of 10 and a total of 35 read
// "10 / 35".
void JHGameScene::setPlayerOutChip(int view, float unit, float total) {
    setText(getStakeLabel(view), formatted("%g / %g", unit, total));
}

// What one follow costs this seat now. It depends on the room's GenzhuNum as well as on the seat's
// own look, so a change of either makes the label stale until refreshStake runs: with 5 in the
// room it is 5 unlooked and 10 looked.
float JHGameScene::unitStake(const JHPlayerInfo& p) const {
    const float follow = room().getGenzhuNum();
    return p.getIsKanPai() ? 2 * follow : follow;
}

void JHGameScene::refreshStake(int view, const JHPlayerInfo& p) {
    setPlayerOutChip(view, unitStake(p), p.getTotalOutChip());
}

// The stake label goes by the same state: a seat that is out keeps its label, as its chips are
// still in the pot, and only a place without a player loses it.
void JHGameScene::setPlayerCardState(int view, int state) {
    showBetLabel(view, state != JH_CardState_NoPlayer);
    if (JHUIPlayerNode* panel = getPlayerNode(view)) panel->setPlayerCardState(state);
}

// A result outside the table plays nothing, so other card state codes cannot index past its end.
void JHGameScene::playBetResultEffect(int result) {
    if (result >= 0 && size_t(result) < kBetResultSounds.size()) playEffect(kBetResultSounds[size_t(result)]);
}

// The sound plays even when the panel or the label is missing; the chip movement needs both, as
// the label's position is its target.
void JHGameScene::chipsToStake(int view) {
    playEffect(kSoundChip);
    JHUIPlayerNode* panel = getPlayerNode(view);
    engine::Node* label = getStakeLabel(view);
    if (panel && label) panel->chipAction(label->getPosition());
}

// Shared by the two ways the own seat leaves a round early, giving up (onBetResult) and losing a
// comparison (bipaiCallBack). The continue button comes after a delay, and onBetChoice keeps the
// bar hidden afterwards by testing the own card state.
void JHGameScene::ownSeatOut() {
    showContinueButtonAfter(kContinueAfterOut);
    if (bar_) {
        bar_->setNotMineTurn();
        bar_->setVisible(false);
    }
}

// --- the delegate's reports -------------------------------------------------------------------

void JHGameScene::onLogin() {
    resetUI();
    // Must follow resetUI, which stops the waiting animation.
    showWaitingAction();
    const JHRoomInfo r = room();
    if (JHUIPlayerNode* own = getPlayerNode(0)) own->setNickName(r.getNickName());
    setRootMoney(r.getGold());
    setTextDizhu();
    setRoomInfo(r.getRoomName(), r.getCommision());
    // The session part of the delegate asks for the marquee after this report.
}

// Draws the panels, stakes and pot of a snapshot, but neither cards nor the banker mark;
// onConnectBack draws those. That report has to come after this one, since the reset here would
// wipe its work.
void JHGameScene::onEnterRoom() {
    // The session part of the delegate has sent one heartbeat and runs it every 6 s from here.
    resetUI();
    const JHRoomInfo r = room();
    setCollectChip(r.getTotalChipin());
    setTextMingMaAnMa();
    // Runs over all five seats rather than the player count, so that places without a player also
    // get their state and lose their stake label.
    for (int seat = 0; seat < SeatMap::kSeatCount; ++seat) {
        const JHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        setPlayerCardState(view, p.getCardState());
        if (JHUIPlayerNode* panel = getPlayerNode(view)) {
            panel->setNickName(p.getNickName());
            panel->setPlayerAddress(p.getStrAddress());
        }
        refreshStake(view, p);
    }
    const JHPlayerInfo own = player(r.getSeatid());
    // An own seat that is already out gets the button at once, without the delay ownSeatOut uses.
    if (own.getCardState() == JH_CardState_Out) showContinueButton();
    setRootMoney(own.getGold());
    playEffect(kSoundStart);
}

void JHGameScene::onFapai() {
    if (bar_) bar_->setVisible(true);
    const JHRoomInfo r = room();
    setCollectChip(r.getTotalChipin());
    const int count = playerCount();
    std::array<JHPlayerInfo, SeatMap::kSeatCount> players;
    for (int seat = 0; seat < count; ++seat) {
        // The copy is kept for the dealing loop below, which needs the same seats' cards again in
        // another order.
        const JHPlayerInfo& p = players[size_t(seat)] = player(seat);
        const int view = viewOf(seat);
        setPlayerCardState(view, p.getCardState());
        chipsToStake(view);
        refreshStake(view, p);
    }
    setRootMoney(player(r.getSeatid()).getGold());
    showBankerMark(r.getBanker());
    setTextMingMaAnMa();

    // Banker first, then banker - 1 ... banker + 1; without a banker from count - 1 down.
    const std::vector<int> order = dealOrderFromBanker(count, r.getBanker());
    JHUIOutCardLayer* deal = getOutCardLayer();
    // The card index is the outer loop, so each round gives every seat one card before the next
    // round starts. With five players and banker 2 a round goes 2, 1, 0, 4, 3, and fifteen cards
    // are queued in all.
    for (int i = 0; i < JHHandCardNode::kCardCount; ++i) {
        for (int seat : order) {
            JHHandCardNode* hand = getHandNode(viewOf(seat));
            if (!hand) continue;
            hand->setCard(i, players[size_t(seat)].getHandCard(i));
            engine::Sprite* card = hand->getSpriteCard(i);
            if (!card) continue;
            // Hidden once its face is set, so that it does not already lie at the seat when the
            // queued deal starts.
            card->setVisible(false);
            if (deal) deal->addObject(card);
        }
    }
    if (deal) deal->executeAction();
}

void JHGameScene::onBipaiResult() {
    JHGameDelegate* delegate = getGameDelegate();
    if (!delegate) return;
    const JHCompare compare = delegate->getCompare();
    const JHRoomInfo r = room();
    const int a = viewOf(compare.asking), b = viewOf(compare.compared);
    const JHPlayerInfo asking = player(compare.asking);
    const float follow = r.getGenzhuNum();
    // During a comparison the asking seat's label shows double its usual unit: with a GenzhuNum of
    // 5 that is 20 for a looked hand and 10 otherwise. bipaiCallBack puts the usual unit back.
    setPlayerOutChip(a, asking.getIsKanPai() ? 4 * follow : 2 * follow, asking.getTotalOutChip());
    setCollectChip(r.getTotalChipin());
    if (compare.asking == r.getSeatid()) setRootMoney(asking.getGold());
    setTextMingMaAnMa();
    if (JHUIPlayerNode* panel = getPlayerNode(a)) panel->closeProgress();
    if (compareShow_) {
        compareShow_->setVisible(true);
        compareShow_->setBipaiResult(compare.askingWon, placeOf(kTagHandPlace + a), placeOf(kTagHandPlace + b));
        compareShow_->showBipai();
    }
    // The comparison show stands in for these two hands while it plays; bipaiCallBack shows them
    // again, or resetUI if the table is left first.
    for (int view : {a, b})
        if (JHHandCardNode* hand = getHandNode(view)) hand->setVisible(false);
    const float wait = compareShow_ ? compareShow_->getTotalActTime() : JHBipaiShowNode::kTotalActTime;
    // The comparison is captured by value: the room record holds only the latest one, and another
    // may have arrived by the time this action ends.
    auto* end = engine::Sequence::create(engine::DelayTime::create(wait),
                                         engine::CallFunc::create([this, compare] { bipaiCallBack(compare); }));
    end->setTag(kCompareEndActionTag);
    runAction(end);
}

// The outcome is marked only here, after the show, so that the loser's hand, mask and buttons do
// not give the result away while it is still playing.
void JHGameScene::bipaiCallBack(const JHCompare& compare) {
    const int a = viewOf(compare.asking), b = viewOf(compare.compared);
    for (int view : {a, b})
        if (JHHandCardNode* hand = getHandNode(view)) hand->setVisible(true);
    refreshStake(a, player(compare.asking));
    const int loser = compare.loser();
    const int view = viewOf(loser);
    if (JHHandCardNode* hand = getHandNode(view)) {
        hand->setCardStateType(JH_CardStateType_Lost);
        hand->showMingPai(false);
    }
    if (JHUIPlayerNode* panel = getPlayerNode(view)) panel->setMaskVisiable(true);
    if (loser == ownSeat()) ownSeatOut();
}

void JHGameScene::onKanpaiResult() {
    const JHRoomInfo r = room();
    const int seat = r.getKanpaiSeatid();
    const int view = viewOf(seat);
    const JHPlayerInfo p = player(seat);
    setPlayerOutChip(view, 2 * r.getGenzhuNum(), p.getTotalOutChip());
    if (JHUIPlayerNode* panel = getPlayerNode(view)) panel->setCardState(JH_BetResult_Looked);
    playEffect(kSoundLook);
    if (seat == r.getSeatid()) {
        // The buttons again with the doubled amounts, while the turn is still the own one.
        JHGameDelegate* delegate = getGameDelegate();
        // Only the own seat's buttons depend on the look; its cards are drawn by onUpdateMyCard,
        // and the looked mark below is for the other seats.
        if (bar_ && delegate && delegate->isOwnTurn()) bar_->setIsMineTurn();
    } else if (JHHandCardNode* hand = getHandNode(view)) {
        hand->showMingPai(true);
    }
}

void JHGameScene::onBetChoice() {
    const JHRoomInfo r = room();
    const int seat = r.getBetSeatID();
    // The timer runs on the panel of whichever seat is to act, the own one included; closeProgress
    // ends it when that seat's action or comparison is reported.
    if (JHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->startTimer(r.getBetTime(), true);
    if (!bar_) return;
    if (seat == r.getSeatid()) {
        bar_->setIsMineTurn();
    } else {
        bar_->setNotMineTurn();
    }
    // Tests the own seat's state, not that of the seat to act: a player who is out must not get
    // the bar back each time the turn moves on.
    if (player(r.getSeatid()).getCardState() != JH_CardState_Out) bar_->setVisible(true);
}

void JHGameScene::onBetResult() {
    const JHRoomInfo r = room();
    setTextMingMaAnMa();
    const int count = playerCount();
    // Every seat is redrawn, not only the one that acted, because a raise changes everyone's unit.
    // If GenzhuNum goes from 5 to 10, a looked seat goes from 10 to 20 and an unlooked one from 5
    // to 10.
    for (int seat = 0; seat < count; ++seat) refreshStake(viewOf(seat), player(seat));
    const int seat = r.getRBetSeatID();
    const int result = r.getBetResult();
    const int view = viewOf(seat);
    const JHPlayerInfo p = player(seat);
    if (JHUIPlayerNode* panel = getPlayerNode(view)) {
        panel->closeProgress();
        panel->setCardState(result);
    }
    setCollectChip(r.getTotalChipin());
    // An action that put nothing in, such as an amount of 0, moves no chips and makes no chip
    // sound.
    if (p.getBenCiBetNum() > 0) chipsToStake(view);
    if (seat == r.getSeatid()) {
        if (result == JH_BetResult_GiveUp) {
            ownSeatOut();
        } else if (bar_) {
            bar_->setNotMineTurn();
        }
        setRootMoney(p.getGold());
        if (bar_) bar_->setJiazhuButShow(false);
    }
    if (result == JH_BetResult_GiveUp) {
        if (JHHandCardNode* hand = getHandNode(view)) hand->setCardStateType(JH_CardStateType_GaveUp);
    }
    playBetResultEffect(result);
}

// Turns up the cards of every counted seat. A seat with a GetCaijin above 0 counts as a winner
// here and also gets the win mark and the hand type picture.
void JHGameScene::onBeforeGameOver() {
    hideContinueButton();
    if (bar_) {
        bar_->setNotMineTurn();
        bar_->setVisible(false);
    }
    const JHRoomInfo r = room();
    const int count = playerCount();
    for (int seat = 0; seat < count; ++seat) {
        const JHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        JHHandCardNode* hand = getHandNode(view);
        if (!hand) continue;
        hand->showMingPai(false);
        hand->showQipai(false);
        // The codes are set before showCard, so that the hand opens on the final cards and not on
        // those it held during play.
        for (int i = 0; i < JHHandCardNode::kCardCount; ++i) hand->setCard(i, p.getHandCard(i));
        hand->showCard(true);
        if (p.getGetCaijin() > 0) {
            hand->showWin(true);
            setPaixing(p.getPaixing());
            if (seat == r.getSeatid()) setRootMoney(p.getGold());
        }
    }
}

void JHGameScene::onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<bool>,
                             std::vector<float> amounts) {
    // The session part of the delegate stops the heartbeat after this report.
    for (size_t k = 0; k < seats.size() && k < amounts.size(); ++k) {
        // Only a positive amount marks a winner: of 30, -10 and -20 the first alone gets the mark.
        // The result list below still receives every entry.
        if (!(amounts[k] > 0)) continue;
        const int view = viewOf(seats[k]);
        if (JHHandCardNode* hand = getHandNode(view)) hand->showWin(true);
        setPaixing(player(seats[k]).getPaixing());
    }
    // The sound is the own entry's of this settlement: none when it is missing or 0.
    if (JHGameDelegate* delegate = getGameDelegate()) {
        if (delegate->getOwnResult() > 0) playEffect(kSoundWin);
        if (delegate->getOwnResult() < 0) playEffect(kSoundLose);
    }
    if (JHUIResultLayer* result = getResultLayer()) {
        // Ids and amounts go in before showResultActionBegin starts the list, and both keep the
        // order of the settlement, so entry k of one belongs to entry k of the other.
        result->setVecNickname(ids);
        result->setVecCoin(amounts);
        result->addTouchEvent();
        result->setVisible(true);
        result->showResultActionBegin();
    }
    hideContinueButton();
}

// Changes only the state shown on the panel; the hand, the stake and the turn stay as they are, so
// onPlayerConnect has nothing else to restore.
void JHGameScene::onPlayerDisConnect(int seat) {
    if (JHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(JH_BetResult_Disconnected);
}

void JHGameScene::onPlayerConnect(int seat) {
    if (JHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(JH_BetResult_Reconnected);
}

void JHGameScene::onConnectBack() {
    const JHRoomInfo r = room();
    showBankerMark(r.getBanker());
    const int own = r.getSeatid();
    const int count = playerCount();
    for (int seat = 0; seat < count; ++seat) {
        const JHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        setPlayerCardState(view, p.getCardState());
        JHHandCardNode* hand = getHandNode(view);
        if (!hand) continue;
        for (int i = 0; i < JHHandCardNode::kCardCount; ++i) hand->setCard(i, p.getHandCard(i));
        hand->showCard(true);
        // The marks below are for face-down hands. A first card that is known means the hand is
        // drawn open, and the rest of the step is skipped.
        if (p.getHandCard(0) != kCardCodeBack) continue;
        // The own hand is left out, as in onKanpaiResult, where the looked mark also goes to other
        // seats only.
        if (seat != own) hand->showMingPai(p.getIsKanPai());
        if (p.getCardState() == JH_CardState_Out) hand->setCardStateType(JH_CardStateType_GaveUp);
    }
}

void JHGameScene::onUpdateMyCard() {
    const JHPlayerInfo own = player(ownSeat());
    JHHandCardNode* hand = getHandNode(0);
    // Once the own seat is out its hand keeps what it shows, and cards that arrive late are not
    // drawn.
    if (!hand || own.getCardState() == JH_CardState_Out) return;
    for (int i = 0; i < JHHandCardNode::kCardCount; ++i) hand->setCard(i, own.getHandCard(i));
}
