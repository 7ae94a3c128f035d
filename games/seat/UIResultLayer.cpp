/*
 * Builds, opens and closes the list of round results for the card games. Subclasses turn vectors
 * of player data into rows: a template row from the layout is cloned, filled and appended to its
 * column. showResultActionBegin() opens the frame and shows the columns a little later;
 * showResultActionEnd() closes it and schedules a delayed resetUI(). A new row or a new opening
 * before that delay is over carries out the clear at once, so the rows of two rounds do not mix.
 * The frame can also be dragged, and a continue button may call back to the owner.
 */
#include "games/seat/UIResultLayer.h"

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "resources/tostr.h"

using engine::Node;
using engine::Vec2;
using engine::ui::Widget;

// Indexed by hand type. Types 1 to 9 match the number in the name, so 7 reads 牛七; 0, 10 and 11
// have names of their own.
const std::array<std::string, 12> NNHandNameTable = {"无牛", "牛一", "牛二", "牛三", "牛四", "牛五",
                                                     "牛六", "牛七", "牛八", "牛九", "牛牛", "金牛"};

namespace {
std::array<std::string, 13> makeYEHandKeys() {
    std::array<std::string, 13> keys;
    // The index equals the points, so 7 gives yeyeye_7dian. Entry 0 is not filled, and the two
    // special hands follow at 11 and 12.
    for (int points = 1; points <= 10; ++points)
        keys[static_cast<size_t>(points)] = "yeyeye_" + std::to_string(points) + "dian";
    keys[11] = "yeyeye_yeyeye";
    keys[12] = "yeyeye_zhadan";
    return keys;
}
}  // namespace

const std::array<std::string, 13> YEHandKeyTable = makeYEHandKeys();

const char* const SeatResultLayer::kEmptyMark = "Public/gy_nullflag.png";
const char* const SeatResultLayer::kLoseMark = "Public/gy_jiesuan_xs_shibai.png";
const char* const DZUIResultLayer::kBankerMark = "Public/gy_jiesuan_xs_D.png";

// The order of the columns counts, because the setters address them by index. ListView_rank is at
// 3 here but at 2 in the show hand list, which has no ListView_zhuang, so the code shared by both
// takes its indexes from members.
const ResultLayerConfig DZUIResultLayer::kConfig = {
    "Action/dz_sh/js_dezhousuoha.csb", "Action/dz_sh/js_dezhousuoha.csb", "DZResultNode.csb", 100,
    {{"ListView_nickname", "nickname1"}, {"ListView_sheng", "sheng1"}, {"ListView_zhuang", "zhuang1"},
     {"ListView_rank", "rank1"}, {"ListView_win", "win1"}},
    0.8f, false, "Sound/dz_sh/dz_effect_btn_click.mp3", true};
const ResultLayerConfig SHUIResultLayer::kConfig = {
    "Action/dz_sh/js_dezhousuoha.csb", "Action/dz_sh/js_dezhousuoha.csb", "SHResultNode.csb", 70,
    {{"ListView_nickname", "NickName1"}, {"ListView_sheng", "sheng1"}, {"ListView_rank", "rank1"},
     {"ListView_win", "win1"}},
    0.8f, true, "Sound/dz_sh/dz_effect_btn_click.mp3", false};
// The two Action files differ here: the jinhua frame is used together with a niuniu animation
// file, so a change to that file's clips affects this list too.
const ResultLayerConfig JHUIResultLayer::kConfig = {
    "Action/jinhua/js_jinhua.csb", "Action/niuniu/nn_jiesuan.csb", "JinhuaResultNode.csb", 70,
    {{"ListView_nickname", "Text_nickname"}, {"ListView_win", "ImageView_win"}, {"ListView_coin", "Text_coin"}},
    0.6f, true, "Sound/Jinhua/jinhua_btn_click.mp3", false};

namespace {
// Must stay above the two configurations that use it, since objects in one source file are
// initialised in the order of their definitions.
const std::vector<ResultColumn> kHandColumns = {
    {"ListView_nickname", "Text_nickname"}, {"ListView_zhuang", "ImageView_zhuang"},
    {"ListView_paixing", "Text_paixing"},   {"ListView_win", "ImageView_win"},
    {"ListView_dizhu", "Text_dizhu"},       {"ListView_coin", "Text_coin"},
};
}  // namespace

