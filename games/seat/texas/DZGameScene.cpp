/*
 * Draws the hold'em table: set-up builds the panels, board, bet bar and chip node, and the
 * delegate's reports then repaint them. A report carries at most a seat, a street or the
 * settlement lists; the rest is read back through room() and player(), so the records have to be
 * up to date before a report is made. Seats in reports and records are server seats and go through
 * viewOf or a SeatMap made from the own seat before they pick a panel, label or mark. Parts that
 * could not be created stay null and are tested before use.
 */
#include "games/seat/texas/DZGameScene.h"

#include <array>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "games/seat/SeatMap.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/texas/DZButtonNode.h"
#include "games/seat/texas/DZUIGongpaiNode.h"
#include "lobby/PlatformInfo.h"

namespace {

constexpr const char* kSoundClick = "Sound/dz_sh/dz_effect_btn_click.mp3";
constexpr const char* kSoundStart = "Sound/dz_sh/dz_effect_game_start.mp3";
constexpr const char* kSoundChip = "Sound/dz_sh/dz_effect_chip.mp3";
constexpr const char* kSoundWin = "Sound/dz_sh/dz_effect_win.mp3";
constexpr const char* kSoundFail = "Sound/dz_sh/dz_effect_fail.mp3";

// The sound of each action, by DZ_BetResult.
constexpr std::array<const char*, DZ_BetResult_Count> kBetResultSounds = {
    "Sound/dz_sh/dz_effect_giveup.mp3",  "Sound/dz_sh/dz_effect_pass_btn.mp3", "Sound/dz_sh/dz_effect_genzhu.mp3",
    "Sound/dz_sh/dz_effect_chipin.mp3",  "Sound/dz_sh/dz_effect_add_btn.mp3",  "Sound/dz_sh/dz_effect_sh_btn.mp3",
};

// The marks by kind: dealer, small blind, big blind.
constexpr std::array<const char*, 3> kMarkFrames = {
    "Public/gy_xs_zhuangjia.png",
    "DZPoke/dz_xs_zhuangjiaxiao.png",
    "DZPoke/dz_xs_zhuangjiada.png",
};

engine::Vec2 windowCentre() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

// The values are matched by position, so their order has to follow SeatTableConfig's declaration;
// swapping two of the same type would still compile.
const SeatTableConfig DZTable::kConfig = {
    "texas table",
    "DZGameScene.csb",
    "Action/public/ts_fenzuzhong.csb",
    70,
    "%g",
    DZGameScene::kTagBetLabel,
    DZGameScene::kTagBetBed,
    SeatContinueButton::Copy,
    2,
    kSoundClick,
    "Text_chipmiss",
    "%.2f",
};

engine::Scene* DZGameScene::createScene() { return createSceneFor<DZGameScene>(GAME_TEXAS); }

// The one-argument constructor hands this scene over twice, as the table callback and as the
// session callback. The delegate only borrows it, so the scene has to outlive every report.
GameSessionDelegate* DZGameScene::createDelegate() { return new DZGameDelegate(this); }

// --- layout -----------------------------------------------------------------------------------

void DZGameScene::initUI() {
    // The layout root has to exist once this returns: replaceBoard and the Node_flag lookup below
    // use it without a null check.
    loadTable();
    replaceBoard();

    DZGameDelegate* delegate = getDZDelegate();
    if ((bar_ = DZButtonNode::create())) {
        bar_->setDelegaete(delegate);
        addChild(bar_);
    }
    // Made after the bar because shareTurnWith needs the finished bar. If the bar could not be
    // created, the chip node is still added but shares no turn.
    if ((chips_ = DZChipNode::create())) {
        chips_->setDelegaete(delegate);
        addChild(chips_);
        if (bar_) chips_->shareTurnWith(*bar_);
    }

    flagNode_ = getLayoutRoot()->getChildByName("Node_flag");
    if (!flagNode_) engine::log("texas table: no Node_flag; the table shows no dealer or blind marks");

    for (int view = 0; view < SeatMap::kSeatCount; ++view) addSeatPanel(view);
    addDealLayer();
    addWaitingAnimation();

    if (DZUIResultLayer* result = addResultList(static_cast<IDZUISceneCallback*>(this), 1)) {
        result->setVisible(false);
        result->resetUI();
    }
    addContinueButton();

    // The notice line at (270, 600) and the corner menu (z-order 1) whose return asks to leave.
    GameSessionScene::initUI();

    // Comes last because it reaches into everything built above, so a fresh table starts in the
    // same state that a login reply restores.
    resetUI();
}

// Swaps in a new board instead of clearing the old one, so no card, light or hand type of an
// earlier hand can remain. It runs at set-up and again in every resetUI, so a pointer to the board
// must not be kept across a reset.
void DZGameScene::replaceBoard() {
    engine::Node* root = getLayoutRoot();
    if (board_) board_->removeFromParentAndCleanup(true);
    // Overwrites the pointer to the removed board at once. If creation fails, board_ is null
    // rather than stale, and the reports that draw on the board skip it.
    board_ = DZUIGongpaiNode::create();
    if (!board_) return;
    // The layout root lies at the origin: its coordinates are the scene's.
    root->addChild(board_);
    if (engine::Node* place = root->getChildByName("Node_gongpai")) {
        board_->setPosition(place->getPosition());
    } else {
        engine::log("texas table: no Node_gongpai; the board is at the origin");
    }
}

// Brings the table back to its state between hands; initUI and onLogin both rely on it. Nothing is
// read from the records here, so a caller that wants names, money or marks on show has to set them
// afterwards.
void DZGameScene::resetUI() {
    if (chips_) chips_->hideAtOnce();
    if (bar_) bar_->hideAtOnce();
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        if (DZUIPlayerNode* panel = getPlayerNode(view)) {
            // A card still waiting to show from the deal stays hidden.
            for (int card = 0; card < DZPlayerInfo::kHoleCards; ++card) {
                if (engine::Sprite* sprite = panel->getSpriteCard(card)) sprite->stopAllActions();
            }
        }
        resetSeat(view);
        show(getFlag(kTagFlag + view), false);
    }
    // The second marks lie outside the kTagFlag + view range cleared in the loop. One left visible
    // would stay on the table into the next hand.
    for (int tag : {kTagSecondFlag0, kTagSecondFlag1, kTagSecondFlagOther}) show(getFlag(tag), false);
    stopWaitingAction();
    if (DZUIResultLayer* result = getResultLayer()) {
        result->setVisible(false);
        result->resetUI();
    }
    replaceBoard();
    if (DZUIOutCardLayer* deal = getOutCardLayer()) deal->reset();
    hideContinueButton();
}

