/*
 * Runs the dice double-up as a small state machine. A scheduled update starts the dealer animation
 * for the current state and sets busy_, which blocks further steps until an animation's callback,
 * the server's reply or a restart clears it. The panel's buttons send the bet or set a new stake
 * and restart the round; the reply moves the dealer on to opening, and the dice appear while he
 * opens. The layer and its panel share the player record of the delegate: its round income is the
 * held win, and its bet odds the part of it at stake.
 */
#include "games/shuihu/BibeiLayer.h"

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/ui/UIWarning.h"
#include "core/util/PlatformUtils.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuGameScene.h"
#include "games/shuihu/ShuihuResources.h"

namespace {

constexpr float kAnimationTime = 1.5f;
constexpr float kWaitTime = 1.0f;
constexpr float kFadeTime = 0.2f;
constexpr float kFlashPause = 0.1f;
constexpr int kFlashes = 3;
constexpr const char* kDiceSound = "Shuihu/SecondPart/Dice_Number%d.mp3";

// Converts the held win from money to credits by dividing by the room's dizhu: 50 at a dizhu of
// 0.5 is 100 credits. A dizhu of 0 or less gives 0 instead of a division by zero.
float heldCredits(SHuGameDelegate* d) {
    const float dizhu = d->getRoomInfo()->getRoomDizhu();
    return dizhu > 0 ? d->getPlayerInfo()->getThisRoundIncome() / dizhu : 0;
}

}  // namespace

// --- the strip ------------------------------------------------------------------------------------

BibeiResultNode* BibeiResultNode::create() { return engine::createWithInit<BibeiResultNode>(); }

bool BibeiResultNode::init() {
    if (!Node::init()) return false;
    container_ = engine::Node::create();
    addChild(container_);
    return true;
}

void BibeiResultNode::addResult(int result) {
    if (result < 0 || result > 2) {
        engine::log("double-up strip: result %d outside 0..2; not shown", result);
        return;
    }
    auto* picture = engine::Sprite::createWithSpriteFrameName(ShuihuRes::format("Shuihu/SecondPart/Result_%02d.png", result + 1));
    // An empty sprite stands in for a missing frame, so results_ and pictures_ stay the same
    // length and can be trimmed together below.
    if (!picture) picture = engine::Sprite::create();
    picture->setAnchorPoint(engine::Vec2(0, 0.5f));
    // next_ counts throws, not the pictures kept, so it doesn't fall when old ones go: the 21st
    // picture stands at 20 x 80 = 1600. The container's shift of 80 to the left per throw makes up
    // for the growing positions.
    picture->setPosition(float(next_) * kStep, 0);
    ++next_;
    container_->addChild(picture);
    results_.push_back(result);
    pictures_.push_back(picture);
    while (results_.size() > kKept) {
        pictures_.front()->removeFromParent();
        pictures_.pop_front();
        results_.pop_front();
    }
    container_->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                                   engine::MoveBy::create(0.5f, engine::Vec2(-kStep, 0))));
}

// --- the layer ------------------------------------------------------------------------------------

BibeiLayer* BibeiLayer::create(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    return engine::createWithInit<BibeiLayer>(scene, delegate);
}

BibeiLayer::~BibeiLayer() = default;

bool BibeiLayer::init(ShuihuGameScene* scene, SHuGameDelegate* delegate) {
    if (!initWithLayout(scene, delegate, kLayout)) return false;
    // Gives null both for a missing node and for one that is not a sprite; the test below catches
    // either, so the other methods use these pointers unchecked.
    auto sprite = [this](const char* name) { return dynamic_cast<engine::Sprite*>(root_->findDescendantByName(name)); };
    bossLost_ = sprite("Sprite_boss_lost");
    bossOpen_ = sprite("Sprite_boss_open");
    bossThrow_ = sprite("Sprite_boss_throw");
    bossWait_ = sprite("Sprite_boss_wait");
    bossWin_ = sprite("Sprite_boss_win");
    dice_ = root_->findDescendantByName("Node_dice");
    areas_[0] = root_->findDescendantByName("Sprite_table_small");
    areas_[1] = root_->findDescendantByName("Sprite_table_ping");
    areas_[2] = root_->findDescendantByName("Sprite_table_big");
    yuanbao_ = root_->findDescendantByName("Node_yuanbao");
    gold2_ = root_->findDescendantByName("Sprite_gold2");
    if (!bossLost_ || !bossOpen_ || !bossThrow_ || !bossWait_ || !bossWin_ || !dice_ || !areas_[0] || !areas_[1] ||
        !areas_[2] || !yuanbao_ || !gold2_) {
        engine::log("%s: a node of the double-up is missing", kLayout);
        return false;
    }
    strip_ = BibeiResultNode::create();
    strip_->setPosition(0, 590);
    addChild(strip_);
    panel_ = UIBibeiNode::create(this, delegate_);
    if (!panel_) return false;
    addChild(panel_);
    // Needs panel_, because restartGame writes the panel's labels. The update is scheduled last,
    // when every node it touches exists.
    restartGame();
    schedule(schedule_selector(BibeiLayer::update), kTick);
    return true;
}