const ResultLayerConfig NNUIResultLayer::kConfig = {"Action/niuniu/nn_jiesuan.csb", "Action/niuniu/nn_jiesuan.csb",
                                                    "NNResultNode.csb", 70, kHandColumns, 0.6f, true,
                                                    "Sound/niuniu/nn_btn_click.mp3", false};
const ResultLayerConfig YEUIResultLayer::kConfig = {"Action/niuniu/nn_jiesuan.csb", "Action/niuniu/nn_jiesuan.csb",
                                                    "YEResultNode.csb", 70, kHandColumns, 0.6f, true,
                                                    "Sound/yeyeye/ye_btn_click.mp3", false};

// --- building -------------------------------------------------------------------------------

bool SeatResultLayer::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    shade_ = engine::LayerColor::create(engine::Color4B(30, 30, 30, config_.shadeOpacity), win.width, win.height);
    addChild(shade_);
    // Has to come before addTouchEvent(), which binds its listener to the frame node made here.
    initUI();
    addTouchEvent();
    return true;
}

// The touch handlers hold a bare pointer to this layer, so each listener still in drags_ has to
// leave the dispatcher before the layer is gone. At shutdown the director may have gone first, and
// then there is no dispatcher to ask.
SeatResultLayer::~SeatResultLayer() {
    if (auto* director = engine::Director::getInstanceIfAlive())
        for (const auto& drag : drags_) director->getEventDispatcher()->removeEventListener(drag.get());
}

void SeatResultLayer::initUI() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    home_ = Vec2(win.width / 2, win.height / 2);
    frame_ = loadLayoutAnimation(config_.frameFile, kOpen, kClose, config_.timelineFile);
    if (!frame_.node) {
        engine::log("result list: %s did not load, the frame is empty", config_.frameFile);
        frame_.node = Node::create();
    }
    frame_.node->setPosition(home_);
    addChild(frame_.node);

    resultNode_ = engine::LayoutLoader::createNode(config_.resultNodeFile);
    if (!resultNode_) {
        engine::log("result list: %s did not load, the list has no columns", config_.resultNodeFile);
        resultNode_ = Node::create();
    }
    frame_.node->addChild(resultNode_);
    if (Node* area = resultNode_->getChildByName("ResultKuang")) {
        // The frame takes the size of this area, which the touch test in addTouchEvent() uses as
        // the region to grab. The area serves only as a measure and is hidden.
        frame_.node->setContentSize(area->getContentSize());
        area->setVisible(false);
    }

    for (const ResultColumn& c : config_.columns) {
        Column column;
        column.list = dynamic_cast<engine::ui::ListView*>(resultNode_->getChildByName(c.list));
        if (column.list) column.row = dynamic_cast<Widget*>(column.list->getChildByName(c.row));
        if (!column.row) engine::log("result list: %s has no row %s", config_.resultNodeFile, c.row);
        // Added even when the list or the row was not found: a skipped entry would shift the index
        // of each later column. copyRow() gives null for such a column, so its setters add
        // nothing.
        columns_.push_back(column);
    }

    auto* button = dynamic_cast<engine::ui::Button*>(resultNode_->getChildByName("Button_continue"));
    if (config_.hasContinueButton && button) {
        // The copy belongs to the layer, not to the frame, so it stays at the bottom centre while
        // the frame is dragged or animated. The original inside the frame is hidden and disabled.
        button_ = static_cast<engine::ui::Button*>(button->clone());
        button_->setPosition(win.width / 2, 40);
        button_->addTouchEventListener([this](engine::Ref* sender, Widget::TouchEventType type) {
            btnCallback(sender, type);
        });
        addChild(button_);
        button->setVisible(false);
        button->setEnabled(false);
    }
}

engine::ui::ListView* SeatResultLayer::getColumn(size_t index) const {
    return index < columns_.size() ? columns_[index].list : nullptr;
}

// --- rows -----------------------------------------------------------------------------------

Widget* SeatResultLayer::copyRow(size_t column) {
    // The first new row after a close clears the old list right away. Otherwise the delayed clear
    // would come later and wipe the new rows as well.
    takePendingClear();
    if (column >= columns_.size() || !columns_[column].row || !columns_[column].list) return nullptr;
    // Cloning goes on after resetUI() has taken the template out of its list, so the column must
    // keep the template alive by itself.
    return columns_[column].row->clone();
}

