#include "games/seat/niuniu/NNGameScene.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextAtlas.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/SeatMap.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/niuniu/NNHandCardNode.h"

namespace {

constexpr const char* kGrabPanel = "NNMainOperatorNode.csb";
constexpr const char* kStakePanel = "NNMainOperatorNode2.csb";
constexpr const char* kArrangeTip = "Action/niuniu/nn_ts_kaishipinniu.csb";
constexpr const char* kStakeTip = "Action/niuniu/nn_ts_dengdaixiazhu.csb";
constexpr const char* kBankerFrame = "Public/gy_xs_zhuangjia.png";
constexpr int kTipLastFrame = 60;

constexpr const char* kSoundClick = "Sound/niuniu/nn_btn_click.mp3";
constexpr const char* kSoundStart = "Sound/niuniu/nn_game_start.mp3";
constexpr const char* kSoundGrab = "Sound/niuniu/nn_qiangzhuang_femal.mp3";
constexpr const char* kSoundNoGrab = "Sound/niuniu/nn_buqiang_femal.mp3";
constexpr const char* kSoundChip = "Sound/niuniu/nn_chip.mp3";
constexpr const char* kSoundWin = "Sound/niuniu/nn_win.mp3";
constexpr const char* kSoundLose = "Sound/niuniu/nn_lose.mp3";

// The voice of each hand type, by NN_CardType.
constexpr std::array<const char*, NN_CardType_Count> kHandTypeSounds = {
    "Sound/niuniu/nn_wuniu_femal.mp3", "Sound/niuniu/nn_niu1_femal.mp3", "Sound/niuniu/nn_niu2_femal.mp3",
    "Sound/niuniu/nn_niu3_femal.mp3",  "Sound/niuniu/nn_niu4_femal.mp3", "Sound/niuniu/nn_niu5_femal.mp3",
    "Sound/niuniu/nn_niu6_femal.mp3",  "Sound/niuniu/nn_niu7_femal.mp3", "Sound/niuniu/nn_niu8_femal.mp3",
    "Sound/niuniu/nn_niu9_femal.mp3",  "Sound/niuniu/nn_niuniu_femal.mp3", "Sound/niuniu/nn_jinniu_femal.mp3",
};

// Panel tips of the niuniu seat panel.
constexpr int kTipGrab = 0;
constexpr int kTipNoGrab = 1;
constexpr int kTipDisconnected = 2;
constexpr int kTipBack = 3;

}  // namespace

const SeatTableConfig NNTable::kConfig = {
    "niuniu table",
    "NNGameScene.csb",
    "Action/niuniu/nn_ts_fenzuzhong_1.csb",
    70,
    "%.2f",
    NNGameScene::kTagStakeLabel,
    NNGameScene::kTagStakeBed,
    SeatContinueButton::None,
    0,
    kSoundClick,
};

engine::Scene* NNGameScene::createScene() { return createSceneFor<NNGameScene>(GAME_NIUNIU); }

GameSessionDelegate* NNGameScene::createDelegate() { return new NNGameDelegate(this); }

// --- layout -----------------------------------------------------------------------------------

void NNGameScene::initUI() {
    loadTable();
    banker_ = engine::Sprite::createWithSpriteFrameName(kBankerFrame);
    if (banker_) {
        addChild(banker_);
    } else {
        engine::log("niuniu table: no banker marker (%s)", kBankerFrame);
    }
    statusSprite_ = getLayoutRoot()->getChildByName("Sprite_Status");

    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        addSeatPanel(view);
        if ((hands_[size_t(view)] = NNHandCardNode::create())) {
            hands_[size_t(view)]->setPosition(placeOf(kTagHandPlace + view));
            getChipNode()->addChild(hands_[size_t(view)]);
        }
        if ((hands2_[size_t(view)] = NNHandCardNode2::create())) {
            hands2_[size_t(view)]->setPosition(placeOf(kTagHand2Place + view));
            getChipNode()->addChild(hands2_[size_t(view)]);
        }
    }

    addDealLayer();

    addWaitingAnimation();
    arrangeTip_ = addLoopedAnimation(kArrangeTip, kTipLastFrame);
    stakeTip_ = addLoopedAnimation(kStakeTip, kTipLastFrame);

    showButton_ = getLayoutRoot()->getChildByName<engine::ui::Button*>("Button_bainiu");
    listen(showButton_);

    addResultList(static_cast<INNUISceneCallback*>(this));

    // The notice line at (270, 600) and the corner menu (z-order 1) whose return asks to leave.
    GameSessionScene::initUI();

    if ((stakePanel_ = addPanel(kStakePanel, "Node_operate2"))) {
        for (int i = 0; i < NNRoomInfo::kStakeCount; ++i) listen(stakePanel_->getChildByTag(kTagFirstStake + i));
    }
    if ((grabPanel_ = addPanel(kGrabPanel, "Node_operate"))) {
        listen(grabPanel_->getChildByName("Button_qz"));
        listen(grabPanel_->getChildByName("Button_bqz"));
    }

    resetUI();
}