// --- small steps ------------------------------------------------------------------------------

engine::ui::ImageView* DZGameScene::getFlag(int tag) const {
    // A missing Node_flag, a missing child and a child that is no ImageView all come out as null,
    // since dynamic_cast of a null pointer is null.
    return flagNode_ ? dynamic_cast<engine::ui::ImageView*>(flagNode_->getChildByTag(tag)) : nullptr;
}

// %g drops trailing zeros, so a stake of 12.50 reads 12.5 and 20.00 reads 20.
void DZGameScene::setPlayerOutChip(int view, float amount) { setText(getStakeLabel(view), formatted("%g", amount)); }

void DZGameScene::setPlayerCardState(int view, int state) {
    if (!SeatMap::isSeat(view)) return;
    // The bet label follows the card state: an empty seat hides it and any other state, folded
    // included, shows it.
    showBetLabel(view, state != DZ_CardState_Empty);
    if (DZUIPlayerNode* panel = getPlayerNode(view)) panel->setPlayerCardState(state);
}

void DZGameScene::setNickName(int view, const std::string& text) {
    if (DZUIPlayerNode* panel = getPlayerNode(view)) panel->setNickName(text);
}

void DZGameScene::setPlayerAddress(int view, const std::string& text) {
    if (DZUIPlayerNode* panel = getPlayerNode(view)) panel->setPlayerAddress(text);
}

// Puts a mark beside a server seat. A seat's first mark takes its own image; if that is already
// visible, the mark goes to a second image. With dealer and small blind both on seat 2, the dealer
// gets the first image and the small blind the second. Visibility is the only record of use, so a
// mark left from an earlier hand counts as taken until resetUI hides it.
void DZGameScene::setFlagImage(int seat, int kind) {
    if (!SeatMap::isSeat(seat)) return;  // -1: no dealer or blind
    const int view = viewOf(seat);
    if (!SeatMap::isSeat(view)) return;
    engine::ui::ImageView* image = getFlag(kTagFlag + view);
    if (image && image->isVisible()) {
        // Three marks can double up on one seat at most, so views 2 to 4 can share a single second
        // image.
        image = getFlag(view == 0 ? kTagSecondFlag0 : view == 1 ? kTagSecondFlag1 : kTagSecondFlagOther);
    }
    if (!image) return;
    image->setVisible(true);
    if (kind >= 0 && size_t(kind) < kMarkFrames.size()) {
        image->loadTexture(kMarkFrames[size_t(kind)], engine::ui::Widget::TextureResType::PLIST);
    }
}