void SeatResultLayer::addTextRow(size_t column, const std::string& text) {
    Widget* copy = copyRow(column);
    if (auto* row = dynamic_cast<engine::ui::Text*>(copy)) {
        row->setString(text);
        columns_[column].list->pushBackCustomItem(row);
    }
}

// With `keep` the row retains the picture of the template; otherwise `other` replaces it. A null
// copy or a template that is not an ImageView adds no row.
void SeatResultLayer::addPictureRow(size_t column, bool keep, const std::string& other) {
    Widget* copy = copyRow(column);
    if (auto* row = dynamic_cast<engine::ui::ImageView*>(copy)) {
        if (!keep) row->loadTexture(other);
        columns_[column].list->pushBackCustomItem(row);
    }
}

void SeatResultLayer::showListView(bool show) {
    for (const Column& column : columns_)
        if (column.list) column.list->setVisible(show);
}

void SeatResultLayer::resetUI() {
    for (Column& column : columns_) {
        if (!column.list) continue;
        column.list->removeAllItems();  // the first time this also takes out the template rows
    }
    frame_.node->setPosition(home_);
    // Dragging ends with the round: the frame then stays at home_ until addTouchEvent() registers
    // a listener again.
    if (drag_) removeDrag(drag_);
    drag_ = nullptr;
    if (config_.resetHidesLayer) setVisible(false);
}

// --- opening and closing --------------------------------------------------------------------

void SeatResultLayer::showResultActionBegin() {
    // Must come before setVisible(true), because the clear it may carry out can hide the layer.
    // Left pending, that clear would empty the list soon after it opened.
    takePendingClear();
    setVisible(true);
    showListView(false);
    frame_.play(kClipOpen, false);
    runAction(engine::Sequence::create(engine::DelayTime::create(config_.listsDelay),
                                       engine::CallFuncN::create([this](Node* n) { callBackShow2(n); })));
}

void SeatResultLayer::showResultActionEnd() {
    frame_.play(kClipClose, false);
    showListView(false);
    // A second close restarts the wait instead of adding another clear. The tagged action is the
    // only record that a clear is due; isClearPending() looks for it by this tag.
    stopAllActionsByTag(kPendingClearTag);
    auto* clear = engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                           engine::CallFuncN::create([this](Node* n) { callBackShow(n); }));
    clear->setTag(kPendingClearTag);
    runAction(clear);
}

bool SeatResultLayer::isClearPending() const { return getActionByTag(kPendingClearTag) != nullptr; }

void SeatResultLayer::takePendingClear() {
    if (!isClearPending()) return;
    // Stopped before the reset so that the clear happens once, here, and not again when the delay
    // runs out.
    stopAllActionsByTag(kPendingClearTag);
    resetUI();
}

void SeatResultLayer::callBackShow(Node*) { resetUI(); }

void SeatResultLayer::callBackShow2(Node*) { showListView(true); }

// --- drag and continue ----------------------------------------------------------------------

void SeatResultLayer::addTouchEvent() {
    takePendingClear();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        lastTouch_ = touch->getLocation();
        const Vec2& at = frame_.node->getPosition();
        const engine::Size& size = frame_.node->getContentSize();
        // The region is centred on the frame's position: a 600 x 400 frame at (640, 360) takes
        // touches from x 340 to 940 and y 160 to 560.
        return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height)
            .containsPoint(lastTouch_);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // The end handler stores the zero point to mark that no drag is on, and a zero in either
        // coordinate is read as that mark. Otherwise the frame moves by the step since the last
        // event, which keeps it under the finger.
        if (lastTouch_.x == 0 || lastTouch_.y == 0) return;
        const Vec2 location = touch->getLocation();
        frame_.node->setPosition(frame_.node->getPosition() + (location - lastTouch_));
        lastTouch_ = location;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) {
        lastTouch_ = Vec2::ZERO;
        engine::log("touch end");
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, frame_.node);
    // drags_ keeps the listener alive and lets the destructor find it; drag_ names the latest one,
    // which resetUI() removes.
    drags_.emplace_back(listener);
    drag_ = listener;
}

void SeatResultLayer::removeDrag(engine::EventListenerTouchOneByOne* listener) {
    getEventDispatcher()->removeEventListener(listener);
    for (auto it = drags_.begin(); it != drags_.end(); ++it)
        if (it->get() == listener) {
            // Erasing makes the iterator invalid, so the loop has to leave at once.
            drags_.erase(it);
            break;
        }
}

