/*
 * Draws baccarat's road, history strip, points lists and card deal. The road and the strip first
 * hand new data to their models and then redraw from them, so the nodes on screen follow the
 * model. The dealing node works in steps: resetUI clears it, setCardValue loads pictures, counts
 * and points, and then either showCard reveals everything or outCard starts a chain in which each
 * landed card launches the next. Child nodes are looked up by name or tag in the loaded layouts,
 * so these strings and numbers must match the layout files.
 */
#include "games/banker/baccarat/BJLNodes.h"

#include "core/audio/GameAudio.h"
#include "engine/actions/Actions.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "games/banker/baccarat/BJLRes.h"
#include "resources/ResourceTables.h"
#include "resources/tostr.h"

namespace {

constexpr const char* kPointLayout = "BaccaratPointNode.csb";
constexpr const char* kLuziLayout = "BaccaratLuziNode.csb";
constexpr const char* kHistoryLayout = "BaccaratHistoryNode.csb";
constexpr const char* kOutCardLayout = "BaccaratOutCardNode.csb";
constexpr const char* kSoundDeal = "Sound/baccarat/BJL_Deal_Card.mp3";
constexpr int kTagOlder = 301;
constexpr int kTagNewer = 302;
constexpr int kTagCircle = 310;
// The same number as kTagOlder, but the two are looked up in different layouts, the dealing panels
// and the history strip, so they do not meet.
constexpr int kTagPlayerCard = 301;
constexpr int kTagBankerCard = 401;
constexpr int kTagPlayerPoints = 5001;
constexpr int kTagBankerPoints = 6001;
constexpr int kShownPoints = 11;
// The strip's heights by Point_Result: banker, player, tie.
constexpr float kCircleHeights[3] = {95, 60, 26};

}  // namespace

using banker::onPress;

// --- bead ---------------------------------------------------------------------------------------

BJLPointNode* BJLPointNode::create(const engine::Node* templ) {
    return banker::createWith<BJLPointNode>(&BJLPointNode::initWith, templ);
}

// With a template the bead gets its own clone and the template stays with the caller, ready for
// the next bead. Both pair dots start hidden, whatever the layout shows.
bool BJLPointNode::initWith(const engine::Node* templ) {
    if (!Node::init()) return false;
    if (templ) {
        root_ = templ->clone();
        addChild(root_);
    } else {
        root_ = banker::loadLayout(kPointLayout, this);
    }
    setXiandui(false);
    setZhuangdui(false);
    return true;
}

void BJLPointNode::setResult(int result) {
    result_ = result;
    // An unknown result is still remembered for getResult, but the picture stays as it was; the
    // check keeps the table index within 0 to 2.
    if (result < 0 || result > 2) return;
    if (auto* sprite = dynamic_cast<engine::Sprite*>(part("Sprite_main"))) sprite->setSpriteFrame(BJLBeadPicTable[size_t(result)]);
}

void BJLPointNode::setXiandui(bool flag) {
    xianDui_ = flag;
    if (engine::Node* dot = part("Sprite_xiandui")) dot->setVisible(flag);
}

void BJLPointNode::setZhuangdui(bool flag) {
    zhuangDui_ = flag;
    if (engine::Node* dot = part("Sprite_zhuangdui")) dot->setVisible(flag);
}

// --- road popup ---------------------------------------------------------------------------------

BJLLuziNode* BJLLuziNode::create() { return engine::createWithInit<BJLLuziNode>(); }

