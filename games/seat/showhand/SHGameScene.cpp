/*
 * Draws the show hand table and carries out what the delegate reports. The nodes are built once
 * and brought back to an empty table at each login; after that each report takes the current room
 * and seat records from the delegate, translates server seats into places on the screen and
 * updates panels, hands, chips and buttons. Dealt cards are queued hidden in the deal layer and
 * start moving together with one executeAction. The own hole card is drawn face down, as card 0,
 * and its real code is given to the hand separately, so that the player can peek at it until a
 * fold or the end of the round.
 */
#include "games/seat/showhand/SHGameScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/showhand/SHHandCardNode.h"
#include "games/seat/showhand/SHOperatorNode.h"
#include "games/seat/showhand/SHTableRules.h"

namespace {

constexpr const char* kSoundClick = "Sound/dz_sh/dz_effect_btn_click.mp3";
constexpr const char* kSoundStart = "Sound/dz_sh/dz_effect_game_start.mp3";
constexpr const char* kSoundChip = "Sound/dz_sh/dz_effect_chip.mp3";
constexpr const char* kSoundChange = "Sound/dz_sh/dz_effect_change.mp3";
constexpr const char* kSoundWin = "Sound/dz_sh/dz_effect_win.mp3";
constexpr const char* kSoundFail = "Sound/dz_sh/dz_effect_fail.mp3";

// The sound of each action result, by SH_BetResult 0 to 6.
constexpr std::array<const char*, ShowHandGame::kReceivedBetResults> kBetResultSounds = {
    "Sound/dz_sh/dz_effect_giveup.mp3",  "Sound/dz_sh/dz_effect_pass_btn.mp3", "Sound/dz_sh/dz_effect_genzhu.mp3",
    "Sound/dz_sh/dz_effect_chipin.mp3",  "Sound/dz_sh/dz_effect_add_btn.mp3",  "Sound/dz_sh/dz_effect_sh_btn.mp3",
    "Sound/dz_sh/dz_effect_opencard.mp3",
};

}  // namespace

// Entry k belongs to hand type k, and setMaxPaiXing indexes the table directly, so the order of
// the list carries its meaning.
const std::array<std::string, SH_CardType_Count> SHResultTypePicTable = {
    "Public/gy_ResultType_0.png", "Public/gy_ResultType_1.png", "Public/gy_ResultType_2.png",
    "Public/gy_ResultType_3.png", "Public/gy_ResultType_4.png", "Public/gy_ResultType_5.png",
    "Public/gy_ResultType_6.png", "Public/gy_ResultType_7.png", "Public/gy_ResultType_8.png",
    "Public/gy_ResultType_9.png",
};

// The values are matched to the members of SeatTableConfig by position, so none may be moved or
// left out in between.
const SeatTableConfig SHTable::kConfig = {
    "show hand table",
    "SHGameScene.csb",
    "Action/public/ts_fenzuzhong.csb",
    60,
    "%.02f",
    SHGameScene::kTagBetLabel,
    SHGameScene::kTagBetBed,
    SeatContinueButton::InLayout,
    1,
    kSoundClick,
    "Text_chipmiss",
    "%g",
};

const engine::Vec2 SHGameScene::kBarPlace{460, -140};
const engine::Vec2 SHGameScene::kPanelPlace{1330, 180};

engine::Scene* SHGameScene::createScene() { return createSceneFor<SHGameScene>(GAME_SHOWHAND); }

GameSessionDelegate* SHGameScene::createDelegate() { return new SHGameDelegate(this); }

// --- layout -----------------------------------------------------------------------------------

