/*
 * Shows the outcome of a three-card hand as one of three animated badges. The layout and the
 * badges are loaded first and then put into the hidden state. Setting a result keeps the type and
 * picks the one badge to open; for a points hand the badge's sprite also takes its picture from a
 * table filled at program start.
 */
#include "games/seat/points/YEHandCardNode.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace {
std::array<std::string, YE_CardType_Count> makeHandPicTable() {
    std::array<std::string, YE_CardType_Count> t;
    for (int type = 1; type <= 9; ++type)
        t[static_cast<size_t>(type)] = "Yeyeye/sangong_px_0" + std::to_string(type) + ".png";
    t[10] = "Yeyeye/sangong_px_010.png";
    t[YE_CardType_ThreeFaces] = "Yeyeye/sangong_px_sg.png";
    t[YE_CardType_Bomb] = "Yeyeye/sangong_px_zd.png";
    return t;
}
}  // namespace

const std::array<std::string, YE_CardType_Count> YEHandPicTable = makeHandPicTable();

bool YEHandCardNode::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("YEHandCardNode.csb");
    points_ = addBadge("Action/yeyeye/sg_xg_jidian.csb", kPointsOpen, kPointsClose);
    faces_ = addBadge("Action/yeyeye/sg_xg_sangong.csb", kFacesOpen, kFacesClose);
    bomb_ = addBadge("Action/yeyeye/sg_xg_zhadan.csb", kBombOpen, kBombClose);
    resetDefault();
    return true;
}

void YEHandCardNode::setResult(int type) {
    type_ = type;
    showResult(true);
}

void YEHandCardNode::showResult(bool show) {
    if (show && (type_ < 1 || type_ >= YE_CardType_Count)) {
        // No points, or a type the game does not have: no badge and no picture.
        if (type_ != YE_CardType_None) engine::log("points hand: no badge for hand type %d", type_);
        show = false;
    }
    // The points badge is the remaining case: type 7 is neither a bomb nor three faces and gives
    // points_, while 12 gives bomb_.
    LayoutAnimation* shown = !show                           ? nullptr
                             : type_ == YE_CardType_Bomb       ? &bomb_
                             : type_ == YE_CardType_ThreeFaces ? &faces_
                                                               : &points_;
    // With nothing to show, shown is null and equals none of the three addresses, so all of them
    // hide.
    for (LayoutAnimation* a : {&points_, &faces_, &bomb_})
        if (a->node) a->node->setVisible(a == shown);
    if (!shown) return;
    LayoutAnimation& badge = *shown;
    badge.play(kClipOpen, false);
    // Only the points badge has a picture that depends on the type; type_ is 1 to 10 from here on,
    // inside the table.
    if (&badge != &points_ || !points_.node) return;
    if (auto* picture = dynamic_cast<engine::Sprite*>(points_.node->getChildByName("jidian")))
        picture->setSpriteFrame(YEHandPicTable[static_cast<size_t>(type_)]);
}

void YEHandCardNode::resetDefault() {
    for (int i = 0; i < getCardCount(); ++i) showCard(i, false);
    showResult(false);
}