engine::Node* NNGameScene::addPanel(const char* file, const char* place) {
    engine::Node* panel = engine::LayoutLoader::createNode(file);
    if (!panel) return nullptr;  // logged by the loader
    addChild(panel);
    if (engine::Node* at = getLayoutRoot()->getChildByName(place)) {
        panel->setPosition(at->getPosition());
    } else {
        engine::log("niuniu table: no %s for %s", place, file);
    }
    return panel;
}

void NNGameScene::listen(engine::Node* node) {
    auto* button = dynamic_cast<engine::ui::Widget*>(node);
    if (!button) {
        engine::log("niuniu table: a button of the table is missing");
        return;
    }
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { btnCallback(sender, type); });
}

void NNGameScene::resetUI() {
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        resetSeat(view);
        if (NNHandCardNode* hand = hands_[size_t(view)]) {
            hand->setVisible(true);
            hand->resetDefault();
        }
        show(hands2_[size_t(view)], false);
    }
    show(banker_, false);
    stopWaitingAction();
    if (NNUIResultLayer* result = getResultLayer()) {
        result->setVisible(false);
        result->showResultActionEnd();
    }
    show(showButton_, false);
    show(stakePanel_, false);
    show(grabPanel_, false);
    show(statusSprite_, false);
    setGameStatusTips(NN_GameState_None);
}

// --- small steps ------------------------------------------------------------------------------

NNHandCardNode* NNGameScene::getHandNode(int view) const {
    return SeatMap::isSeat(view) ? hands_[size_t(view)] : nullptr;
}

NNHandCardNode2* NNGameScene::getHandNode2(int view) const {
    return SeatMap::isSeat(view) ? hands2_[size_t(view)] : nullptr;
}

void NNGameScene::DeleteCallBack(engine::Node* node) {
    if (node) node->removeFromParent();
}

void NNGameScene::showCallBack(engine::Node* node) { show(node, true); }

void NNGameScene::updateWaiting(float) {}

void NNGameScene::setPlayerOutChip(int view, float chips) { setText(getStakeLabel(view), formatted("%g", chips)); }

void NNGameScene::setPlayerCardState(int view, bool inPlay) {
    showBetLabel(view, inPlay);
    if (inPlay) show(getPlayerNode(view), true);
}

void NNGameScene::setZhuangSeat(int view, bool banker) {
    if (!SeatMap::isSeat(view)) return;
    engine::Node* bed = getStakeBed(view);
    show(getStakeLabel(view), false);
    show(bed, false);
    if (!banker_) return;
    banker_->setVisible(banker);
    if (bed) banker_->setPosition(convertToNodeSpace(bed->getParent()->convertToWorldSpace(bed->getPosition())));
}

void NNGameScene::setChipOperateText() {
    if (!stakePanel_) return;
    const NNRoomInfo r = room();
    for (int i = 0; i < NNRoomInfo::kStakeCount; ++i) {
        const std::string name = "AtlasLabel_" + std::to_string(i + 1);
        if (auto* atlas = stakePanel_->getChildByName<engine::ui::TextAtlas*>(name)) {
            atlas->setString(formatted("%g", r.getChipsValue(i)));
        }
    }
}

void NNGameScene::setGameStatusTips(int state) {
    show(stakeTip_.node, state == NN_GameState_Stake);
    show(arrangeTip_.node, state == NN_GameState_Arrange);
}

void NNGameScene::playCardTypeEffect(int type) {
    if (type < 0 || type >= NN_CardType_Count) return;
    playEffect(kHandTypeSounds[size_t(type)]);
}

void NNGameScene::fapaiPrepare(int view, int k, int card) {
    NNHandCardNode* hand = getHandNode(view);
    if (!hand) return;
    hand->setCard(k, card);
    engine::Sprite* sprite = hand->getSpriteCard(k);
    if (sprite && getOutCardLayer()) getOutCardLayer()->addObject(sprite);
}