void SHGameScene::initUI() {
    loadTable();
    engine::Node* root = getLayoutRoot();
    if ((maxType_ = root->getChildByName("Sprite_max_paixing"))) {
        maxType_->setScale(kMaxTypeScale);
    } else {
        engine::log("show hand table: no Sprite_max_paixing");
    }
    if ((peek_ = root->getChildByName<engine::ui::Button*>("Button_kanpai"))) {
        peek_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { ButtentouchEvent(sender, type); });
        // The peek button stays hidden until there is a card to look at: onChangeScenePreflop and
        // onConnectBack bring it up.
        peek_->setVisible(false);
    } else {
        engine::log("show hand table: no Button_kanpai");
    }

    // The loop counts places on the screen, not server seats. View 0 is the player's own place,
    // and only its hand is marked as such.
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        addSeatPanel(view);
        if (SHHandCardNode* hand = hands_[size_t(view)] = SHHandCardNode::create()) {
            hand->setPosition(placeOf(kTagHandPlace + view));
            getChipNode()->addChild(hand);
            if (view == 0) hand->setIsMe(true);
        }
    }

    addDealLayer();

    if ((bar_ = SHMainOperatorNode::create())) {
        bar_->setPosition(kBarPlace);
        bar_->setDelegaete(getGameDelegate());
        addChild(bar_);
    }
    if ((panel_ = SHChipOperatorNode::create())) {
        panel_->setPosition(kPanelPlace);
        panel_->setDelegaete(getGameDelegate());
        // The bar has to exist before the panel, because the panel shares the bar's turn.
        if (bar_) panel_->shareTurnWith(*bar_);
        addChild(panel_);
    }

    addWaitingAnimation();
    addContinueButton();
    addResultList(static_cast<ISHUISceneCallback*>(this));

    // The notice line at (270, 600) and the corner menu (z-order 1) whose return asks to leave.
    GameSessionScene::initUI();

    // This comes last because it touches the nodes created above.
    resetUI();
}

// Called at the end of initUI and again at each login. The null checks let it run when a node
// could not be created.
void SHGameScene::resetUI() {
    if (bar_) bar_->hideAtOnce();
    if (panel_) panel_->hideAtOnce();
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        resetSeat(view);
        if (SHHandCardNode* hand = hands_[size_t(view)]) hand->resetDefault();
    }
    show(maxType_, false);
    show(peek_, false);
    stopWaitingAction();
    if (SHUIResultLayer* result = getResultLayer()) {
        result->setVisible(false);
        result->resetUI();
    }
    hideContinueButton();
}

// --- small steps ------------------------------------------------------------------------------

SHHandCardNode* SHGameScene::getHandNode(int view) const {
    return SeatMap::isSeat(view) ? hands_[size_t(view)] : nullptr;
}

// The map is built anew from the own seat on every call, so a change of seat takes effect at once.
// Views worked out before the own seat is known do not hold afterwards.
int SHGameScene::viewOf(int seat) const { return shViewOfSeat(SeatMap(ownSeat()), seat); }

void SHGameScene::setKanpaiButVisiable(bool visible) { show(peek_, visible); }

void SHGameScene::setMaxPaiXing(int type) {
    // The cast gives null both for a missing node and for one that is not a sprite, and either way
    // the picture is left alone.
    auto* sprite = dynamic_cast<engine::Sprite*>(maxType_);
    if (!sprite) return;
    if (type < 0 || type >= SH_CardType_Count) {
        engine::log("show hand table: no picture for the hand type %d", type);
        return;
    }
    sprite->setSpriteFrame(SHResultTypePicTable[size_t(type)]);
}

void SHGameScene::setTextDizhu(float value) {
    if (getChipNode()) setText(getChipNode()->getChildByName("Text_dizhu"), formatted("%g", value));
}

void SHGameScene::setTextShangxian(float value) {
    if (getChipNode()) setText(getChipNode()->getChildByName("Text_shangxian"), formatted("%g", value));
}

void SHGameScene::setPlayerOutChip(int view, float street, float round) {
    // "%g" drops trailing zeros: 12.50 on this street and 40 in the round read "12.5 / 40".
    setText(getStakeLabel(view), formatted("%g / %g", street, round));
}

void SHGameScene::refreshBetLabel(int view, const SHPlayerInfo& p) { setPlayerOutChip(view, p.getOutChip(), p.getTotalOutChip()); }

void SHGameScene::setPlayerCardState(int view, int state) {
    // Only a seat outside the round loses its bet label; a folded one keeps it, since its chips
    // stay in the pot.
    showBetLabel(view, state != SH_CardState_NotInRound);
    if (SHUIPlayerNode* panel = getPlayerNode(view)) panel->setPlayerCardState(state);
}

void SHGameScene::playBetResultEffect(int result) {
    // Results beyond the table have no sound and are passed over in silence.
    if (result >= 0 && size_t(result) < kBetResultSounds.size()) playEffect(kBetResultSounds[size_t(result)]);
}

