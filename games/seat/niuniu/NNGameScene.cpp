#include "games/seat/niuniu/NNGameScene.h"

#include <cstdio>

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/SeatMap.h"
#include "games/seat/SeatTable.h"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/niuniu/NNHandCardNode.h"

namespace {

constexpr const char* kLayout = "NNGameScene.csb";
constexpr const char* kGrabPanel = "NNMainOperatorNode.csb";
constexpr const char* kStakePanel = "NNMainOperatorNode2.csb";
constexpr const char* kWaiting = "Action/niuniu/nn_ts_fenzuzhong_1.csb";
constexpr const char* kArrangeTip = "Action/niuniu/nn_ts_kaishipinniu.csb";
constexpr const char* kStakeTip = "Action/niuniu/nn_ts_dengdaixiazhu.csb";
constexpr const char* kBankerFrame = "Public/gy_xs_zhuangjia.png";
constexpr int kWaitingLastFrame = 70;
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

std::string formatted(const char* format, float value) {
    char text[64];
    std::snprintf(text, sizeof text, format, double(value));
    return text;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(node)) label->setString(text);
}

engine::Vec2 windowCentre() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return {size.width / 2, size.height / 2};
}

}  // namespace

engine::Scene* NNGameScene::createScene() { return createSceneFor<NNGameScene>(GAME_NIUNIU); }

GameSessionDelegate* NNGameScene::createDelegate() { return new NNGameDelegate(this); }

NNGameDelegate* NNGameScene::getNNDelegate() const { return static_cast<NNGameDelegate*>(getDelegate()); }

// --- layout -----------------------------------------------------------------------------------

