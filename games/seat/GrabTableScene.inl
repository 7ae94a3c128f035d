// The grab table's scene (GrabTableScene.h); included and instantiated by each game's scene.
#pragma once

#include <array>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "games/seat/GrabTableScene.h"
#include "games/seat/SeatDealOrder.h"
#include "games/cards/SeatHandNode.h"
#include "games/seat/SeatMap.h"

namespace grabtable {
// Tips of the grab tables' seat panels.
constexpr int kTipGrab = 0;
constexpr int kTipNoGrab = 1;
constexpr int kTipDisconnected = 2;
constexpr int kTipBack = 3;
// The card state of a seat in the round (NN_CardState_InRound, YE_CardState_InRound).
constexpr int kCardStateInRound = 1;
}  // namespace grabtable

// --- layout -----------------------------------------------------------------------------------

template <class Table>
void GrabTableSceneOf<Table>::initUI() {
    this->loadTable();
    banker_ = engine::Sprite::createWithSpriteFrameName(files().bankerFrame);
    if (banker_) {
        this->addChild(banker_);
    } else {
        engine::log("%s: no banker marker (%s)", name(), files().bankerFrame);
    }
    statusSprite_ = this->getLayoutRoot()->getChildByName("Sprite_Status");

    const GrabTablePlaces places = [this](int tag) { return this->placeOf(tag); };
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        this->addSeatPanel(view);
        hands_.add(view, this->getChipNode(), places);
    }

    this->addDealLayer();

    this->addWaitingAnimation();
    showTip_ = this->addLoopedAnimation(files().showTip, files().tipLastFrame);
    stakeTip_ = this->addLoopedAnimation(files().stakeTip, files().tipLastFrame);

    showButton_ = this->getLayoutRoot()->template getChildByName<engine::ui::Button*>("Button_bainiu");
    listen(showButton_);

    this->addResultList(static_cast<typename Table::SceneCallback*>(this));

    // The notice line at (270, 600) and the corner menu (z-order 1) whose return asks to leave.
    GameSessionScene::initUI();

    if ((stakePanel_ = addPanel(files().stakePanel, "Node_operate2"))) {
        for (int i = 0; i < RoomInfo::kStakeCount; ++i) listen(stakePanel_->getChildByTag(kTagFirstStake + i));
    }
    if ((grabPanel_ = addPanel(files().grabPanel, "Node_operate"))) {
        listen(grabPanel_->getChildByName("Button_qz"));
        listen(grabPanel_->getChildByName("Button_bqz"));
    }

    resetUI();
}

template <class Table>
engine::Node* GrabTableSceneOf<Table>::addPanel(const char* file, const char* place) {
    engine::Node* panel = engine::LayoutLoader::createNode(file);
    if (!panel) return nullptr;  // logged by the loader
    this->addChild(panel);
    if (engine::Node* at = this->getLayoutRoot()->getChildByName(place)) {
        panel->setPosition(at->getPosition());
    } else {
        engine::log("%s: no %s for %s", name(), place, file);
    }
    return panel;
}

template <class Table>
void GrabTableSceneOf<Table>::listen(engine::Node* node) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) {
        engine::log("%s: a button of the table is missing", name());
        return;
    }
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { btnCallback(sender, type); });
}

template <class Table>
void GrabTableSceneOf<Table>::resetUI() {
    stopShowDelay();
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        this->resetSeat(view);
        hands_.reset(view);
    }
    this->show(banker_, false);
    this->stopWaitingAction();
    if (ResultLayer* result = this->getResultLayer()) {
        result->setVisible(false);
        result->showResultActionEnd();
    }
    this->show(showButton_, false);
    this->show(stakePanel_, false);
    this->show(grabPanel_, false);
    this->show(statusSprite_, false);
    setGameStatusTips(kTipNone);
}

// --- small steps ------------------------------------------------------------------------------

template <class Table>
void GrabTableSceneOf<Table>::DeleteCallBack(engine::Node* node) {
    if (node) node->removeFromParent();
}

template <class Table>
void GrabTableSceneOf<Table>::showCallBack(engine::Node* node) {
    this->show(node, true);
}

