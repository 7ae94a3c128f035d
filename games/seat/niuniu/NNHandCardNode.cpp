/*
 * Implements the two hand nodes that a niuniu seat switches between. Each loads its card layout
 * and its animations in init. The plain hand then toggles the no-niu animation through showResult,
 * while the arranged hand's setResult chooses between the niu animation with a picture from
 * NNNiuPicTable and the gold one.
 */
#include "games/seat/niuniu/NNHandCardNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {
std::array<std::string, kNNCardTypeCount> makeNiuPicTable() {
    std::array<std::string, kNNCardTypeCount> t;
    // The fixed 0 in the name suits one digit only: type 3 gives "niuniu_niu_03.png", and type 10
    // is set apart below.
    for (int type = 1; type <= 9; ++type)
        t[static_cast<size_t>(type)] = "Niuniu/niuniu_niu_0" + std::to_string(type) + ".png";
    t[kNNTypeNiuniu] = "Niuniu/niuniu_niu.png";
    t[kNNTypeGoldNiu] = "Niuniu/niuniu_jinniu.png";
    return t;
}
}  // namespace

const std::array<std::string, kNNCardTypeCount> NNNiuPicTable = makeNiuPicTable();

// --- the plain hand ---------------------------------------------------------------------------

bool NNHandCardNode::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("NNHandCardNode.csb");
    noNiu_ = addAnimation("Action/niuniu/nn_xg_wuniu.csb", kOpen, kClose);
    // Must follow addAnimation: with noNiu_ still empty, showResult would return early and leave
    // the animation's visibility as loaded.
    resetDefault();
    return true;
}

void NNHandCardNode::showResult(bool show) {
    // The node's visibility is the only record of the state, so asking twice does not replay the
    // opening.
    if (!noNiu_.node || noNiu_.node->isVisible() == show) return;
    noNiu_.node->setVisible(show);
    if (show) noNiu_.play(kClipOpen, false);
}

void NNHandCardNode::resetDefault() {
    for (int i = 0; i < getCardCount(); ++i) showCard(i, false);
    showResult(false);
}

// --- the arranged hand ------------------------------------------------------------------------

bool NNHandCardNode2::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("NNHandCardNode2.csb");
    niu_ = addAnimation("Action/niuniu/nn_xg_niuji.csb", kNiuOpen, kNiuClose);
    gold_ = addAnimation("Action/niuniu/nn_xg_jinniu.csb", kGoldOpen, kGoldClose);
    return true;
}

void NNHandCardNode2::setResult(int type) {
    // Also guards the table index below: 12 would read past its end, and 0 has no picture.
    if (type < 1 || type >= kNNCardTypeCount) {
        engine::log("niuniu hand: no hand-type picture for type %d", type);
        return;
    }
    const bool gold = type == kNNTypeGoldNiu;
    // Both nodes are set each time because the hand is reused, and the last result may have shown
    // the other one.
    if (gold_.node) gold_.node->setVisible(gold);
    if (niu_.node) niu_.node->setVisible(!gold);
    if (gold) {
        gold_.play(kClipOpen, false);
        return;
    }
    niu_.play(kClipOpen, false);
    // The picture is looked up by name inside the animation, so renaming either node in the layout
    // silently leaves the picture unchanged.
    engine::Node* holder = niu_.node ? niu_.node->getChildByName("Node_1") : nullptr;
    auto* picture = holder ? dynamic_cast<engine::Sprite*>(holder->getChildByName("niuji")) : nullptr;
    if (picture) picture->setSpriteFrame(NNNiuPicTable[static_cast<size_t>(type)]);
}