// The popup base loads the layout, takes the size of "Sprite_bg" and swallows the touches inside
// it while shown; the road adds its close button and the drag.
bool BJLLuziNode::init() {
    if (!initWithLayout(kLuziLayout)) return false;
    onPress(root_->getChildByName("Button_close"), [this] { setIsShow(false); });
    texts_ = root_->getChildByName("Layout_Text");
    if (engine::Node* origin = root_->getChildByName("Node_luzibeginpoint")) origin_ = origin->getPosition();
    // Loaded once and cloned for each bead, so that redrawing a full road does not load the layout
    // up to 180 times.
    beadTemplate_ = engine::LayoutLoader::createNode(kPointLayout);
    engine::EventListenerTouchOneByOne* listener = touchListener();
    // The base's handler is kept and called from the new one, so its hit test still decides
    // whether the touch is taken; the new one only notes where the touch began.
    auto inside = listener->onTouchBegan;
    listener->onTouchBegan = [this, inside](engine::Touch* touch, engine::Event* event) {
        last_ = touch->getLocation();
        return inside(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event*) {
        // A zero coordinate in last_ stands for no drag under way; onTouchEnded puts it back to
        // that state.
        if (last_.x == 0 || last_.y == 0) return;
        const engine::Vec2 now = touch->getLocation();
        // The popup moves by the step since the last event, not to the finger. From (100, 200) to
        // (110, 195) it shifts by (10, -5). last_ must then take the new point, or the next event
        // would add the same step again.
        setPosition(getPosition() + (now - last_));
        last_ = now;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { last_ = engine::Vec2(); };
    updateTextValue();
    return true;
}

void BJLLuziNode::setLuziInfo(const std::string& road) {
    // beads_ and cells_ hold plain pointers to child nodes, so both have to be emptied together
    // with the removal; otherwise beadAt could hand out a bead that is gone.
    for (BJLPointNode* bead : beads_) bead->removeFromParent();
    beads_.clear();
    for (auto& column : cells_) column.fill(nullptr);
    road_.setRoad(road);
    // Only what the grid holds at the end is drawn: at most 180 beads, however long the road.
    for (int c = 0; c < BeadRoad::kColumns; ++c) {
        for (int r = 0; r < BeadRoad::kRows; ++r) {
            const BeadRoad::Bead* bead = road_.at(c, r);
            if (!bead) continue;
            BJLPointNode* node = BJLPointNode::create(beadTemplate_.get());
            node->setResult(bead->result);
            node->setXiandui(bead->playerPair);
            node->setZhuangdui(bead->bankerPair);
            // Columns run to the right and rows downwards. The bead at column 2, row 3 sits 34 to
            // the right of the origin and 51 below it.
            node->setPosition(origin_.x + float(c) * kSpacing, origin_.y - float(r) * kSpacing);
            addChild(node);
            beads_.push_back(node);
            cells_[size_t(c)][size_t(r)] = node;
        }
    }
    updateTextValue();
}

BJLPointNode* BJLLuziNode::beadAt(int column, int row) const {
    if (column < 0 || column >= BeadRoad::kColumns || row < 0 || row >= BeadRoad::kRows) return nullptr;
    return cells_[size_t(column)][size_t(row)];
}

engine::Node* BJLLuziNode::statistic(const char* name) const { return texts_ ? texts_->getChildByName(name) : nullptr; }

// Reads all its figures from road_, so it has to run after setRoad. In naturals() and pairs() true
// asks for the banker's count and false for the player's.
void BJLLuziNode::updateTextValue() {
    banker::setText(statistic("Text_zhuangpercent"), road_.shareText(ResultZhuang));
    banker::setText(statistic("Text_xianpercent"), road_.shareText(ResultXian));
    banker::setText(statistic("Text_pingpercent"), road_.shareText(ResultPing));
    banker::setText(statistic("Text_zhuangtw"), tostr(road_.naturals(true)));
    banker::setText(statistic("Text_xiantw"), tostr(road_.naturals(false)));
    banker::setText(statistic("Text_zhuangduizi"), tostr(road_.pairs(true)));
    banker::setText(statistic("Text_xianduizi"), tostr(road_.pairs(false)));
}

// --- history strip ------------------------------------------------------------------------------

BJLHistoryCircleNode* BJLHistoryCircleNode::create() { return engine::createWithInit<BJLHistoryCircleNode>(); }

bool BJLHistoryCircleNode::init() {
    if (!Layer::init()) return false;
    setContentSize(engine::Size());
    root_ = banker::loadLayout(kHistoryLayout, this);
    circles_ = root_->getChildByName("Layout_history");
    onPress(root_->getChildByTag(kTagOlder), [this] { pageOlder(); });
    onPress(root_->getChildByTag(kTagNewer), [this] { pageNewer(); });
    showHistoryList();
    return true;
}

// Index 0 to 9 maps to tags 310 to 319. The result is nullptr when the layout lacks the panel or
// the circle, and showHistoryList skips such a circle.
engine::Node* BJLHistoryCircleNode::circle(int index) const {
    return circles_ ? circles_->getChildByTag(kTagCircle + index) : nullptr;
}

engine::Node* BJLHistoryCircleNode::text(const char* name) const {
    engine::Node* texts = root_->getChildByName("Layout_Text");
    return texts ? texts->getChildByName(name) : nullptr;
}

void BJLHistoryCircleNode::setHistoryList(const std::string& road) {
    strip_.setRoad(road);
    showHistoryList();
}

void BJLHistoryCircleNode::addHistoryList(Point_Result result) {
    strip_.add(result);
    showHistoryList();
}

// The strip reports whether the window moved; at the end of its range nothing is redrawn.
void BJLHistoryCircleNode::pageOlder() {
    if (strip_.older()) showHistoryList();
}

void BJLHistoryCircleNode::pageNewer() {
    if (strip_.newer()) showHistoryList();
}

// The circles of the window shown at their winners' heights; the others hidden.
void BJLHistoryCircleNode::showHistoryList() {
    const BankerHistoryPager& pager = strip_.pager();
    for (int i = 0; i < BankerHistoryPager::kPage; ++i) {
        engine::Node* c = circle(i);
        if (!c) continue;
        const bool shown = i < pager.shown();
        c->setVisible(shown);
        // Circle i stands for result first() + i, so with first() at 5 circle 0 shows
        // results()[5]. Only the height changes and the x stays as laid out. Hidden circles must
        // not reach this lookup, as their index may lie past the last result.
        if (shown) c->setPositionY(kCircleHeights[size_t(strip_.results()[size_t(pager.first() + i)])]);
    }
    banker::setText(text("Text_zhuangjushu"), tostr(strip_.count(ResultZhuang)));
    banker::setText(text("Text_xianjushu"), tostr(strip_.count(ResultXian)));
    banker::setText(text("Text_pingjushu"), tostr(strip_.count(ResultPing)));
}

// --- banker panel -------------------------------------------------------------------------------

BJLBankInfoNode* BJLBankInfoNode::create() {
    static const banker::BankerPanelLook look = {
        "BaccaratBankInfoNode.csb",          "baccarat/baijia_ts_shijian_02.png", "baccarat/baijia_ts_shijian_01.png",
        "baccarat/baijia_ts_shijian_03.png", "%s             %.02f",              "%s             %s",
    };
    return banker::createWith<BJLBankInfoNode>(&BJLBankInfoNode::initWith, look);
}

void BJLBankInfoNode::setKeXiaFenText(double banker, double player, double tie) {
    banker::setText(label("Text_zhuangkexiafen"), banker::formatted("%.2f", banker));
    banker::setText(label("Text_xiankexiafen"), banker::formatted("%.2f", player));
    banker::setText(label("Text_pingkexiafen"), banker::formatted("%.2f", tie));
}

// The tag is the side's base plus the index: index 3 is 5004 for the player and 6004 for the
// banker.
engine::Node* BJLBankInfoNode::pointLabel(bool banker, int index) const {
    engine::Node* list = root_->getChildByName(banker ? "ListView_zhuang" : "ListView_xian");
    return list ? list->getChildByTag((banker ? kTagBankerPoints : kTagPlayerPoints) + index) : nullptr;
}

void BJLBankInfoNode::setHistoryPos(const std::vector<int>& bankerPoints, const std::vector<int>& playerPoints) {
    // Cut to the shorter list, so the shared index i stays inside both.
    const int s = int(std::min(playerPoints.size(), bankerPoints.size()));
    // Up to 11 rounds start at 0; beyond that the oldest are skipped. With 25 rounds start is 14,
    // so rounds 14 to 24 land on labels 0 to 10, the newest last.
    const int start = s < kShownPoints + 1 ? 0 : s - kShownPoints;
    for (int i = start; i < s; ++i) {
        banker::setText(pointLabel(false, i - start), tostr(playerPoints[size_t(i)]));
        banker::setText(pointLabel(true, i - start), tostr(bankerPoints[size_t(i)]));
    }
}

// --- dealing ------------------------------------------------------------------------------------

BJLOutCardNode* BJLOutCardNode::create() { return engine::createWithInit<BJLOutCardNode>(); }

bool BJLOutCardNode::init() {
    if (!Node::init()) return false;
    // Added before the layout so that it is drawn beneath the cards.
    auto* dim = engine::LayerColor::create(engine::Color4B(30, 30, 30, 70));
    dim->setScale(5);
    addChild(dim);
    root_ = banker::loadLayout(kOutCardLayout, this);
    if (engine::Node* deck = root_->getChildByName("Node_beginPoint")) deck_ = deck->getPosition();
    resetUI();
    return true;
}

// Gives nullptr when the panel is missing or the tagged child is not a sprite, so callers test the
// result before use.
engine::Sprite* BJLOutCardNode::cardSprite(bool banker, int index) const {
    engine::Node* panel = root_->getChildByName(banker ? "Panel_zhuang" : "Panel_xian");
    return panel ? dynamic_cast<engine::Sprite*>(panel->getChildByTag((banker ? kTagBankerCard : kTagPlayerCard) + index)) : nullptr;
}

engine::Node* BJLOutCardNode::pointLabel(bool banker) const {
    return root_->getChildByName(banker ? "Text_zhuangpos" : "Text_xianpos");
}

// Stops a running deal by taking its flying card away, then hides the cards and blanks the labels.
// The counts drop to 0 as well, so setCardValue has to follow before the next deal or showCard.
// The stored points stay until then, but are not on screen.
void BJLOutCardNode::resetUI() {
    if (flying_) {
        flying_->removeFromParent();
        flying_ = nullptr;
    }
    for (bool banker : {false, true}) {
        for (int i = 0; i < BaccaratGame::kSideCards; ++i) {
            if (engine::Sprite* card = cardSprite(banker, i)) card->setVisible(false);
        }
        banker::setText(pointLabel(banker), "");
    }
    counter_ = playerCount_ = bankerCount_ = 0;
}

// Prepares the cards without revealing them: showCard or the landing of each flight makes them
// visible. Counts are capped at the sprites a side has, so a longer list loses its tail.
void BJLOutCardNode::setCardValue(const std::vector<int>& playerCards, const std::vector<int>& bankerCards, int playerPoints,
                                  int bankerPoints, bool hasPoints) {
    playerCount_ = std::min(int(playerCards.size()), BaccaratGame::kSideCards);
    bankerCount_ = std::min(int(bankerCards.size()), BaccaratGame::kSideCards);
    for (int i = 0; i < playerCount_; ++i) {
        if (engine::Sprite* card = cardSprite(false, i)) card->setSpriteFrame(cardPicture(playerCards[size_t(i)]));
    }
    for (int i = 0; i < bankerCount_; ++i) {
        if (engine::Sprite* card = cardSprite(true, i)) card->setSpriteFrame(cardPicture(bankerCards[size_t(i)]));
    }
    playerPoints_ = playerPoints;
    bankerPoints_ = bankerPoints;
    hasPoints_ = hasPoints;
}

// Needs the counts from setCardValue; right after resetUI it gives 0. Four cards take 2.2 s and
// six take 3.3 s.
float BJLOutCardNode::getOutCardTime() const {
    // (4 + a third card of each side) x 0.55 s for a whole deal; a short side deals what it has.
    return float(playerCount_ + bankerCount_) * kCardTime;
}

void BJLOutCardNode::showCard() {
    for (int i = 0; i < playerCount_; ++i) {
        if (engine::Sprite* card = cardSprite(false, i)) card->setVisible(true);
    }
    for (int i = 0; i < bankerCount_; ++i) {
        if (engine::Sprite* card = cardSprite(true, i)) card->setVisible(true);
    }
    setTextValue();
}

void BJLOutCardNode::setTextValue() {
    banker::setText(pointLabel(false), hasPoints_ ? tostr(playerPoints_) : "");
    banker::setText(pointLabel(true), hasPoints_ ? tostr(bankerPoints_) : "");
}

// Launches one card and returns. When it lands, fapaiActionDone raises the counter and calls this
// again, until the counter reaches 6 and the points are written. The points therefore appear only
// after the last card; with no cards at all they appear at once, without a sound.
void BJLOutCardNode::outCard() {
    // Counter n: an even n is player card n / 2, an odd n banker card (n - 1) / 2. A side deals
    // only the cards it has, so a short side ends early.
    for (;;) {
        if (counter_ >= 2 * BaccaratGame::kSideCards) {
            setTextValue();
            return;
        }
        const bool banker = counter_ % 2 == 1;
        const int index = counter_ / 2;
        // With two player cards and three banker cards, counters 0 to 3 are dealt, 4 is skipped
        // because index 2 is not below 2, and 5 deals the banker's third card.
        if (index < (banker ? bankerCount_ : playerCount_)) break;
        counter_ += 1;
    }
    GameAudio::getInstance()->playEffect(kSoundDeal, false);
    const bool banker = counter_ % 2 == 1;
    engine::Sprite* target = cardSprite(banker, counter_ / 2);
    engine::Vec2 to = deck_;
    // The target's position is relative to its side panel, while the flying card is a child of
    // root_, so the panel's position is added. Without a target the card flies back to the deck.
    if (target && target->getParent()) to = target->getParent()->getPosition() + target->getPosition();
    using namespace engine;
    Sprite* card = Sprite::createWithSpriteFrameName(CardPicTable[0]);
    // An empty sprite still runs the sequence, so the deal goes on to its end even without the
    // card back picture.
    if (!card) card = Sprite::create();
    card->setRotation3D(Vec3(0, 0, 0));
    card->setPosition(deck_);
    card->setVisible(false);
    root_->addChild(card);
    flying_ = card;
    // The timed steps, 0.2 + 0.2 + 0.15, add up to kCardTime. getOutCardTime relies on that sum,
    // so a changed duration here needs the same change there. The callback comes last, once the
    // flying card is hidden and the real one can take its place.
    card->runAction(Sequence::create(Show::create(), MoveTo::create(0.2f, Vec2(deck_.x, 0)), MoveTo::create(0.2f, to),
                                     RotateTo::create(0.15f, Vec3(0, 180, 0)), Hide::create(), Place::create(deck_),
                                     CallFunc::create([this] { fapaiActionDone(); })));
}

void BJLOutCardNode::fapaiActionDone() {
    if (flying_) {
        flying_->removeFromParent();  // the flying card goes once it has landed
        flying_ = nullptr;
    }
    // Must use the counter before it is raised: counter 3 reveals the banker's card at index 1,
    // and only then does 4 become the next to deal.
    if (engine::Sprite* card = cardSprite(counter_ % 2 == 1, counter_ / 2)) card->setVisible(true);
    counter_ += 1;
    outCard();
}