template <class Table>
void GrabTableSceneOf<Table>::setPlayerOutChip(int view, float chips) {
    this->setText(this->getStakeLabel(view), this->formatted("%g", chips));
}

template <class Table>
void GrabTableSceneOf<Table>::setPlayerCardState(int view, bool inPlay) {
    this->showBetLabel(view, inPlay);
    if (inPlay) this->show(this->getPlayerNode(view), true);
}

template <class Table>
void GrabTableSceneOf<Table>::setZhuangSeat(int view, bool banker) {
    if (!SeatMap::isSeat(view)) return;
    engine::Node* bed = this->getStakeBed(view);
    this->show(this->getStakeLabel(view), false);
    this->show(bed, false);
    if (!banker_) return;
    banker_->setVisible(banker);
    if (bed) banker_->setPosition(this->convertToNodeSpace(bed->getParent()->convertToWorldSpace(bed->getPosition())));
}

template <class Table>
void GrabTableSceneOf<Table>::setChipOperateText() {
    if (!stakePanel_) return;
    const RoomInfo r = this->room();
    for (int i = 0; i < RoomInfo::kStakeCount; ++i) {
        const std::string label = "AtlasLabel_" + std::to_string(i + 1);
        if (auto* atlas = stakePanel_->template getChildByName<engine::ui::TextAtlas*>(label)) {
            atlas->setString(this->formatted("%g", r.getChipsValue(i)));
        }
    }
}

template <class Table>
void GrabTableSceneOf<Table>::setGameStatusTips(int state) {
    this->show(stakeTip_.node, state == kTipStake);
    this->show(showTip_.node, state == kTipShow);
}

template <class Table>
void GrabTableSceneOf<Table>::playCardTypeEffect(int type) {
    if (type < 0 || type >= files().handTypeCount) return;
    if (const char* voice = files().handTypeSounds[type]) this->playEffect(voice);
}

template <class Table>
void GrabTableSceneOf<Table>::fapaiPrepare(int view, int k, int card) {
    if (!SeatMap::isSeat(view)) return;
    SeatHandNode* hand = hands_.dealt(view);
    if (!hand) return;
    hand->setCard(k, card);
    engine::Sprite* sprite = hand->getSpriteCard(k);
    if (sprite && this->getOutCardLayer()) this->getOutCardLayer()->addObject(sprite);
}

template <class Table>
void GrabTableSceneOf<Table>::stopShowDelay() {
    if (showButton_) showButton_->stopAllActions();
    this->stopAllActionsByTag(kShowTipActionTag);
}

template <class Table>
void GrabTableSceneOf<Table>::showHand(int view, const PlayerInfo& p) {
    if (!SeatMap::isSeat(view)) return;
    hands_.showType(view, p.getPlayerCardType());
    hands_.showCards(view, p);
}

// --- buttons ----------------------------------------------------------------------------------

template <class Table>
void GrabTableSceneOf<Table>::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    this->playEffect(this->getTableConfig().clickSound);
    auto* node = dynamic_cast<engine::Node*>(sender);
    Delegate* delegate = this->getGameDelegate();
    if (!node || !delegate) return;
    const int tag = node->getTag();
    switch (tag) {
        case kTagGrab:
        case kTagNoGrab:
            delegate->sendQiangzhuang(tag == kTagGrab);
            this->show(grabPanel_, false);
            break;
        case kTagShow:
            delegate->sendBainiu();
            this->show(showButton_, false);
            break;
        default:
            if (tag >= kTagFirstStake && tag < kTagFirstStake + RoomInfo::kStakeCount) {
                const RoomInfo r = this->room();
                delegate->sendChipIn(r.getChipsValue(tag - kTagFirstStake));
                this->show(stakePanel_, false);
            }
            break;
    }
}

// --- the delegate's reports -------------------------------------------------------------------

template <class Table>
void GrabTableSceneOf<Table>::onLogin() {
    resetUI();
    this->showWaitingAction();
    const RoomInfo r = this->room();
    if (PlayerNode* own = this->getPlayerNode(0)) own->setNickName(r.getNickName());
    this->setRootMoney(r.getGold());
    this->setRoomInfo(r.getRoomName(), r.getCommision());
    // The session part of the delegate asks for the marquee after this report.
}

