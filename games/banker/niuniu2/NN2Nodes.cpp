/*
 * Implements the two views of a hand, the win grid with its paging, and the can-bet text. The grid
 * keeps the history as a string with one character a round, oldest first; a new list, an added
 * round or a page turn ends in showHistoryList, which redraws the ten columns from the pager's
 * window. winMaskValue turns a character into four win bits, and the scene uses it for its flashes
 * too.
 */
#include "games/banker/niuniu2/NN2Nodes.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"
#include "games/banker/niuniu2/NN2Res.h"

namespace {

constexpr int kTagOlder = 301;
constexpr int kTagNewer = 302;
constexpr const char* kWon = "Niuniu2/baibian_xs_luzidui.png";
constexpr const char* kLost = "Niuniu2/baibian_xs_luzichuo.png";
// In the order of the mask bits, highest first: showHistoryList tests 8 >> row, so reordering
// these names would show wins in the wrong rows.
constexpr const char* kRowNames[NN2HistoryCircleNode::kRows] = {"Layout_tian", "Layout_di", "Layout_xuan", "Layout_huang"};

}  // namespace

const OutCardTiming NN2UIOutCardLayer::kTiming = {"Sound/Niuniu2/NN2_outCard.mp3", 0.02f, 0.1f};

// --- hands --------------------------------------------------------------------------------------

bool NN2HandCardNode::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("NN2HandCardNode.csb");
    // Needs the layout built above, since it looks up the cards and result sprites in it.
    resetDefault();
    return true;
}

void NN2HandCardNode::showResult(bool show) {
    // A sprite the layout lacks is skipped.
    for (const char* name : {"Sprite_result", "Sprite_1"}) {
        if (engine::Node* n = getLayoutRoot()->getChildByName(name)) n->setVisible(show);
    }
}

void NN2HandCardNode::resetDefault() {
    for (int i = 0; i < getCardCount(); ++i) {
        if (engine::Sprite* card = getSpriteCard(i)) {
            // Stopped before hiding, so that an action left from a deal cannot go on changing the
            // card afterwards.
            card->stopAllActions();
            card->setVisible(false);
        }
    }
    showResult(false);
}

bool NN2HandCardNode2::init() {
    if (!SeatHandNode::init()) return false;
    buildLayout("NN2HandCardNode2.csb");
    for (int i = 0; i < getCardCount(); ++i) showCard(i, true);
    // The type picture is this node's whole point: shown, though the hand base hides it.
    if (engine::Node* result = getResultSprite()) result->setVisible(true);
    return true;
}

engine::Node* NN2HandCardNode2::getResultSprite() const { return getLayoutRoot()->getChildByName("Sprite_result"); }

void NN2HandCardNode2::setResult(int type) {
    // The type is used as an index into the picture table below, so the range is checked first.
    // NiuNone is refused as well: the scene shows such a hand in the plain node.
    if (type <= NiuNone || type >= NN2_CardTypeCount) {
        engine::log("niuniu2 hand: type %d has no picture", type);
        return;
    }
    if (auto* sprite = dynamic_cast<engine::Sprite*>(getResultSprite())) sprite->setSpriteFrame(NN2CardTypePicTable[size_t(type)]);
}

// --- grid ---------------------------------------------------------------------------------------

int winMaskValue(char c) {
    // 0 is a valid value, a round in which no area won, and differs from -1 for an unreadable
    // character. "c" gives 12; capital letters give -1.
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

NN2HistoryCircleNode* NN2HistoryCircleNode::create() { return engine::createWithInit<NN2HistoryCircleNode>(); }

bool NN2HistoryCircleNode::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size());
    root_ = banker::loadLayout("NN2HistoryNode.csb", this);
    // A row missing from the layout stays null here; cell checks for that, so its cells are simply
    // not drawn.
    for (int r = 0; r < kRows; ++r) rows_[r] = root_->getChildByName(kRowNames[r]);
    banker::onPress(root_->getChildByTag(kTagOlder), [this] { pageOlder(); });
    banker::onPress(root_->getChildByTag(kTagNewer), [this] { pageNewer(); });
    // Hides the cells the layout brings along until a history is set.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < BankerHistoryPager::kPage; ++c) setIsShowIndex(r, c, false, false);
    }
    return true;
}

engine::Node* NN2HistoryCircleNode::cell(int row, int column) const {
    // Columns count from 0 here and from 1 in the layout: column 0 is "Sprite_1". The result is
    // also null for a name the layout does not have.
    if (row < 0 || row >= kRows || !rows_[row]) return nullptr;
    return rows_[row]->getChildByName("Sprite_" + std::to_string(column + 1));
}

void NN2HistoryCircleNode::setIsShowIndex(int row, int column, bool show, bool won) {
    engine::Node* c = cell(row, column);
    if (!c) return;
    c->setVisible(show);
    // A hidden cell keeps its old picture, which does no harm because showing it again sets the
    // picture anew.
    if (!show) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(c)) sprite->setSpriteFrame(won ? kWon : kLost);
}

void NN2HistoryCircleNode::setHistoryList(const std::string& history) {
    history_ = history;
    // The pager must learn the new length before the redraw, which indexes the string with the
    // pager's positions.
    pager_.reset(int(history_.size()));
    showHistoryList();
}

void NN2HistoryCircleNode::addHistoryList(char code) {
    // The window slides by one round: "3a5" with code "8" becomes "a58". An empty history has
    // nothing to drop and grows to one round.
    if (!history_.empty()) history_.erase(0, 1);
    history_ += code;
    pager_.reset(int(history_.size()));
    showHistoryList();
}

void NN2HistoryCircleNode::pageOlder() {
    // Redraws just when the pager reports true, so a refused page turn leaves the grid as it is.
    if (pager_.older()) showHistoryList();
}

void NN2HistoryCircleNode::pageNewer() {
    if (pager_.newer()) showHistoryList();
}

// Columns of the rounds on show; a column whose round is no WinMask digit, and the columns beyond
// the rounds shown, are hidden rather than left with an older round's cells.
void NN2HistoryCircleNode::showHistoryList() {
    for (int c = 0; c < BankerHistoryPager::kPage; ++c) {
        // The bound is tested before the string is indexed, so a history shorter than a page does
        // not read past its end.
        const int value = c < pager_.shown() ? winMaskValue(history_[size_t(pager_.first() + c)]) : -1;
        // Shown and won are separate: for "a" (10 = 8 + 2) rows 0 and 2 get the won picture and
        // rows 1 and 3 the lost one. For "0" all four show as lost, while -1 hides the whole
        // column.
        for (int r = 0; r < kRows; ++r) setIsShowIndex(r, c, value >= 0, value >= 0 && (value & (8 >> r)) != 0);
    }
}

// --- banker panel -------------------------------------------------------------------------------

NN2BankInfoNode* NN2BankInfoNode::create() {
    // Static, so the look stays alive after this call returns, and later panels share it. The
    // entries are filled by position and must keep the order of BankerPanelLook.
    static const banker::BankerPanelLook look = {
        "NN2BankInfoNode.csb",          "Niuniu2/baibian_ts_shijian_02.png", "Niuniu2/baibian_ts_shijian_01.png",
        "Niuniu2/baibian_ts_shijian_03.png", "%s               %.02f",       "%s             %s",
    };
    return banker::createWith<NN2BankInfoNode>(&NN2BankInfoNode::initWith, look);
}

// Writes the bare number with two decimals, 1234.5 as "1234.50"; a caption has to come from the
// layout.
void NN2BankInfoNode::setKeXiaFenText(double value) { banker::setText(label("Text_kexiafen"), banker::formatted("%.2f", value)); }