void NNGameScene::initUI() {
    root_ = engine::LayoutLoader::createNode(kLayout);
    if (!root_) {
        engine::log("niuniu table: %s did not load; the table stays empty", kLayout);
        root_ = engine::Node::create();
    }
    addChild(root_);
    banker_ = engine::Sprite::createWithSpriteFrameName(kBankerFrame);
    if (banker_) {
        addChild(banker_);
    } else {
        engine::log("niuniu table: no banker marker (%s)", kBankerFrame);
    }
    chipNode_ = root_->getChildByName("Node_chip");
    statusSprite_ = root_->getChildByName("Sprite_Status");
    if (!chipNode_) {
        engine::log("niuniu table: no Node_chip; the seats are placed at the origin");
        chipNode_ = engine::Node::create();
        root_->addChild(chipNode_);
    }

    auto placeOf = [this](int tag) {
        engine::Node* place = chipChild(tag);
        return place ? place->getPosition() : engine::Vec2();
    };
    for (int view = 0; view < SeatMap::kSeatCount; ++view) {
        if ((panels_[size_t(view)] = NNUIPlayerNode::create())) {
            chipNode_->addChild(panels_[size_t(view)]);
            panels_[size_t(view)]->setPosition(placeOf(kTagPanelPlace + view));
        }
        if ((hands_[size_t(view)] = NNHandCardNode::create())) {
            hands_[size_t(view)]->setPosition(placeOf(kTagHandPlace + view));
            chipNode_->addChild(hands_[size_t(view)]);
        }
        if ((hands2_[size_t(view)] = NNHandCardNode2::create())) {
            hands2_[size_t(view)]->setPosition(placeOf(kTagHand2Place + view));
            chipNode_->addChild(hands2_[size_t(view)]);
        }
    }

    if ((outCard_ = NNUIOutCardLayer::create())) {
        engine::Node* start = chipNode_->getChildByName("Node_outcardpos");
        outCard_->setStartPoint(start ? start->getPosition() : engine::Vec2());
        outCard_->setPosition(0, 0);
        addChild(outCard_);
    }

    waiting_ = addLoopedTip(kWaiting, kWaitingLastFrame);
    arrangeTip_ = addLoopedTip(kArrangeTip, kTipLastFrame);
    stakeTip_ = addLoopedTip(kStakeTip, kTipLastFrame);

    showButton_ = root_->getChildByName<engine::ui::Button*>("Button_bainiu");
    listen(showButton_);

    if ((result_ = NNUIResultLayer::create())) {
        addChild(result_);
        result_->setSceneUicallback(this);
    }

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

NNGameScene::LoopedTip NNGameScene::addLoopedTip(const char* file, int lastFrame) {
    LoopedTip tip;
    tip.node = engine::LayoutLoader::createNode(file);
    if (!tip.node) return tip;  // logged by the loader
    tip.node->setPosition(windowCentre());
    if (engine::ActionTimeline* timeline = engine::LayoutLoader::createTimeline(file)) {
        timeline->addAnimationInfo("kaishi", 0, lastFrame);
        tip.node->runAction(timeline);
        timeline->play("kaishi", true);
        tip.timeline = timeline;
    }
    addChild(tip.node);
    return tip;
}

engine::Node* NNGameScene::addPanel(const char* file, const char* place) {
    engine::Node* panel = engine::LayoutLoader::createNode(file);
    if (!panel) return nullptr;  // logged by the loader
    addChild(panel);
    if (engine::Node* at = root_->getChildByName(place)) {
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
        if (NNUIPlayerNode* panel = panels_[size_t(view)]) {
            panel->setVisible(false);
            panel->resetDefault();
        }
        show(getStakeBed(view), false);
        show(getStakeLabel(view), false);
        if (NNHandCardNode* hand = hands_[size_t(view)]) {
            hand->setVisible(true);
            hand->resetDefault();
        }
        show(hands2_[size_t(view)], false);
    }
    show(banker_, false);
    stopWaitingAction();
    if (result_) {
        result_->setVisible(false);
        result_->showResultActionEnd();
    }
    show(showButton_, false);
    show(stakePanel_, false);
    show(grabPanel_, false);
    show(statusSprite_, false);
    setGameStatusTips(NN_GameState_None);
}

// --- small steps ------------------------------------------------------------------------------

engine::Node* NNGameScene::chipChild(int tag) const { return chipNode_ ? chipNode_->getChildByTag(tag) : nullptr; }

NNUIPlayerNode* NNGameScene::getPlayerNode(int view) const {
    return SeatMap::isSeat(view) ? panels_[size_t(view)] : nullptr;
}

NNHandCardNode* NNGameScene::getHandNode(int view) const {
    return SeatMap::isSeat(view) ? hands_[size_t(view)] : nullptr;
}

NNHandCardNode2* NNGameScene::getHandNode2(int view) const {
    return SeatMap::isSeat(view) ? hands2_[size_t(view)] : nullptr;
}

engine::Node* NNGameScene::getStakeLabel(int view) const {
    return SeatMap::isSeat(view) ? chipChild(kTagStakeLabel + view) : nullptr;
}

engine::Node* NNGameScene::getStakeBed(int view) const {
    return SeatMap::isSeat(view) ? chipChild(kTagStakeBed + view) : nullptr;
}

NNRoomInfo NNGameScene::room() const {
    NNGameDelegate* delegate = getNNDelegate();
    return delegate ? delegate->getRoomInfo() : NNRoomInfo();
}

NNPlayerInfo NNGameScene::player(int seat) const {
    NNGameDelegate* delegate = getNNDelegate();
    return delegate ? delegate->getPlayerInfo(seat) : NNPlayerInfo();
}

int NNGameScene::playerCount() const { return clampPlayerCount(room().getPlayerCount(), "niuniu table"); }

int NNGameScene::changeSeatidToViewID(int seat) const { return SeatMap(room().getSeatid()).toView(seat); }

int NNGameScene::changeSeatidToSeverID(int view) const { return SeatMap(room().getSeatid()).toSeat(view); }

int NNGameScene::viewOf(int seat) const { return changeSeatidToViewID(seat); }

void NNGameScene::DeleteCallBack(engine::Node* node) {
    if (node) node->removeFromParent();
}

void NNGameScene::showCallBack(engine::Node* node) { show(node, true); }

void NNGameScene::updateWaiting(float) {}

void NNGameScene::showWaitingAction() { show(waiting_.node, true); }

void NNGameScene::stopWaitingAction() { show(waiting_.node, false); }

void NNGameScene::setRootMoney(float gold) { setText(root_->getChildByName("Text_gold"), formatted("%.2f", gold)); }

void NNGameScene::setRoomInfo(const std::string& name, float commission) {
    setText(root_->getChildByName("Text_roomname"), seatRoomLabel(name, commission));
}

void NNGameScene::setPlayerOutChip(int view, float chips) { setText(getStakeLabel(view), formatted("%g", chips)); }

void NNGameScene::setPlayerCardState(int view, bool inPlay) {
    show(getStakeLabel(view), inPlay);
    show(getStakeBed(view), inPlay);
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

void NNGameScene::playEffect(const char* sound) { GameAudio::getInstance()->playEffect(sound, false); }

void NNGameScene::playCardTypeEffect(int type) {
    if (type < 0 || type >= NN_CardType_Count) return;
    playEffect(kHandTypeSounds[size_t(type)]);
}

void NNGameScene::fapaiPrepare(int view, int k, int card) {
    NNHandCardNode* hand = getHandNode(view);
    if (!hand) return;
    hand->setCard(k, card);
    engine::Sprite* sprite = hand->getSpriteCard(k);
    if (sprite && outCard_) outCard_->addObject(sprite);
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
    if (outCard_) outCard_->executeAction();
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

void NNGameScene::onGameOver(std::vector<int>, std::vector<std::string> names, std::vector<bool> bankers,
                             std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                             std::vector<int> handTypes) {
    // The session part of the delegate stops the heartbeat after this report.
    playEffect(player(room().getSeatid()).getWinOrLost() ? kSoundWin : kSoundLose);
    if (!result_) return;
    result_->setVecNickname(names);
    result_->setVecZhuang(bankers);
    result_->setVecPaixing(handTypes);
    result_->setVecWin(wins);
    result_->setVecDizhu(stakes);
    result_->setVecCoin(amounts);
    result_->addTouchEvent();
    result_->setVisible(true);
    result_->showResultActionBegin();
}

void NNGameScene::onGameContinue() {
    if (NNGameDelegate* delegate = getNNDelegate()) delegate->sendContinue();
    resetUI();
    showWaitingAction();
}

void NNGameScene::onPlayerDisConnect(int seat) {
    if (NNUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setUserState(kTipDisconnected);
}

void NNGameScene::onPlayerConnect(int seat) {
    if (NNUIPlayerNode* panel = getPlayerNode(viewOf(seat))) panel->setUserState(kTipBack);
}

void NNGameScene::onEndShowCard() {}

void NNGameScene::onBeforeGameOver() {
    setGameStatusTips(NN_GameState_None);
    // The bonus of the show-down is already in the own coins.
    setRootMoney(player(room().getSeatid()).getGold());
}

void NNGameScene::onGameMarquee(std::string& text, int passes) { onSessionMarquee(text, passes); }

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

void NNGameScene::onWarning(std::string& text, bool fatal) { onSessionWarning(text, fatal); }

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