engine::Node* BibeiLayer::area(int result) const { return areas_[ShuihuRes::clampIndex(result, 3)]; }

void BibeiLayer::restartLabels() {
    const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    // The stake in money, while the stake label shows credits. With an income of 50, odds of 2 and
    // a dizhu of 0.5, 100 is staked: a balance of 1000 shows as 900, the stake as 200 credits, and
    // the net result is 900 less the gold at login.
    const double staked = double(p->getThisRoundIncome()) * double(p->getBetOdds());
    panel_->setDefen(0);
    panel_->setYuanbao(float(p->getPlayerGold() - staked));
    panel_->setYazhu(p->getBetOdds() * heldCredits(delegate_));
    panel_->setShuying(float(p->getPlayerGold() - staked - p->getLoginGold()));
}

// Differs from restartLabels in two labels: the held win is shown in whole credits, and the stake
// reads 0 because the throw is over.
void BibeiLayer::resultLabels() {
    const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    const double staked = double(p->getThisRoundIncome()) * double(p->getBetOdds());
    panel_->setDefen(ShuihuMoney::wholeCredits(heldCredits(delegate_)));
    panel_->setYuanbao(float(p->getPlayerGold() - staked));
    panel_->setYazhu(0);
    panel_->setShuying(float(p->getPlayerGold() - staked - p->getLoginGold()));
}

// Puts the table back to the start of a throw. Clearing busy_ together with setting kThrowing lets
// the next update start the shake; that update also hides the other dealer figures, which are left
// alone here.
void BibeiLayer::restartGame() {
    bossThrow_->setVisible(true);
    dice_->setVisible(false);
    for (engine::Node* a : areas_) {
        a->stopAllActions();
        a->setOpacity(0);
    }
    yuanbao_->setVisible(false);
    busy_ = false;
    dealer_ = kThrowing;
    restartLabels();
}

void BibeiLayer::dealerAnimation(engine::Sprite* sprite, const char* format, int from, int to, bool restore, int loops,
                                 engine::FiniteTimeAction* then) {
    // One dealer figure shows at a time. Stopping the actions also ends the endless waiting loop
    // when the reply arrives, and drops a callback that has not run yet.
    for (engine::Sprite* s : {bossLost_, bossOpen_, bossThrow_, bossWait_, bossWin_}) {
        s->stopAllActions();
        s->setVisible(false);
    }
    sprite->setVisible(true);
    // A negative loop count marks the endless waiting animation, which has its own shorter time.
    const float time = loops < 0 ? kWaitTime : kAnimationTime;
    auto* animate = engine::Animate::create(PlatformUtils::createAnimation(format, from, to, restore, time, loops));
    if (then) {
        sprite->runAction(engine::Sequence::create(animate, then));
    } else {
        sprite->runAction(animate);
    }
}

