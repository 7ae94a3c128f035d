/*
 * Supplies what the grab table template needs to run as niuniu: the layout, animation and sound
 * names, and the pair of hand nodes for each view. NNHands keeps a plain node, which receives the
 * deal, and an arranged node, and swaps them by visibility. Cards are written by showCards or
 * setOwnCards, then showType picks the node that is seen; reset brings the plain one back with its
 * cards hidden.
 */
#include "games/seat/niuniu/NNGameScene.h"

#include "games/seat/GrabTableScene.inl"
#include "games/seat/UIOutCardLayer.h"
#include "games/seat/UIPlayerNode.h"
#include "games/seat/UIResultLayer.h"
#include "games/seat/niuniu/NNHandCardNode.h"

namespace {

constexpr const char* kSoundClick = "Sound/niuniu/nn_btn_click.mp3";

// The voice of each hand type, by NN_CardType.
constexpr std::array<const char*, NN_CardType_Count> kHandTypeSounds = {
    "Sound/niuniu/nn_wuniu_femal.mp3", "Sound/niuniu/nn_niu1_femal.mp3", "Sound/niuniu/nn_niu2_femal.mp3",
    "Sound/niuniu/nn_niu3_femal.mp3",  "Sound/niuniu/nn_niu4_femal.mp3", "Sound/niuniu/nn_niu5_femal.mp3",
    "Sound/niuniu/nn_niu6_femal.mp3",  "Sound/niuniu/nn_niu7_femal.mp3", "Sound/niuniu/nn_niu8_femal.mp3",
    "Sound/niuniu/nn_niu9_femal.mp3",  "Sound/niuniu/nn_niuniu_femal.mp3", "Sound/niuniu/nn_jinniu_femal.mp3",
};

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

// The values are positional, so a swap of two neighbouring strings still compiles. The last two
// pass the voice table as pointer and length; the array has static storage, so the pointer stays
// valid.
const GrabTableFiles NNTable::kFiles = {
    "NNMainOperatorNode.csb",
    "NNMainOperatorNode2.csb",
    "Action/niuniu/nn_ts_kaishipinniu.csb",
    "Action/niuniu/nn_ts_dengdaixiazhu.csb",
    60,
    "Public/gy_xs_zhuangjia.png",
    "Sound/niuniu/nn_game_start.mp3",
    "Sound/niuniu/nn_qiangzhuang_femal.mp3",
    "Sound/niuniu/nn_buqiang_femal.mp3",
    "Sound/niuniu/nn_chip.mp3",
    "Sound/niuniu/nn_win.mp3",
    "Sound/niuniu/nn_lose.mp3",
    kHandTypeSounds.data(),
    int(kHandTypeSounds.size()),
};

template class GrabTableSceneOf<NNTable>;

engine::Scene* NNGameScene::createScene() { return createSceneFor<NNGameScene>(GAME_NIUNIU); }

// --- the hands --------------------------------------------------------------------------------

void NNHands::add(int view, engine::Node* chip, const GrabTablePlaces& placeOf) {
    // A refused view or a missing parent leaves both slots null, which the methods below test
    // before use.
    if (!SeatMap::isSeat(view) || !chip) return;
    if ((plain_[size_t(view)] = NNHandCardNode::create())) {
        plain_[size_t(view)]->setPosition(placeOf(GrabTableSceneOf<NNTable>::kTagHandPlace + view));
        chip->addChild(plain_[size_t(view)]);
    }
    // The arranged hand has its own place marks: view 3 is put at tag 1501 + 3 = 1504.
    if ((arranged_[size_t(view)] = NNHandCardNode2::create())) {
        arranged_[size_t(view)]->setPosition(placeOf(kTagHand2Place + view));
        chip->addChild(arranged_[size_t(view)]);
    }
}

// The range test comes before the cast, since a view of -1 would turn into a huge index.
NNHandCardNode* NNHands::plain(int view) const { return SeatMap::isSeat(view) ? plain_[size_t(view)] : nullptr; }

NNHandCardNode2* NNHands::arranged(int view) const {
    return SeatMap::isSeat(view) ? arranged_[size_t(view)] : nullptr;
}

SeatHandNode* NNHands::dealt(int view) const { return plain(view); }

void NNHands::reset(int view) {
    if (NNHandCardNode* hand = plain(view)) {
        hand->setVisible(true);
        hand->resetDefault();
    }
    if (NNHandCardNode2* hand2 = arranged(view)) hand2->setVisible(false);
}

// Sets no cards itself, so both nodes must already hold them. With type 7 the plain hand
// disappears and the arranged one opens with picture 7; with type 0 it is the other way round.
void NNHands::showType(int view, int type) {
    NNHandCardNode* hand = plain(view);
    NNHandCardNode2* hand2 = arranged(view);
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

void NNHands::showCards(int view, const NNPlayerInfo& p) {
    NNHandCardNode* hand = plain(view);
    NNHandCardNode2* hand2 = arranged(view);
    for (int i = 0; i < NNPlayerInfo::kHandCards; ++i) {
        if (hand) {
            hand->setCard(i, p.getHandCard(i));
            hand->showCard(i, true);
        }
        // The arranged hand gets the same cards while it may still be hidden, so showType can swap
        // the nodes without the record.
        if (hand2) hand2->setCard(i, p.getHandCard(i));
    }
}

// View 0 is the own seat. Only the pictures are set and no card is turned visible, unlike in
// showCards.
void NNHands::setOwnCards(const NNPlayerInfo& p) {
    NNHandCardNode* hand = plain(0);
    NNHandCardNode2* hand2 = arranged(0);
    if (!hand || !hand2) return;
    for (int i = 0; i < NNPlayerInfo::kHandCards; ++i) {
        hand->setCard(i, p.getHandCard(i));
        hand2->setCard(i, p.getHandCard(i));
    }
}

void NNHands::showUnshown(int view) {
    NNHandCardNode* hand = plain(view);
    NNHandCardNode2* hand2 = arranged(view);
    if (!hand || !hand2) return;
    hand->setVisible(true);
    hand->showResult(false);
    hand2->setVisible(false);
}
