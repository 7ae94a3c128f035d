/*
 * Supplies what the grab table template needs to run as the points game: file names, voices and
 * one hand node for each view. Unlike niuniu's pair of nodes, a single YEHandCardNode carries both
 * the cards and the type badge, so nothing is swapped. Cards come from showCards or setOwnCards,
 * the badge from showType, and reset clears the hand for another round.
 */
#include "games/seat/points/YEGameScene.h"

#include "games/seat/GrabTableScene.inl"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/points/YEHandCardNode.h"

namespace {

constexpr const char* kSoundClick = "Sound/yeyeye/ye_btn_click.mp3";

// The voice of each hand type, by YE_CardType: the points 1 to 10, three face cards, a bomb; a
// hand without points has none.
constexpr std::array<const char*, YE_CardType_Count> kHandTypeSounds = {
    nullptr,
    "Sound/yeyeye/ye_1dian.mp3",
    "Sound/yeyeye/ye_2dian.mp3",
    "Sound/yeyeye/ye_3dian.mp3",
    "Sound/yeyeye/ye_4dian.mp3",
    "Sound/yeyeye/ye_5dian.mp3",
    "Sound/yeyeye/ye_6dian.mp3",
    "Sound/yeyeye/ye_7dian.mp3",
    "Sound/yeyeye/ye_8dian.mp3",
    "Sound/yeyeye/ye_9dian.mp3",
    "Sound/yeyeye/ye_10dian.mp3",
    "Sound/yeyeye/ye_sangong.mp3",
    "Sound/yeyeye/ye_zhadan.mp3",
};

}  // namespace

// The third value is an animation from niuniu's folder that both tables load, so a change to that
// file shows in both games.
const SeatTableConfig YETable::kConfig = {
    "points table",
    "YEGameScene.csb",
    "Action/niuniu/nn_ts_fenzuzhong_1.csb",
    70,
    "%.2f",
    YEGameScene::kTagStakeLabel,
    YEGameScene::kTagStakeBed,
    SeatContinueButton::None,
    0,
    kSoundClick,
};

// Positional like kConfig. Entry 0 of the voice table is a null pointer, so code reading the table
// must test an entry before using it as a file name.
const GrabTableFiles YETable::kFiles = {
    "YEMainOperatorNode.csb",
    "YEMainOperatorNode2.csb",
    "Action/yeyeye/sg_ts_zhunbeikaipai.csb",
    "Action/niuniu/nn_ts_dengdaixiazhu.csb",
    60,
    "Public/gy_xs_zhuangjia.png",
    "Sound/yeyeye/ye_game_start.mp3",
    "Sound/yeyeye/ye_qiangzhuang_femal.mp3",
    "Sound/yeyeye/ye_buqiang_femal.mp3",
    "Sound/yeyeye/ye_chip.mp3",
    "Sound/yeyeye/ye_win.mp3",
    "Sound/yeyeye/ye_lose.mp3",
    kHandTypeSounds.data(),
    int(kHandTypeSounds.size()),
};

template class GrabTableSceneOf<YETable>;

engine::Scene* YEGameScene::createScene() { return createSceneFor<YEGameScene>(GAME_YEYEYE); }

// --- the hands --------------------------------------------------------------------------------

void YEHands::add(int view, engine::Node* chip, const GrabTablePlaces& placeOf) {
    // On an early return the slot stays null, and the methods below then do nothing for that view.
    if (!SeatMap::isSeat(view) || !chip) return;
    if ((hands_[size_t(view)] = YEHandCardNode::create())) {
        hands_[size_t(view)]->setPosition(placeOf(GrabTableSceneOf<YETable>::kTagHandPlace + view));
        chip->addChild(hands_[size_t(view)]);
    }
}

// Checks the range before indexing, so a view of -1 or 5 gives nullptr instead of reading outside
// the five slots.
YEHandCardNode* YEHands::hand(int view) const { return SeatMap::isSeat(view) ? hands_[size_t(view)] : nullptr; }

SeatHandNode* YEHands::dealt(int view) const { return hand(view); }

void YEHands::reset(int view) {
    if (YEHandCardNode* h = hand(view)) h->resetDefault();
}

// Changes the badge only; the cards have to be set and shown separately.
void YEHands::showType(int view, int type) {
    if (YEHandCardNode* h = hand(view)) h->setResult(type);
}

void YEHands::showCards(int view, const YEPlayerInfo& p) {
    YEHandCardNode* h = hand(view);
    if (!h) return;
    for (int i = 0; i < YEPlayerInfo::kHandCards; ++i) {
        // The picture is set before the card is made visible, so a card left from an earlier round
        // does not show first.
        h->setCard(i, p.getHandCard(i));
        h->showCard(i, true);
    }
}

// Fills view 0, the own seat, without turning the cards visible, so the own hand can be known
// before it is revealed.
void YEHands::setOwnCards(const YEPlayerInfo& p) {
    YEHandCardNode* h = hand(0);
    if (!h) return;
    for (int i = 0; i < YEPlayerInfo::kHandCards; ++i) h->setCard(i, p.getHandCard(i));
}

void YEHands::showUnshown(int view) {
    YEHandCardNode* h = hand(view);
    if (!h) return;
    // Makes the node itself visible but not its single cards, which keep the state that showCard
    // gave them.
    h->setVisible(true);
    h->showResult(false);
}