void SHGameScene::chipsToBetLabel(int view) {
    playEffect(kSoundChip);
    SHUIPlayerNode* panel = getPlayerNode(view);
    engine::Node* label = getStakeLabel(view);
    // The chips fly from the player's panel to the place of the bet label, so both nodes are
    // needed; the sound does not depend on them.
    if (panel && label) panel->chipAction(label->getPosition());
}

// Gives the card its picture, hides it and queues its sprite. The order of the calls is the order
// of the dealing, and nothing moves until the caller runs executeAction on the deal layer.
void SHGameScene::fapaiPrepare(int view, int index, int card) {
    SHHandCardNode* hand = getHandNode(view);
    if (!hand) return;
    hand->setCard(index, card);
    engine::Sprite* sprite = hand->getSpriteCard(index);
    if (!sprite) return;
    sprite->setVisible(false);
    if (SHUIOutCardLayer* deal = getOutCardLayer()) deal->addObject(sprite);
}

// Puts the cards up at once, without dealing. With ownHoleDown, cards 31, 17 and 23 are drawn as
// 0, 17 and 23, which leaves the first face down. The loop stops at CardNum or at the number of
// card sprites, whichever is smaller.
void SHGameScene::showWholeHand(int view, const SHPlayerInfo& p, bool ownHoleDown) {
    SHHandCardNode* hand = getHandNode(view);
    if (!hand) return;
    for (int i = 0; i < p.getCardNum() && i < SHHandCardNode::kCardCount; ++i) {
        hand->setCard(i, i == 0 && ownHoleDown ? 0 : p.getHandCard(i));
        hand->showCard(i, true);
    }
}

// Takes the button away and turns the hole card down. Callers that go on to show another picture
// of that card must do so after this call, or showDipai would cover it again.
void SHGameScene::endPeek() {
    setKanpaiButVisiable(false);
    if (SHHandCardNode* own = getHandNode(0)) {
        own->showDipai(false);
        own->enableTips(false);
    }
}

// --- the player's touches ---------------------------------------------------------------------

void SHGameScene::ButtentouchEvent(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    SHHandCardNode* own = getHandNode(0);
    // While the own hand plays an action its cards are not to be turned, so the touch is ignored.
    if (!own || own->getm_bIsPlayAction()) return;
    using Type = engine::ui::Widget::TouchEventType;
    if (type == Type::BEGAN) own->showDipai(true);
    // CANCELED counts as a release as well, so that a finger sliding off the button also turns the
    // card down.
    if (type == Type::ENDED || type == Type::CANCELED) own->showDipai(false);
}

// The answer given for a player whose time has run out: the hole card is kept. onChangeCard calls
// it from its timer, or directly when no time is left.
void SHGameScene::onChangeCardCallBack() {
    if (SHGameDelegate* delegate = getGameDelegate()) delegate->sendChangeCard(false);
    if (bar_) {
        bar_->setGroupState(SH_GroupState_None);
        bar_->endTurn();
    }
}

// --- the delegate's reports -------------------------------------------------------------------

void SHGameScene::onLogin() {
    resetUI();
    // This has to follow resetUI, which stops the waiting animation.
    showWaitingAction();
    const SHRoomInfo r = room();
    if (SHUIPlayerNode* own = getPlayerNode(0)) own->setNickName(r.getNickName());
    setRootMoney(r.getGold());
    setCollectChip(0);
    setTextDizhu(r.getBetBottomPrice());
    setTextShangxian(r.getTopBet());
    setRoomInfo(r.getRoomName(), r.getCommision());
    // The session part of the delegate asks for the marquee after this report.
}