void SeatResultLayer::btnCallback(engine::Ref* sender, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    GameAudio::getInstance()->playEffect(config_.clickSound, false);
    auto* node = dynamic_cast<Node*>(sender);
    // The click sounds for any released button, but the owner is called only for the continue tag
    // and only if a callback is set.
    if (node && node->getTag() == kContinueTag && continue_) continue_();
}

// --- Texas hold'em and show hand ------------------------------------------------------------

void SeatRankResultLayer::setVecID(std::vector<unsigned int>& ids) {
    for (unsigned int id : ids) addTextRow(ids_, tostr(id));
}

// The rank is just the position in the vector, so the caller decides the order, and equal amounts
// get different ranks. For 12, 0 and -5 the ranks are 1, 2 and 3, and the last two get the losing
// mark because 0 does not count as a win.
void SeatRankResultLayer::addIncome(const std::vector<float>& amounts) {
    int rank = 0;
    for (float amount : amounts) {
        addTextRow(amounts_, tostr(amount));
        addPictureRow(marks_, amount > 0, kLoseMark);
        ++rank;
        addTextRow(ranks_, tostr(rank));
    }
}

void DZUIResultLayer::setVecIncome(std::vector<float>& amounts, std::vector<int>&) { addIncome(amounts); }

void DZUIResultLayer::setVecZhuang(std::vector<bool>& banker) {
    // Neither case keeps the template's picture: a row is added for each player, with the banker
    // mark or the empty one, so the column stays level with the others.
    for (bool isBanker : banker) addPictureRow(ZHUANG, false, isBanker ? kBankerMark : kEmptyMark);
}

// --- jinhua ---------------------------------------------------------------------------------

void JHUIResultLayer::setVecNickname(std::vector<unsigned int>& ids) {
    for (unsigned int id : ids) addTextRow(NICKNAME, tostr(id));
}

void JHUIResultLayer::setVecCoin(std::vector<float>& amounts) {
    for (float amount : amounts) {
        addTextRow(COIN, tostr(amount));
        // Text and mark are added in the same pass, so both columns gain one row per amount.
        addPictureRow(WIN, amount > 0, kLoseMark);
    }
}

// --- niuniu and three-card points -----------------------------------------------------------

void SeatHandResultLayer::setVecNickname(std::vector<std::string>& names) {
    for (const std::string& name : names) addTextRow(NICKNAME, name);
}

void SeatHandResultLayer::setVecZhuang(std::vector<bool>& banker) {
    // Here the template already carries the banker picture, so only the other players need a
    // texture loaded.
    for (bool isBanker : banker) addPictureRow(ZHUANG, isBanker, kEmptyMark);
}

void SeatHandResultLayer::setVecPaixing(std::vector<int>& types) {
    for (int type : types) addTextRow(PAIXING, handName(type));
}

void SeatHandResultLayer::setVecWin(std::vector<bool>& wins) {
    for (bool won : wins) addPictureRow(WIN, won, noWinMark_);
}

void SeatHandResultLayer::setVecDizhu(std::vector<float>& stakes) {
    // A stake of 0 still adds a row, with a blank text, so that the stakes below it stay beside
    // their players.
    for (float stake : stakes) addTextRow(DIZHU, stake == 0 ? " " : tostr(stake));
}

void SeatHandResultLayer::setVecCoin(std::vector<float>& coins) {
    for (float coin : coins) addTextRow(COIN, tostr(coin));
}

std::string NNUIResultLayer::handName(int type) const {
    if (type < 0 || type >= static_cast<int>(NNHandNameTable.size())) {
        engine::log("result list: no niuniu hand type %d", type);
        // The caller adds a row for this empty name too, so an unknown type costs one text and
        // does not shift the rows after it.
        return "";
    }
    return NNHandNameTable[static_cast<size_t>(type)];
}

std::string YEUIResultLayer::handName(int type) const {
    if (type < 0 || type >= static_cast<int>(YEHandKeyTable.size())) {
        engine::log("result list: no three-card points hand type %d", type);
        return "";
    }
    // The table holds keys, not names: the text comes from the configuration, so type 7 looks up
    // yeyeye_7dian.
    return ChineseConfig::getInstance()->getValueByName(YEHandKeyTable[static_cast<size_t>(type)]);
}
