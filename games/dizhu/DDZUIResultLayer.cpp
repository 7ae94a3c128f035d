/*
 * Builds and fills the settlement panel on top of the seat tables' result list. init hides the
 * columns, the landlord marks and the figures; showResultActionBegin starts the base opening and
 * brings all three back after the delay in kConfig. The setters may run while the panel's content
 * is still hidden, since they change texts, rows or single marks inside a hidden list. Widgets are
 * looked up in the result node on use, and a missing one is passed over.
 */
#include "games/dizhu/DDZUIResultLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "games/dizhu/DDZGameDelegate.h"

namespace DDZ {

namespace {
// showFigures walks this list, so a figure left out here would not be hidden before the opening.
const char* const kFigures[] = {"Text_dizhu", "Text_jiaofen", "Text_zhadan", "Text_huojian",
                                "Text_chuntian", "Text_fanchun", "Text_zongbeishu"};
}

// The four list pairs stand in the order of the Column values, which pick the column when rows are
// added.
const ResultLayerConfig DDZUIResultLayer::kConfig = {
    "Action/dizhu/js_dizhu.csb", "Action/dizhu/js_dizhu.csb", "DDZResultNode.csb", 50,
    {{"ListView_nickname", "Text_nickname"}, {"ListView_win", "Panel_win"}, {"ListView_jiabei", "Text_jiabei"},
     {"ListView_coin", "Text_coin"}},
    0.6f, true, "dizhu/click.mp3", false};

DDZUIResultLayer* DDZUIResultLayer::create(DDZGameDelegate* delegate) {
    return engine::createWithInit<DDZUIResultLayer>(delegate);
}

bool DDZUIResultLayer::init(DDZGameDelegate* delegate) {
    // The base comes first, because the code below reads the result node and the frame.
    if (!SeatResultLayer::init()) return false;
    delegate_ = delegate;
    // The frame drags over the area of the panel's background picture, which is not shown itself.
    if (engine::Node* background = getResultNode()->getChildByName(kBackground)) {
        getFrameNode()->setContentSize(background->getContentSize());
        background->setVisible(false);
    } else {
        engine::log("dou dizhu settlement: %s has no %s; the panel does not drag", kConfig.resultNodeFile, kBackground);
    }
    // The request goes out before the removal, which can destroy this layer and the callback with
    // it; nothing may touch the layer afterwards.
    setContinueCallback([this] {
        if (delegate_) delegate_->sendContinueGame();
        removeFromParentAndCleanup(true);
    });
    showFigures(false);
    return true;
}

void DDZUIResultLayer::showResultActionBegin() {
    SeatResultLayer::showResultActionBegin();
    // The figures and the landlord marks open with the columns.
    runAction(engine::Sequence::create(engine::DelayTime::create(kConfig.listsDelay),
                                       engine::CallFunc::create([this] { showFigures(true); })));
}

engine::ui::Text* DDZUIResultLayer::getFigure(const char* name) const {
    return getResultNode() ? getResultNode()->getChildByName<engine::ui::Text*>(name) : nullptr;
}

engine::Node* DDZUIResultLayer::getLandlordItem(int index) const {
    engine::Node* list = getResultNode() ? getResultNode()->getChildByName("ListView_shenfen") : nullptr;
    return list ? list->getChildByTag(kLandlordFirstTag + index) : nullptr;
}

void DDZUIResultLayer::emptyColumn(Column column) {
    if (engine::ui::ListView* list = getColumn(column)) list->removeAllItems();
}

void DDZUIResultLayer::setFigure(const char* name, int n) {
    if (engine::ui::Text* text = getFigure(name)) text->setString(std::to_string(n));
}

// The marks are the layout's own items and are only switched, so a list shorter than the last one
// leaves the later marks as they were.
void DDZUIResultLayer::setListviewShenfen(const std::vector<bool>& landlords) {
    for (size_t i = 0; i < landlords.size(); ++i) {
        engine::Node* item = getLandlordItem(int(i));
        if (!item) {
            engine::log("dou dizhu settlement: no landlord mark for row %zu; skipped", i);
            continue;
        }
        item->setVisible(landlords[i]);
    }
}

void DDZUIResultLayer::setListviewNickname(const std::vector<unsigned>& ids) {
    emptyColumn(NICKNAME);
    // The id prints as a signed int: 4294967295 becomes -1.
    for (unsigned id : ids) addTextRow(NICKNAME, std::to_string(int(id)));
}

void DDZUIResultLayer::setListviewWin(const std::vector<bool>& wins) {
    emptyColumn(WIN);
    for (bool win : wins) {
        engine::ui::Widget* row = copyRow(WIN);
        auto* badge = row ? dynamic_cast<engine::ui::ImageView*>(row->getChildByName(kBadge)) : nullptr;
        if (!badge) {
            engine::log("dou dizhu settlement: no %s in the win row; no badge", kBadge);
            // Rows are copies of one template, so if this one lacks the picture the next would
            // too; the emptied column then stays empty.
            return;
        }
        badge->loadTexture(win ? kWinBadge : kLossBadge);
        getColumn(WIN)->pushBackCustomItem(row);
    }
}

void DDZUIResultLayer::setListviewJiabei(const std::vector<bool>& doubled) {
    emptyColumn(JIABEI);
    for (bool d : doubled) addTextRow(JIABEI, d ? "2" : "1");
}

void DDZUIResultLayer::setListviewCoin(const std::vector<float>& coins) {
    emptyColumn(COIN);
    for (float c : coins) addTextRow(COIN, formatAmount(double(c)));
}

void DDZUIResultLayer::showFigures(bool show) {
    showListView(show);
    if (engine::Node* list = getResultNode() ? getResultNode()->getChildByName("ListView_shenfen") : nullptr) {
        list->setVisible(show);
    }
    for (const char* name : kFigures) {
        if (engine::ui::Text* text = getFigure(name)) text->setVisible(show);
    }
}

}  // namespace DDZ