void NNGameScene::showArrangedResult(int view, int type) {
    NNHandCardNode* hand = getHandNode(view);
    NNHandCardNode2* hand2 = getHandNode2(view);
    if (!hand || !hand2) return;
    if (type != NN_CardType_None) {
        hand->setVisible(false);
        hand2->setVisible(true);
        hand2->setResult(type);
    } else {
        hand->setVisible(true);
        hand->showResult(true);
        hand2->setVisible(false);
    }
}

void NNGameScene::showHandCards(int view, const NNPlayerInfo& p) {
    NNHandCardNode* hand = getHandNode(view);
    NNHandCardNode2* hand2 = getHandNode2(view);
    for (int i = 0; i < NNPlayerInfo::kHandCards; ++i) {
        if (hand) {
            hand->setCard(i, p.getHandCard(i));
            hand->showCard(i, true);
        }
        if (hand2) hand2->setCard(i, p.getHandCard(i));
    }
}

// --- buttons ----------------------------------------------------------------------------------

void NNGameScene::btnCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    playEffect(kSoundClick);
    auto* node = dynamic_cast<engine::Node*>(sender);
    NNGameDelegate* delegate = getNNDelegate();
    if (!node || !delegate) return;
    const int tag = node->getTag();
    switch (tag) {
        case kTagGrab:
        case kTagNoGrab:
            delegate->sendQiangzhuang(tag == kTagGrab);
            show(grabPanel_, false);
            break;
        case kTagShow:
            delegate->sendBainiu();
            show(showButton_, false);
            break;
        default:
            if (tag >= kTagFirstStake && tag < kTagFirstStake + NNRoomInfo::kStakeCount) {
                const NNRoomInfo r = room();
                delegate->sendChipIn(r.getChipsValue(tag - kTagFirstStake));
                show(stakePanel_, false);
            }
            break;
    }
}

// --- the delegate's reports -------------------------------------------------------------------

void NNGameScene::onLogin() {
    resetUI();
    showWaitingAction();
    const NNRoomInfo r = room();
    if (NNUIPlayerNode* own = getPlayerNode(0)) own->setNickName(r.getNickName());
    setRootMoney(r.getGold());
    setRoomInfo(r.getRoomName(), r.getCommision());
    // The session part of the delegate asks for the marquee after this report.
}

void NNGameScene::onEnterRoom() {
    // The session part of the delegate has sent one heartbeat and runs it every 6 s from here.
    stopWaitingAction();
    const NNRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    for (int seat = 0; seat < playerCount(); ++seat) {
        const NNPlayerInfo p = player(seat);
        const int view = seats.toView(seat);
        NNUIPlayerNode* panel = getPlayerNode(view);
        if (!panel) continue;
        panel->setNickName(p.getNickName());
        setPlayerCardState(view, true);
        setPlayerOutChip(view, p.getOutChip());
        panel->setPlayerAddress(p.getStrAddress());
    }
    setRootMoney(player(r.getSeatid()).getGold());
    playEffect(kSoundStart);
}

void NNGameScene::onGameBegin() {}