void BibeiLayer::update(float) {
    if (busy_) return;
    switch (dealer_) {
        case kThrowing:
            busy_ = true;
            GameAudio::getInstance()->playEffect("Shuihu/SecondPart/Shake_Dice.mp3");
            // busy_ is released only when the shake ends, and the choice appears at that same
            // moment, so no bet can be placed during the throw.
            dealerAnimation(bossThrow_, "Shuihu/Animation/Boss/Throw/%d.png", 0, 12, true, 1, engine::CallFunc::create([this] {
                                panel_->setUIState(BIBEI_UI_CHOOSE);
                                busy_ = false;
                                dealer_ = kWaiting;
                                for (engine::Node* a : areas_) playFlashAnimation(a, kFlashes);
                            }));
            break;
        case kWaiting:
            // No callback clears busy_ here: the dealer waits until onBibeiResult does so.
            busy_ = true;
            dealerAnimation(bossWait_, "Shuihu/Animation/Boss/Wait/%d.png", 1, 3, false, -1, nullptr);
            break;
        case kOpening:
            busy_ = true;
            dealerAnimation(bossOpen_, "Shuihu/Animation/Boss/Open/%d.png", 0, 6, true, 1, engine::CallFunc::create([this] {
                                busy_ = false;
                                dealer_ = kShowing;
                            }));
            break;
        case kShowing:
            // Stays set on both paths out: after a win the option buttons restart the round or
            // leave, after a loss the scene changes. Without it each tick would start the
            // animation and sound again.
            busy_ = true;
            resultLabels();
            if (delegate_->getPlayerInfo()->getThisRoundIncome() > 0) {
                GameAudio::getInstance()->playEffect("Shuihu/SecondPart/LotusOfficer_Cry.mp3");
                dealerAnimation(bossLost_, "Shuihu/Animation/Boss/Lost/%d.png", 0, 12, false, 1,
                                engine::CallFunc::create([this] { panel_->setUIState(BIBEI_UI_OPTIONS); }));
            } else {
                GameAudio::getInstance()->playEffect("Shuihu/SecondPart/LotusOfficer_Happy.mp3");
                // The callback captures the scene itself, so it doesn't reach through the layer
                // when it changes the game.
                ShuihuGameScene* scene = scene_;
                dealerAnimation(bossWin_, "Shuihu/Animation/Boss/Win/%d.png", 0, 7, false, 1,
                                engine::Sequence::create(engine::DelayTime::create(kBackToSlot), engine::CallFunc::create([scene] {
                                                             scene->changeGame(SHU_GAME_SLOT);
                                                         })));
            }
            break;
        default: break;
    }
}

// One flash takes 0.2 + 0.1 + 0.2 = 0.5 s, so three take 1.5 s. Each run starts and ends at
// opacity 0, and stopping the old actions first keeps two flashes from fighting over the opacity.
void BibeiLayer::playFlashAnimation(engine::Node* sprite, int times) {
    sprite->stopAllActions();
    sprite->setOpacity(0);
    auto* once = engine::Sequence::create(engine::FadeIn::create(kFadeTime), engine::DelayTime::create(kFlashPause),
                                          engine::FadeOut::create(kFadeTime));
    sprite->runAction(engine::Repeat::create(once, unsigned(times)));
}

// Moves the one yuanbao node to an area; gold2_ is the extra that marks a win. onBet places it
// without that, showResult with it.
void BibeiLayer::showYuanbao(bool won, int where) {
    gold2_->setVisible(won);
    yuanbao_->setPosition(area(where)->getPosition());
    yuanbao_->setVisible(true);
}

void BibeiLayer::onBet(int choice) { showYuanbao(false, choice); }

void BibeiLayer::onBibeiResult() {
    busy_ = false;
    dealer_ = kOpening;
    // Runs on the layer, not on a dealer figure, so dealerAnimation doesn't stop it. The dice
    // appear 0.6 s after the reply, while the 1.5 s opening is still playing.
    runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay),
                                       engine::CallFunc::create([this] { showResult(); })));
}

void BibeiLayer::showResult() {
    const BibeiGameInfo* info = delegate_->getBibeiGameInfo();
    const int left = info->getDiceValue(0);
    const int right = info->getDiceValue(1);
    // The sound goes by the sum: 3 and 4 play Dice_Number7.mp3.
    GameAudio::getInstance()->playEffect(ShuihuRes::format(kDiceSound, left + right));
    dice_->setVisible(true);
    auto show = [this](const char* name, const char* format, int value) {
        if (auto* s = dynamic_cast<engine::Sprite*>(dice_->getChildByName(name))) s->setSpriteFrame(ShuihuRes::format(format, value));
    };
    show("Sprite_dicebox_left", "Shuihu/SecondPart/Dicebox_%02d.png", left);
    show("Sprite_dicebox_right", "Shuihu/SecondPart/Dicebox_%02d.png", right);
    show("Sprite_dice_left", "Shuihu/SecondPart/Dice_%02d.png", left);
    show("Sprite_dice_right", "Shuihu/SecondPart/Dice_%02d.png", right);
    const int result = info->getResult();
    playFlashAnimation(area(result), kFlashes);
    // After a loss the yuanbao stays on the area the player chose.
    if (delegate_->getPlayerInfo()->getThisRoundIncome() > 0) showYuanbao(true, result);
    panel_->setDefen(ShuihuMoney::wholeCredits(heldCredits(delegate_)));
    panel_->setYazhu(0);
    strip_->addResult(result);
}

void BibeiLayer::goShuihu() { scene_->changeGame(SHU_GAME_SLOT); }

// --- the panel ------------------------------------------------------------------------------------

UIBibeiNode* UIBibeiNode::create(BibeiLayer* layer, SHuGameDelegate* delegate) {
    return engine::createWithInit<UIBibeiNode>(layer, delegate);
}