void DZGameScene::playBetResultEffect(int result) {
    if (result < 0 || result >= DZ_BetResult_Count) return;
    playEffect(kBetResultSounds[size_t(result)]);
}

void DZGameScene::hideButton() {
    if (bar_) bar_->requestVisible(false);
    if (chips_) chips_->requestVisible(false);
}

// Takes a server seat, unlike the setters above, which take a view. `first` picks hole card 0,
// otherwise card 1.
void DZGameScene::setPlayerCardWithDelayTime(int seat, bool first, int card, float delay) {
    if (DZUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setPlayerCardWithDelayTime(first ? 0 : 1, card, delay);
}

// --- the delegate's reports -------------------------------------------------------------------

void DZGameScene::onLogin() {
    // Has to precede showWaitingAction, because resetUI also stops the waiting animation. The
    // animation then runs until a snapshot reaches onEnterRoom.
    resetUI();
    showWaitingAction();
    const DZRoomInfo r = room();
    setRootMoney(r.getGold());
    setCollectChip(0);
    setRoomInfo(r.getRoomName(), r.getCommision());
    // The session part of the delegate asks for the marquee after this report.
}

void DZGameScene::onEnterRoom() {
    // The session part of the delegate runs the heartbeat every 6 s from here.
    stopWaitingAction();
    const DZRoomInfo r = room();
    // All three have to be seats: a single -1 leaves the snapshot without any mark.
    // onChangeScenePreflop has no such test, so there a -1 drops only its own mark. In both, the
    // dealer goes first and so keeps the seat's main image when a blind shares it.
    if (r.getSmaller() >= 0 && r.getBigger() >= 0 && r.getBanker() >= 0) {
        setFlagImage(r.getBanker(), kMarkDealer);
        setFlagImage(r.getSmaller(), kMarkSmallBlind);
        setFlagImage(r.getBigger(), kMarkBigBlind);
    }
    setCollectChip(r.getTotalChip());
    if (board_) {
        for (int slot = 0; slot < DZRoomInfo::kBoardCards; ++slot) {
            // Only slots the record flags as shown are drawn, so a snapshot taken after three
            // board cards leaves slots 3 and 4 alone.
            if (r.getPubCardIsShow(slot)) board_->showGongpai(slot, r.getPubCard(slot));
        }
    }
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < playerCount(); ++seat) {
        const DZPlayerInfo p = player(seat);
        const int view = seats.toView(seat);
        setPlayerCardState(view, p.getCardState());
        setNickName(view, p.getNickName());
        setPlayerOutChip(view, p.getTotalOutChip());
        setPlayerAddress(view, p.getStrAddress());
    }
    const DZPlayerInfo own = player(r.getSeatid());
    // Someone who returns after folding gets the button at once, since the fold report that would
    // have started its delay is not repeated.
    if (own.getCardState() == DZ_CardState_Folded) showContinueButton();
    setRootMoney(own.getGold());
}

void DZGameScene::onChangeScenePreflop() {
    playEffect(kSoundStart);
    outCardBySeatid();
    const DZRoomInfo r = room();
    setFlagImage(r.getBanker(), kMarkDealer);
    setFlagImage(r.getSmaller(), kMarkSmallBlind);
    setFlagImage(r.getBigger(), kMarkBigBlind);
    setCollectChip(r.getTotalChip());
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < playerCount(); ++seat) {
        const DZPlayerInfo p = player(seat);
        const int view = seats.toView(seat);
        if (seat == r.getSeatid()) setRootMoney(p.getGold());
        setPlayerCardState(view, p.getCardState());
        setPlayerOutChip(view, p.getTotalOutChip());
    }
}

void DZGameScene::onCollectChipChange() { setCollectChip(room().getTotalChip()); }