void NNGameScene::onQiangzhuang(float seconds, int seat) {
    if (NNUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->startTimer(seconds, true);
    if (seat == room().getSeatid()) show(grabPanel_, true);
}

void NNGameScene::onQZResult(int seat, bool grabbed) {
    const int view = viewOf(seat);
    NNUIPlayerNode* panel = getPlayerNode(view);
    if (panel) panel->closeProgress();
    if (seat == room().getSeatid()) show(grabPanel_, false);
    if (grabbed) {
        playEffect(kSoundGrab);
        if (panel) panel->setUserState(kTipGrab);
        setZhuangSeat(view, true);
    } else {
        playEffect(kSoundNoGrab);
        if (panel) panel->setUserState(kTipNoGrab);
    }
}

void NNGameScene::onBetChoice(float seconds) {
    const NNRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    if (player(r.getSeatid()).getCanChip()) {
        setChipOperateText();
        show(stakePanel_, true);
    }
    for (int seat = 0; seat < playerCount(); ++seat) {
        if (!player(seat).getCanChip()) continue;
        if (NNUIPlayerNode* panel = getPlayerNode(seats.toView(seat))) panel->startTimer(seconds, true);
    }
    setGameStatusTips(NN_GameState_Stake);
}

void NNGameScene::onBetResult(int seat) {
    const NNRoomInfo r = room();
    const int view = viewOf(seat);
    NNUIPlayerNode* panel = getPlayerNode(view);
    if (panel) panel->closeProgress();
    playEffect(kSoundChip);
    engine::Node* label = getStakeLabel(view);
    if (panel && label) panel->chipAction(label->getPosition());
    setPlayerOutChip(view, player(seat).getOutChip());
    if (seat == r.getSeatid()) {
        setRootMoney(player(seat).getGold());
        show(stakePanel_, false);
    }
}

void NNGameScene::onOutCard() {
    setGameStatusTips(NN_GameState_None);
    const NNRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    const std::vector<int> order = dealOrderFromBanker(playerCount(), r.getBanker());
    std::array<NNPlayerInfo, SeatMap::kSeatCount> players;
    for (int seat : order) players[size_t(seat)] = player(seat);
    for (int k = 0; k < NNPlayerInfo::kHandCards; ++k) {
        for (int seat : order) fapaiPrepare(seats.toView(seat), k, players[size_t(seat)].getHandCard(k));
    }
    if (NNUIOutCardLayer* deal = getOutCardLayer()) deal->executeAction();
}

void NNGameScene::onGameBainiu(float seconds) {
    const NNRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    const int count = playerCount();
    for (int seat = 0; seat < count; ++seat) {
        if (player(seat).getHasBainiu()) continue;
        if (NNUIPlayerNode* panel = getPlayerNode(seats.toView(seat))) panel->startTimer(seconds, true);
    }
    if (player(r.getSeatid()).getHasBainiu()) return;
    const float delay = float(count) * kShowDelayPerPlayer;
    if (showButton_) showButton_->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::Show::create()));
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { setGameStatusTips(NN_GameState_Arrange); })));
}

void NNGameScene::onGameBainiuResult(int seat) {
    const int view = viewOf(seat);
    if (seat == room().getSeatid() && showButton_) {
        showButton_->setVisible(false);
        showButton_->stopAllActions();
    }
    if (NNUIPlayerNode* panel = getPlayerNode(view)) panel->closeProgress();
    const NNPlayerInfo p = player(seat);
    if (p.getHasBainiu()) return;
    showArrangedResult(view, p.getPlayerCardType());
    showHandCards(view, p);
    playCardTypeEffect(p.getPlayerCardType());
}

void NNGameScene::onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                             std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                             std::vector<int> handTypes) {
    // The session part of the delegate stops the heartbeat after this report.
    // The result sound is the own entry's of this settlement; without an own entry there is none
    // (the records may still hold an earlier hand's result).
    const int own = room().getSeatid();
    for (size_t i = 0; i < seats.size() && i < wins.size(); ++i) {
        if (seats[i] != own) continue;
        playEffect(wins[i] ? kSoundWin : kSoundLose);
        break;
    }
    NNUIResultLayer* result = getResultLayer();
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

void NNGameScene::onPlayerDisConnect(int seat) {
    if (NNUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setUserState(kTipDisconnected);
}

void NNGameScene::onPlayerConnect(int seat) {
    if (NNUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setUserState(kTipBack);
}

void NNGameScene::onBeforeGameOver() {
    setGameStatusTips(NN_GameState_None);
    // The bonus of the show-down is already in the own coins.
    setRootMoney(player(room().getSeatid()).getGold());
}

void NNGameScene::onConnectBack() {
    const NNRoomInfo r = room();
    const SeatMap seats(r.getSeatid());
    if (SeatMap::isSeat(r.getBanker())) setZhuangSeat(seats.toView(r.getBanker()), true);
    for (int seat = 0; seat < playerCount(); ++seat) {
        const NNPlayerInfo p = player(seat);
        const int view = seats.toView(seat);
        if (p.getHasBainiu()) showArrangedResult(view, p.getPlayerCardType());
        if (p.getCardState() == NN_CardState_InRound) showHandCards(view, p);
    }
}

void NNGameScene::onUpdateMyCard() {
    const NNRoomInfo r = room();
    const NNPlayerInfo own = player(r.getSeatid());
    NNHandCardNode* hand = getHandNode(0);
    NNHandCardNode2* hand2 = getHandNode2(0);
    if (!hand || !hand2) return;
    for (int i = 0; i < NNPlayerInfo::kHandCards; ++i) {
        hand->setCard(i, own.getHandCard(i));
        hand2->setCard(i, own.getHandCard(i));
    }
    if (own.getCardState() != NN_CardState_InRound) return;
    if (own.getHasBainiu()) {
        showArrangedResult(0, own.getPlayerCardType());
    } else {
        hand->setVisible(true);
        hand->showResult(false);
        hand2->setVisible(false);
    }
}