template <class Table>
void GrabTableSceneOf<Table>::onEnterRoom() {
    // The session part of the delegate has sent one heartbeat and runs it every 6 s from here.
    this->stopWaitingAction();
    const RoomInfo r = this->room();
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < this->playerCount(); ++seat) {
        const PlayerInfo p = this->player(seat);
        const int view = seats.toView(seat);
        PlayerNode* panel = this->getPlayerNode(view);
        if (!panel) continue;
        panel->setNickName(p.getNickName());
        setPlayerCardState(view, true);
        setPlayerOutChip(view, p.getOutChip());
        panel->setPlayerAddress(p.getStrAddress());
    }
    this->setRootMoney(this->player(r.getSeatid()).getGold());
    this->playEffect(files().soundStart);
}

template <class Table>
void GrabTableSceneOf<Table>::onQiangzhuang(float seconds, int seat) {
    if (PlayerNode* panel = this->getPlayerNode(viewOf(seat))) panel->startTimer(seconds, true);
    if (seat == this->room().getSeatid()) this->show(grabPanel_, true);
}

template <class Table>
void GrabTableSceneOf<Table>::onQZResult(int seat, bool grabbed) {
    const int view = viewOf(seat);
    PlayerNode* panel = this->getPlayerNode(view);
    if (panel) panel->closeProgress();
    if (seat == this->room().getSeatid()) this->show(grabPanel_, false);
    if (grabbed) {
        this->playEffect(files().soundGrab);
        if (panel) panel->setUserState(grabtable::kTipGrab);
        setZhuangSeat(view, true);
    } else {
        this->playEffect(files().soundNoGrab);
        if (panel) panel->setUserState(grabtable::kTipNoGrab);
    }
}

template <class Table>
void GrabTableSceneOf<Table>::onBetChoice(float seconds) {
    const RoomInfo r = this->room();
    const SeatMap seats(r.getSeatid());
    if (this->player(r.getSeatid()).getCanChip()) {
        setChipOperateText();
        this->show(stakePanel_, true);
    }
    for (int seat = 0; seat < this->playerCount(); ++seat) {
        if (!this->player(seat).getCanChip()) continue;
        if (PlayerNode* panel = this->getPlayerNode(seats.toView(seat))) panel->startTimer(seconds, true);
    }
    setGameStatusTips(kTipStake);
}

template <class Table>
void GrabTableSceneOf<Table>::onBetResult(int seat) {
    const RoomInfo r = this->room();
    const int view = viewOf(seat);
    PlayerNode* panel = this->getPlayerNode(view);
    if (panel) panel->closeProgress();
    this->playEffect(files().soundChip);
    engine::Node* label = this->getStakeLabel(view);
    if (panel && label) panel->chipAction(label->getPosition());
    setPlayerOutChip(view, this->player(seat).getOutChip());
    if (seat == r.getSeatid()) {
        this->setRootMoney(this->player(seat).getGold());
        this->show(stakePanel_, false);
    }
}

template <class Table>
void GrabTableSceneOf<Table>::onOutCard() {
    setGameStatusTips(kTipNone);
    const RoomInfo r = this->room();
    const SeatMap seats(r.getSeatid());
    const std::vector<int> order = dealOrderFromBanker(this->playerCount(), r.getBanker());
    std::array<PlayerInfo, SeatMap::kSeatCount> players;
    for (int seat : order) players[size_t(seat)] = this->player(seat);
    for (int k = 0; k < PlayerInfo::kHandCards; ++k) {
        for (int seat : order) fapaiPrepare(seats.toView(seat), k, players[size_t(seat)].getHandCard(k));
    }
    if (OutCardLayer* deal = this->getOutCardLayer()) deal->executeAction();
}