// Deals two rounds of cards starting at the dealer's seat. With n = 3 and dealer 1, k runs 0 to 5
// over seats 1, 2, 0, 1, 2, 0, and k / n gives hole card 0 for the first three and 1 for the rest.
// All end points are collected first; the second loop then starts the flights by index.
void DZGameScene::outCardBySeatid() {
    DZUIOutCardLayer* deal = getOutCardLayer();
    if (!deal) return;
    // Each deal starts from an empty list: the end points of card k are those of this deal.
    deal->reset();
    // The state of seat 0 alone decides for the whole table whether cards are dealt.
    if (player(0).getPlayerState() != DZ_PlayerState_Dealt) return;
    const DZRoomInfo r = room();
    const int n = playerCount();
    const int banker = r.getBanker();
    if (n == 0) return;
    // Without this test a dealer of -1 would give (0 - 1) % n = -1 for the first card, as C++
    // keeps the sign of the remainder, and so a seat that does not exist.
    if (!SeatMap::isSeat(banker)) {
        engine::log("texas table: a deal without a dealer seat (%d); nothing is dealt", banker);
        return;
    }
    const SeatMap seats(r.getSeatid());
    for (int k = 0; k < 2 * n; ++k) {
        const int seat = (k + banker) % n;
        DZUIPlayerNode* panel = getPlayerNode(seats.toView(seat));
        engine::Sprite* card = panel ? panel->getSpriteCard(k / n) : nullptr;
        // A missing card still takes its place in the list, so that the indexes stay in step.
        engine::Vec2 end = card ? card->convertToWorldSpace(engine::Vec2(0, 0)) : deal->getStartPoint();
        deal->addEndpoint(end);
    }
    for (int pass = 0; pass < DZPlayerInfo::kHoleCards; ++pass) {
        for (int i = 0; i < n; ++i) {
            // The second round starts when the first has used its n steps. With n = 3 the cards
            // leave at 0, 1, 2 and then 3, 4, 5 times kDealStep.
            const float delay = float(i) * kDealStep + (float(n) * kDealStep) * float(pass);
            // i + pass * n is the k under which the first loop stored this end point, so both
            // loops have to keep the same order.
            deal->executeAction(deal->getEndPoint(i + pass * n), delay);
            const int seat = (i + banker) % n;
            setPlayerCardWithDelayTime(seat, pass == 0, player(seat).getHandCard(pass), delay + kDealShowAfter);
        }
    }
}

// Street 0 turns up slots 0 to 2, street 1 slot 3 and street 2 slot 4; any other value draws
// nothing. The codes come from the room record, so they have to be stored there before this call.
void DZGameScene::onPubCardUpdate(int street) {
    if (!board_) return;
    const DZRoomInfo r = room();
    int first = 0, last = -1;
    switch (street) {
        case 0: first = 0, last = 2; break;
        case 1: first = last = 3; break;
        case 2: first = last = 4; break;
        default: return;
    }
    for (int slot = first; slot <= last; ++slot) board_->showGongpaiAction(slot, r.getPubCard(slot));
}

// Starts the timer on the panel of whichever seat is to act, then prepares the bar only if that
// seat is the own one.
void DZGameScene::onBetChoice() {
    const DZRoomInfo r = room();
    const int seat = r.getBetSeatID();
    if (DZUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->startTimer(r.getBetime());
    if (!isOwn(seat)) {
        // Another seat's turn: whatever the own bar still shows sends nothing.
        if (bar_) bar_->endTurn();
        return;
    }
    if (!bar_) return;
    bar_->setGroupState(r.getBetFollow() == 0 ? DZButtonNode::kGroupCheck : DZButtonNode::kGroupCall);
    // Tested after the check or call choice so that it overrides it: with 20 to follow and 20 in
    // hand the bar goes from call to all-in. Otherwise the chip node is given the amount to follow
    // plus the bottom price, for example 20 + 10 = 30.
    if (r.getHandChip() == r.getBetFollow()) {
        bar_->setGroupState(DZButtonNode::kGroupAllIn);
    } else if (chips_) {
        chips_->updateText(r.getBetFollow() + r.getBetBottomPrice());
    }
    bar_->openTurn();
    bar_->requestVisible(true);
}

void DZGameScene::onBetResult() {
    const DZRoomInfo r = room();
    const int seat = r.getRBetSeatID();
    const int result = r.getBetResult();
    const int view = viewOf(seat);
    DZUIPlayerNode* panel = getPlayerNode(view);
    if (panel) {
        panel->closeProgress();
        panel->setCardState(result);
    }
    // A fold puts nothing in, so the label keeps the stake the seat had already reached.
    if (result != DZ_BetResult_Fold) setPlayerOutChip(view, r.getRTotalBet());
    setCollectChip(r.getTotalChip());
    // Chips fly only when this action itself put money in, so a check moves none. The sound played
    // here comes on top of the action's own sound at the end.
    if (r.getRTurnBet() > 0) {
        playEffect(kSoundChip);
        engine::Node* label = getStakeLabel(view);
        if (panel && label) panel->chipAction(label->getPosition());
    }
    if (isOwn(seat)) {
        // The button waits kContinueAfterFold after a fold, whereas a settlement or a snapshot of
        // a folded hand shows it at once.
        if (result == DZ_BetResult_Fold) showContinueButtonAfter(kContinueAfterFold);
        setRootMoney(player(seat).getGold());
        hideButton();
    }
    if (result == DZ_BetResult_Fold && panel) {
        engine::Vec2 centre = windowCentre();
        panel->playQipaiAction(centre);
    }
    playBetResultEffect(result);
}

void DZGameScene::onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) {
    // The session part of the delegate stops the heartbeat after this report.
    if (DZUIResultLayer* result = getResultLayer()) {
        const int banker = room().getBanker();
        std::vector<bool> bankers;
        // Built in the order of `seats`, because entry i of every list describes the same player.
        // With seats {3, 0} and dealer 0 this gives {false, true}; a dealer of -1 marks nobody.
        for (int seat : seats) bankers.push_back(seat == banker);
        result->setVecID(ids);
        result->setVecIncome(amounts, seats);
        result->setVecZhuang(bankers);
        result->addTouchEvent();
        // resetUI left the layer hidden, so it is shown here, after the lists are filled and
        // before its opening action starts.
        result->setVisible(true);
        result->showResultActionBegin();
    }
    // From this list's own entry alone: nothing for an own amount of 0 or no own entry.
    DZGameDelegate* delegate = getDZDelegate();
    const int own = delegate ? delegate->getOwnResult() : 0;
    if (own > 0) playEffect(kSoundWin);
    if (own < 0) playEffect(kSoundFail);
    showContinueButton();
}

