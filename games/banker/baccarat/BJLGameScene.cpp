/*
 * Connects the banker-table base to baccarat's panels. The hooks copy the room info out of the
 * delegate and push the needed parts into the panels, which have no link back to it.
 * createGamePanels has to run first, because the other hooks use outCard_, luzi_ and history_ as
 * they are. Entering loads the strip from the whole road, while a finished round redraws the road
 * but adds a single strip entry.
 */
#include "games/banker/baccarat/BJLGameScene.h"

#include "games/banker/BankerTableScene.inl"
#include "games/banker/baccarat/BJLRes.h"

// The base's members for these traits are generated here, which is why this file includes the
// .inl.
template class BankerTableScene<BJLSceneTraits>;

namespace {
// Indexed by the number of a Point_Result, so the order has to follow that enum: banker, player,
// tie.
constexpr const char* kVoices[3] = {"Sound/baccarat/BJL_Banker_Win.mp3", "Sound/baccarat/BJL_Xian_Win.mp3",
                                    "Sound/baccarat/BJL_HeJu.mp3"};
}

// The values are positional and must keep the field order of BankerSceneLook. The two chip tables
// go in as bare pointers, without a length.
const BankerSceneLook& BJLSceneTraits::look() {
    static const BankerSceneLook look = {
        "baccarat table",
        "BaccaratGameScene.csb",
        "BaccaratRoomNode.csb",
        "BaccaratPlayerListNode.csb",
        "BaccaratResultLayer.csb",
        70,
        {},
        "Sound/baccarat/BJL_Clock.mp3",
        "Sound/baccarat/BJL_Chear.mp3",
        "Sound/baccarat/BJL_Chip.mp3",
        "Sound/baccarat/BJL_Game_Start.mp3",
        "Sound/baccarat/BJL_Game_Over.mp3",
        {"baccarat/baijia_ts_qiehuanxinzhuangjia.png", "baccarat/baijia_ts_duanxianchonglian.png",
         "baccarat/baijia_ts_kaishixiazhu.png"},
        BJLChipPicTable.data(),
        BJLChipValuePicTable.data(),
    };
    return look;
}

engine::Scene* BJLGameScene::createScene() { return createSceneFor<BJLGameScene>(GAME_BACCARAT); }

void BJLGameScene::createGamePanels() {
    history_ = BJLHistoryCircleNode::create();
    history_->setPosition(markerPosition("Node_HistoryNode"));
    addChild(history_);
    luzi_ = BJLLuziNode::create();
    luzi_->setPosition(markerPosition("Node_luziPos"));
    luzi_->setMoveBeginPoint(markerPosition("Node_luziPos"));
    addChild(luzi_);
    outCard_ = BJLOutCardNode::create();
    outCard_->setPosition(markerPosition("Node_outcardpoint"));
    addChild(outCard_);
}

void BJLGameScene::resetGameUI() {
    outCard_->resetUI();
    outCard_->setVisible(false);
}

void BJLGameScene::showCanBet() {
    const BJLRoomInfo room = getGameDelegate()->getRoomInfo();
    getBJLBankInfo()->setKeXiaFenText(room.getCanChipValue(Zhuang), room.getCanChipValue(Xian), room.getCanChipValue(Ping));
}

void BJLGameScene::enterHistories() {
    const BJLRoomInfo room = getGameDelegate()->getRoomInfo();
    getBJLBankInfo()->setHistoryPos(room.getBankerPoints(), room.getPlayerPoints());
    luzi_->setLuziInfo(room.getLuziStr());
    history_->setHistoryList(room.getLuziStr());
}

void BJLGameScene::setCards() {
    const BJLRoomInfo room = getGameDelegate()->getRoomInfo();
    // Without points both numbers go in as 0 with the flag false, so the labels stay blank and do
    // not read as a 0 to 0 round.
    const bool points = room.getBenjuHasPoints() && !room.getPlayerPoints().empty();
    outCard_->setCardValue(room.getPlayerCards(), room.getBankerCards(), points ? room.getHistoryPos(1) : 0,
                           points ? room.getHistoryPos(0) : 0, points);
}

// For a player who arrives during the result: the cards and points appear at once, with no flight
// and no sound.
void BJLGameScene::enterResult() {
    outCard_->resetUI();
    setCards();
    outCard_->showCard();
    outCard_->setVisible(true);
}

float BJLGameScene::startDeal() {
    outCard_->resetUI();
    // Must come after resetUI, which zeroes the card counts, and before outCard and
    // getOutCardTime, which both read them. Five cards give 5 x 0.55 = 2.75 s.
    setCards();
    outCard_->setVisible(true);
    outCard_->outCard();
    return outCard_->getOutCardTime();
}

void BJLGameScene::beginShowResult() { setFlashLight(getGameDelegate()->getRoomInfo().getBenjuLuziStr()); }

void BJLGameScene::setFlashLight(const std::string& code) {
    LuziEntry entry;
    if (code.size() < 2 || !parseLuzi(code[0], code[1], entry)) return;
    switch (entry.winner) {
        case ResultXian: setFlashLight(Xian); break;
        case ResultZhuang: setFlashLight(Zhuang); break;
        case ResultPing: setFlashLight(Ping); break;
    }
    if (entry.playerPair) setFlashLight(XianDui);
    if (entry.bankerPair) setFlashLight(ZhuangDui);
    // A natural flashes only for the side that won, so a tie with naturals lights neither natural
    // area. A player win with a natural and a banker pair lights Xian, ZhuangDui and XianTw.
    if (entry.winner == ResultXian && entry.playerNatural) setFlashLight(XianTw);
    if (entry.winner == ResultZhuang && entry.bankerNatural) setFlashLight(ZhuangTw);
    playResultVoice(entry.winner);
}

void BJLGameScene::playResultVoice(Point_Result winner) { playEffect(kVoices[size_t(winner)]); }

void BJLGameScene::applyRoundRecords() {
    const BJLRoomInfo room = getGameDelegate()->getRoomInfo();
    getBJLBankInfo()->setHistoryPos(room.getBankerPoints(), room.getPlayerPoints());
    luzi_->setLuziInfo(room.getLuziStr());
    // A round without points adds nothing to the strip, though the road above is still redrawn.
    if (room.getBenjuHasPoints()) history_->addHistoryList(room.getBenjuResult());
}

bool BJLGameScene::onGameButton(int tag) {
    if (tag != kTagRoad) return false;
    luzi_->setIsShow(!luzi_->isVisible());
    return true;
}

engine::Vec2 BJLGameScene::chipSpread(int area) const {
    const float x = area == XianDui || area == ZhuangDui ? 40 : 90;
    return {x, 25};
}