template <class Table>
void GrabTableSceneOf<Table>::onGameBainiu(float seconds) {
    const RoomInfo r = this->room();
    const SeatMap seats(r.getSeatid());
    const int count = this->playerCount();
    for (int seat = 0; seat < count; ++seat) {
        if (this->player(seat).getHasBainiu()) continue;
        if (PlayerNode* panel = this->getPlayerNode(seats.toView(seat))) panel->startTimer(seconds, true);
    }
    if (this->player(r.getSeatid()).getHasBainiu()) return;
    const float delay = float(double(count) * double(kShowDelayPerPlayer));
    if (showButton_) showButton_->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create()));
    auto* tip = engine::Sequence::create(engine::DelayTime::create(delay),
                                         engine::CallFunc::create([this] { setGameStatusTips(kTipShow); }));
    tip->setTag(kShowTipActionTag);
    this->runAction(tip);
}

template <class Table>
void GrabTableSceneOf<Table>::onGameBainiuResult(int seat) {
    const int view = viewOf(seat);
    if (seat == this->room().getSeatid()) {
        this->show(showButton_, false);
        stopShowDelay();
    }
    if (PlayerNode* panel = this->getPlayerNode(view)) panel->closeProgress();
    const PlayerInfo p = this->player(seat);
    if (p.getHasBainiu()) return;
    showHand(view, p);
    playCardTypeEffect(p.getPlayerCardType());
}

template <class Table>
void GrabTableSceneOf<Table>::onGameOver(std::vector<int> seats, std::vector<std::string> names,
                                         std::vector<bool> bankers, std::vector<float> stakes,
                                         std::vector<float> amounts, std::vector<bool> wins,
                                         std::vector<int> handTypes) {
    // The session part of the delegate stops the heartbeat after this report.
    stopShowDelay();
    // The result sound is the own entry's of this settlement; without an own entry there is none
    // (the records may still hold an earlier hand's result).
    const int own = this->room().getSeatid();
    for (size_t i = 0; i < seats.size() && i < wins.size(); ++i) {
        if (seats[i] != own) continue;
        this->playEffect(wins[i] ? files().soundWin : files().soundLose);
        break;
    }
    ResultLayer* result = this->getResultLayer();
    if (!result) return;
    result->setVecNickname(names);
    result->setVecZhuang(bankers);
    result->setVecPaixing(handTypes);
    result->setVecWin(wins);
    result->setVecDizhu(stakes);
    result->setVecCoin(amounts);
    result->addTouchEvent();
    result->setVisible(true);
    result->showResultActionBegin();
}

template <class Table>
void GrabTableSceneOf<Table>::onPlayerDisConnect(int seat) {
    if (PlayerNode* panel = this->getPlayerNode(viewOf(seat))) panel->setUserState(grabtable::kTipDisconnected);
}

template <class Table>
void GrabTableSceneOf<Table>::onPlayerConnect(int seat) {
    if (PlayerNode* panel = this->getPlayerNode(viewOf(seat))) panel->setUserState(grabtable::kTipBack);
}

template <class Table>
void GrabTableSceneOf<Table>::onBeforeGameOver() {
    stopShowDelay();
    setGameStatusTips(kTipNone);
    // The bonus of the show-down is already in the own coins.
    this->setRootMoney(this->player(this->room().getSeatid()).getGold());
}

template <class Table>
void GrabTableSceneOf<Table>::onConnectBack() {
    const RoomInfo r = this->room();
    const SeatMap seats(r.getSeatid());
    if (SeatMap::isSeat(r.getBanker())) setZhuangSeat(seats.toView(r.getBanker()), true);
    for (int seat = 0; seat < this->playerCount(); ++seat) {
        const PlayerInfo p = this->player(seat);
        const int view = seats.toView(seat);
        if (!SeatMap::isSeat(view)) continue;
        if (p.getHasBainiu()) hands_.showType(view, p.getPlayerCardType());
        if (int(p.getCardState()) == grabtable::kCardStateInRound) hands_.showCards(view, p);
    }
}

template <class Table>
void GrabTableSceneOf<Table>::onUpdateMyCard() {
    const PlayerInfo own = this->player(this->room().getSeatid());
    hands_.setOwnCards(own);
    if (int(own.getCardState()) != grabtable::kCardStateInRound) return;
    if (own.getHasBainiu()) {
        hands_.showType(0, own.getPlayerCardType());
    } else {
        hands_.showUnshown(0);
    }
}