void DZGameScene::onPlayerDisConnect(int seat) {
    // The panel takes connection changes through the same setCardState as betting actions, but no
    // action sound goes with them.
    if (DZUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(DZ_BetResult_Disconnected);
}

void DZGameScene::onPlayerConnect(int seat) {
    if (DZUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(DZ_BetResult_Reconnected);
}

// Show-down: lights the board cards that count, names the best hand type, and turns up the hole
// cards of every seat that has not folded.
void DZGameScene::onBeforeGameOver() {
    const DZRoomInfo r = room();
    if (board_) {
        // Every slot is passed its flag, so cards outside the best hand are explicitly given
        // false.
        for (int slot = 0; slot < DZRoomInfo::kBoardCards; ++slot) board_->showCardLight(slot, r.getPubCardIsSelected(slot));
        board_->showCardType(r.getMaxPaixing());
    }
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < playerCount(); ++seat) {
        const DZPlayerInfo p = player(seat);
        DZUIPlayerNode* panel = getPlayerNode(seats.toView(seat));
        if (!panel) continue;
        const bool folded = p.getCardState() == DZ_CardState_Folded;
        if (!folded) {
            for (int card = 0; card < DZPlayerInfo::kHoleCards; ++card) {
                panel->setPlayerCard(card, p.getHandCard(card));
                panel->showCardLight(card, p.getCardIsSelected(card));
            }
        }
        // Winnings are handled apart from the cards: a folded seat with winnings above 0 gets no
        // winner sign, but if it is the own seat its money is still refreshed.
        if (p.getGetCaijin() > 0) {
            if (!folded) panel->showSpriteYing();
            if (seat == r.getSeatid()) setRootMoney(p.getGold());
        }
    }
}

// One seat takes the pot without a show-down, so only the winner sign appears and no hole cards
// are turned up. The money changes only for the own seat and only with winnings above 0.
void DZGameScene::onBeforeGameOver2(int seat) {
    if (DZUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->showSpriteYing();
    const DZPlayerInfo p = player(seat);
    if (isOwn(seat) && p.getGetCaijin() > 0) setRootMoney(p.getGold());
}

void DZGameScene::onBackCaijin(int seat) {
    // The money line belongs to the own player, so a bonus to another seat changes nothing on
    // screen.
    if (isOwn(seat)) setRootMoney(player(seat).getGold());
}

// Puts the hole cards of a running hand on the table directly, without the flights and delays of
// outCardBySeatid. Folded seats get their panel shown but their cards are left as they are.
void DZGameScene::onConnectBack() {
    const DZRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < playerCount(); ++seat) {
        const DZPlayerInfo p = player(seat);
        DZUIPlayerNode* panel = getPlayerNode(seats.toView(seat));
        if (!panel) continue;
        panel->setVisible(true);
        if (p.getCardState() == DZ_CardState_Folded) continue;
        for (int card = 0; card < DZPlayerInfo::kHoleCards; ++card) panel->setPlayerCard(card, p.getHandCard(card));
    }
}