void SHGameScene::onEnterRoom() {
    // The session part of the delegate has sent one heartbeat and runs it every 6 s from here.
    stopWaitingAction();
    const SHRoomInfo r = room();
    setCollectChip(r.getTotalChip());
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < SeatMap::kSeatCount; ++seat) {
        const SHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        if (SHUIPlayerNode* panel = getPlayerNode(view)) {
            setPlayerCardState(view, p.getCardState());
            panel->setNickName(p.getNickName());
            panel->setPlayerAddress(p.getStrAddress());
            refreshBetLabel(view, p);
        }
        // Here the loop number stands for a view, not a seat: hand 2 is given the server seat that
        // sits at view 2.
        if (SHHandCardNode* hand = hands_[size_t(seat)]) hand->setSeatid(seats.toSeat(seat));
    }
    const SHPlayerInfo own = player(r.getSeatid());
    // A player who comes back to a round already folded gets the button at once, without the delay
    // that onBetResult uses after a fold.
    if (own.getCardState() == SH_CardState_Out) showContinueButton();
    setRootMoney(own.getGold());
    playEffect(kSoundStart);
}

void SHGameScene::onChangeScenePreflop() {
    const SHRoomInfo r = room();
    setCollectChip(r.getTotalChip());
    const int n = playerCount();
    // The dealing starts at a random place, and both passes below use this one order, so each seat
    // gets its second card in the same turn as its first.
    const std::vector<int> order = shFirstDealOrder(n, engine::random(0, n));
    std::array<SHPlayerInfo, SeatMap::kSeatCount> players;
    for (int seat : order) players[size_t(seat)] = player(seat);
    for (int seat : order) {
        const int view = viewOf(seat);
        chipsToBetLabel(view);
        // The first pass queues every hole card as 0, the own one included. With the order 2, 3,
        // 0, 1 the queue holds four hole cards in that order and then, from the second pass, the
        // four open cards in the same order.
        fapaiPrepare(view, 0, 0);
        setPlayerCardState(view, players[size_t(seat)].getCardState());
        refreshBetLabel(view, players[size_t(seat)]);
    }
    for (int seat : order) fapaiPrepare(viewOf(seat), 1, players[size_t(seat)].getHandCard(1));
    const SHPlayerInfo own = player(r.getSeatid());
    setRootMoney(own.getGold());
    if (SHHandCardNode* hand = getHandNode(0)) {
        // The real code goes in here for the peek; the card on the table remains face down.
        hand->setHoleCard(own.getHandCard(0));
        hand->enableTips(true);
    }
    // Both passes must be queued before the layer is started.
    if (SHUIOutCardLayer* deal = getOutCardLayer()) deal->executeAction();
    setKanpaiButVisiable(true);
}

void SHGameScene::onCollectChipChange() { setCollectChip(room().getTotalChip()); }

void SHGameScene::onPubCardUpdate() {
    const SHRoomInfo r = room();
    for (int seat : shStreetDealOrder(playerCount(), r.getFapaiPos())) {
        const SHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        // The label is refreshed for folded seats too, because onNextCard has set every seat's
        // street stake back to 0.
        refreshBetLabel(view, p);
        // Only the newest card is dealt: a CardNum of 3 gives index 2. A CardNum of 0 gives -1 and
        // deals nothing.
        const int last = p.getCardNum() - 1;
        if (p.getCardState() != SH_CardState_Out && last >= 0) fapaiPrepare(view, last, p.getHandCard(last));
    }
    if (SHUIOutCardLayer* deal = getOutCardLayer()) deal->executeAction();
}