UIBibeiNode::~UIBibeiNode() = default;

bool UIBibeiNode::init(BibeiLayer* layer, SHuGameDelegate* delegate) {
    if (!Node::init()) return false;
    layer_ = layer;
    delegate_ = delegate;
    engine::Node* root = engine::LayoutLoader::createNode("UIBibeiNode.csb");
    if (!root) return false;
    addChild(root);
    ui_ = root->getChildByName("Node_ui");
    if (!ui_) return false;
    choice_ = ui_->getChildByName("Node_daxiao");
    options_ = ui_->getChildByName("Node_opt");
    info_ = ui_->getChildByName("Node_info");
    if (!choice_ || !options_ || !info_) {
        engine::log("UIBibeiNode.csb: a panel is missing");
        return false;
    }
    // Buttons are told apart by their layout tags alone, so a changed tag in the layout changes
    // what btnCallback does. Children that are not buttons are passed over.
    for (engine::Node* panel : {choice_, options_}) {
        for (engine::Node* child : panel->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(child);
            if (!button) continue;
            button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
                if (type == engine::ui::Widget::TouchEventType::ENDED) btnCallback(button->getTag());
            });
        }
    }
    reset();
    return true;
}

engine::ui::Text* UIBibeiNode::getLabel(const std::string& name) const {
    return dynamic_cast<engine::ui::Text*>(info_->getChildByName(name));
}

// At most one of the two panels shows; BIBEI_UI_NONE hides both, which keeps the player from
// pressing anything while the dealer acts.
void UIBibeiNode::setUIState(int state) {
    state_ = state;
    options_->setVisible(state == BIBEI_UI_OPTIONS);
    choice_->setVisible(state == BIBEI_UI_CHOOSE);
}

void UIBibeiNode::setDefen(int credits) {
    if (auto* t = getLabel("Text_defen")) t->setString(std::to_string(credits));
}
void UIBibeiNode::setYuanbao(float gold) {
    if (auto* t = getLabel("Text_yuanbao")) t->setString(ShuihuRes::formatNumber("%0.2f", double(gold)));
}
void UIBibeiNode::setShuying(float net) {
    if (auto* t = getLabel("Text_shuying")) t->setString(ShuihuRes::formatNumber("%0.2f", double(net)));
}
void UIBibeiNode::setYazhu(float credits) {
    // "%g" keeps a fraction without trailing zeros: half of 5 credits shows as 2.5, and 200 as
    // 200.
    if (auto* t = getLabel("Text_yazhu")) t->setString(ShuihuRes::formatNumber("%g", double(credits)));
}

float UIBibeiNode::applyStake(float odds) {
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    // Stored before the layer restarts, because restartLabels reads these odds for the balance and
    // stake labels. A held win of 100 credits at odds of 0.5 gives a stake of 50.
    p->setBetOdds(odds);
    return odds * heldCredits(delegate_);
}

void UIBibeiNode::btnCallback(int tag) {
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    switch (tag) {
        case 101:
        case 102:
        case 103: {
            const int choice = tag - 101;
            setResult(choice);
            // The bet goes out in money, not credits: an income of 50 at odds of 2 sends 100. The
            // choice is 0, 1 or 2, the same order as areas_.
            delegate_->sendBetBibei(p->getThisRoundIncome() * p->getBetOdds(), choice);
            layer_->onBet(choice);
            setUIState(BIBEI_UI_NONE);
            break;
        }
        case 104:
        case 105: {
            const float stake = applyStake(tag == 104 ? 0.5f : 2.0f);
            // Only doubling is checked against the player's credit: 100 held credits need 200. On
            // refusal the options stay open, so the player can pick another.
            if (tag == 105 && double(stake) > p->getCredit()) {
                UIWarning::showWarning(ChineseConfig::getInstance()->getValueByName("ROOM_TABLE_NOT_CREATE"), layer_);
                return;
            }
            p->setTotalBet(ShuihuMoney::wholeCredits(stake));
            setYazhu(stake);
            // Starts the next throw; the panel is hidden until update shows the choice again at
            // the end of the shake.
            layer_->restartGame();
            setUIState(BIBEI_UI_NONE);
            break;
        }
        case 106: {
            // Odds of 1 stake the whole held win again, which needs no credit check.
            const float stake = applyStake(1.0f);
            layer_->restartGame();
            p->setTotalBet(ShuihuMoney::wholeCredits(stake));
            setYazhu(stake);
            setUIState(BIBEI_UI_NONE);
            break;
        }
        case 107: layer_->goShuihu(); break;
        default: setUIState(BIBEI_UI_NONE); break;
    }
}