void SHGameScene::onBetChoice() {
    const SHRoomInfo r = room();
    const int seat = r.getBetSeatID();
    // The clock runs at the acting seat's panel, whoever that is; the bar below concerns the own
    // turn only.
    if (SHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->startTimer(r.getBetime(), true);
    if (!bar_) return;
    // Another player's turn closes the own one, so that buttons from an earlier prompt do not stay
    // in use.
    if (seat != r.getSeatid()) {
        bar_->endTurn();
        return;
    }
    const SHTurnOffer offer = shOwnTurnOffer(r, player(seat).getCardNum());
    // The panel gets the amounts and the bar its button group before the turn opens, so the player
    // never sees those of the last turn.
    if (panel_) panel_->updateText(offer.amount);
    bar_->setGroupState(offer.groupState);
    bar_->openTurn();
    bar_->requestVisible(true);
}

void SHGameScene::onBetResult() {
    const SHRoomInfo r = room();
    const int seat = r.getRBetSeatID();
    const int result = r.getBetResult();
    const int view = viewOf(seat);
    const SHPlayerInfo p = player(seat);
    const bool own = seat == r.getSeatid();
    if (SHUIPlayerNode* panel = getPlayerNode(view)) {
        panel->closeProgress();
        panel->setCardState(result);
    }
    // The own fold ends the peek first, so that the folded picture is the last the hole card takes.
    if (own && result == SH_BetResult_Fold) endPeek();
    setCollectChip(r.getTotalChip());
    if (result != SH_BetResult_Fold) {
        // A fold puts no chips in, so instead of a new stake the hand gets its folded picture over
        // CardNum cards.
        refreshBetLabel(view, p);
    } else if (SHHandCardNode* hand = getHandNode(view)) {
        hand->showQipai(p.getCardNum());
    }
    // A check or a fold has an amount of 0 and throws no chips.
    if (r.getRTurnBet() > 0) chipsToBetLabel(view);
    if (own) {
        if (bar_) bar_->requestVisible(false);
        // After an own fold the player may leave for another round, but the button waits for
        // kContinueAfterFold.
        if (result == SH_BetResult_Fold) showContinueButtonAfter(kContinueAfterFold);
        setRootMoney(p.getGold());
    }
    playBetResultEffect(result);
}

void SHGameScene::onChangeCard(float seconds) {
    const SHRoomInfo r = room();
    // A folded player gets neither clock nor buttons. The timed answer below is set up in either
    // case.
    if (player(r.getSeatid()).getCardState() != SH_CardState_Out) {
        if (SHUIPlayerNode* panel = getPlayerNode(0)) panel->startTimer(seconds, false);
        if (bar_) {
            bar_->setGroupState(SH_GroupState_Exchange);
            bar_->openTurn();
            bar_->requestVisible(true);
        }
    }
    // A second offer replaces the timer of the first; without this, two answers would be sent.
    stopActionByTag(kExchangeKeepActionTag);
    const float delay = shExchangeKeepDelay(seconds);
    // With no time left the answer goes out at once instead of through an action.
    if (delay <= 0) {
        onChangeCardCallBack();
        return;
    }
    auto* keep = engine::Sequence::create(engine::DelayTime::create(delay),
                                          engine::CallFunc::create([this] { onChangeCardCallBack(); }));
    // The tag is what lets the next offer find and stop this action.
    keep->setTag(kExchangeKeepActionTag);
    runAction(keep);
}

void SHGameScene::onChangeCardResult(int seat, int result) {
    const SHRoomInfo r = room();
    const int view = viewOf(seat);
    const bool own = seat == r.getSeatid();
    // The own clock and buttons close whether the card was exchanged or kept.
    if (own) {
        if (bar_) bar_->requestVisible(false);
        if (SHUIPlayerNode* panel = getPlayerNode(0)) panel->closeProgress();
    }
    // 0 means that nothing was exchanged, so the cards on the table remain.
    if (result == 0) return;
    SHHandCardNode* hand = getHandNode(view);
    if (!hand) return;
    const SHPlayerInfo p = player(seat);
    // The own hole card is again drawn as 0, and its new code follows through setHoleCard. The
    // pictures are set before changeCard plays, so that the movement ends on the new hand.
    for (int i = 0; i < p.getCardNum(); ++i) hand->setCard(i, own && i == 0 ? 0 : p.getHandCard(i));
    if (own) hand->setHoleCard(p.getHandCard(0));
    playEffect(kSoundChange);
    hand->changeCard(p.getCardNum() - 1);
}

void SHGameScene::onUpdatePlayersCard() {
    for (int seat = 0; seat < playerCount(); ++seat) {
        const SHPlayerInfo p = player(seat);
        SHHandCardNode* hand = getHandNode(viewOf(seat));
        // Folded seats are skipped, which keeps their folded picture.
        if (!hand || p.getCardState() == SH_CardState_Out) continue;
        // The hole card at index 0 is not touched. An open card whose code is 0 is hidden.
        for (int i = 1; i < p.getCardNum(); ++i) {
            hand->setCard(i, p.getHandCard(i));
            hand->showCard(i, p.getHandCard(i) != 0);
        }
    }
}

void SHGameScene::onUpdateMyCard() {
    const SHPlayerInfo own = player(ownSeat());
    SHHandCardNode* hand = getHandNode(0);
    if (!hand || own.getCardState() == SH_CardState_Out) return;
    // Only pictures are set here, not visibility, so a card still waiting in the deal layer is not
    // uncovered early.
    for (int i = 1; i < own.getCardNum(); ++i) hand->setCard(i, own.getHandCard(i));
    hand->setHoleCard(own.getHandCard(0));
}

void SHGameScene::onBeforeGameOver() {
    const SHRoomInfo r = room();
    // The peek ends first: showWholeHand turns the own hole card up, and a later showDipai(false)
    // would turn it down again.
    endPeek();
    setMaxPaiXing(r.getMaxPaixing());
    show(maxType_, true);
    for (int seat = 0; seat < playerCount(); ++seat) {
        const SHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        const bool out = p.getCardState() == SH_CardState_Out;
        if (!out) showWholeHand(view, p, false);
        // A bonus above 0 marks a hand that gets a frame, unless it has folded. The own money is
        // refreshed even then.
        if (p.getGetCaijin() > 0) {
            if (!out) {
                if (SHHandCardNode* hand = getHandNode(view)) hand->showFrame(p.getCardNum());
            }
            if (seat == r.getSeatid()) setRootMoney(p.getGold());
        }
    }
    hideContinueButton();
}

void SHGameScene::onBeforeGameOver2(int seat) {
    const SHRoomInfo r = room();
    endPeek();
    const SHPlayerInfo p = player(seat);
    const int view = viewOf(seat);
    // Only the winner's hand is turned up here, although the delegate has stored those of the
    // other seats too. The picture of the hand type stays hidden.
    if (p.getCardState() != SH_CardState_Out) showWholeHand(view, p, false);
    if (SHHandCardNode* hand = getHandNode(view)) hand->showFrame(p.getCardNum());
    if (seat == r.getSeatid() && p.getGetCaijin() > 0) setRootMoney(p.getGold());
    hideContinueButton();
}

void SHGameScene::onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) {
    // The session part of the delegate stops the heartbeat after this report. The sound is the own
    // entry's of this settlement: none when it is missing or 0.
    const int own = ownSeat();
    // The search ends at the own entry: with seats 2, 0, 3, the own seat 2 and amounts 40, -15,
    // -25 the winning sound plays.
    for (size_t k = 0; k < seats.size() && k < amounts.size(); ++k) {
        if (seats[k] != own) continue;
        if (amounts[k] > 0) playEffect(kSoundWin);
        if (amounts[k] < 0) playEffect(kSoundFail);
        break;
    }
    if (SHUIResultLayer* result = getResultLayer()) {
        // The ids and incomes go in before the layer is shown, because its opening action presents
        // them.
        result->setVecID(ids);
        result->setVecIncome(amounts);
        result->addTouchEvent();
        result->setVisible(true);
        result->showResultActionBegin();
    }
    hideContinueButton();
}

void SHGameScene::onPlayerDisConnect(int seat) {
    // Losing the connection uses the same state display on the panel as an action result, with a
    // value of its own.
    if (SHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(SH_BetResult_Disconnected);
}

void SHGameScene::onPlayerConnect(int seat) {
    if (SHUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setCardState(SH_BetResult_Reconnected);
}

void SHGameScene::onBackCaijin(int seat) {
    // Another player's bonus changes nothing on the screen, as only the own money is displayed at
    // the root.
    if (seat == ownSeat()) setRootMoney(player(seat).getGold());
}

void SHGameScene::onConnectBack() {
    const int own = ownSeat();
    for (int seat = 0; seat < playerCount(); ++seat) {
        const SHPlayerInfo p = player(seat);
        const int view = viewOf(seat);
        setPlayerCardState(view, p.getCardState());
        // After a return the cards are put up as they stand instead of being dealt again, and only
        // the own hole card is forced face down.
        showWholeHand(view, p, seat == own);
    }
    const SHPlayerInfo me = player(own);
    if (SHHandCardNode* hand = getHandNode(0)) {
        // Card 0 has just been drawn, so the peek needs the real code from the record.
        hand->setHoleCard(me.getHandCard(0));
        hand->enableTips(true);
    }
    // A player who has folded gets no peek button.
    setKanpaiButVisiable(me.getCardState() != SH_CardState_Out);
}
