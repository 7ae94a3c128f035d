/*
 * Turns touches on the panel's buttons into bets, spins and taken wins, and copies the player
 * record into the labels. A touch goes from the listener set in init to btnCallback, which hands
 * the game state, the panel state and values from the record to ShuihuPanel::press and carries out
 * the action that comes back, through the layer, the delegate or the panel itself. The pictures of
 * the four main buttons depend on state_ and autoPlay_ together, so the setters of both redraw
 * them. A sent spin raises spinOut_, and only a call to setSpinOut lowers it again.
 */
#include "games/shuihu/UIShuihuNode.h"

#include "core/audio/GameAudio.h"
#include "core/config/ChineseConfig.h"
#include "core/ui/UIWaiting.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "engine/loader/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuLayer.h"
#include "games/shuihu/ShuihuResources.h"

namespace {

constexpr const char* kLayout = "UIShuihuNode.csb";
constexpr const char* kGetScoreSound = "Shuihu/FirstPart/GetScore.mp3";
// The order counts: entry i becomes ops_[i] and gets picture stem i in showPictures.
const char* const kOpNames[4] = {"Button_op1", "Button_op2", "Button_op3", "Button_op4"};
const char* const kOtherButtons[] = {"Button_rank", "Button_help", "Button_prize"};

}  // namespace

UIShuihuNode* UIShuihuNode::create(ShuihuLayer* layer, SHuGameDelegate* delegate) {
    return engine::createWithInit<UIShuihuNode>(layer, delegate);
}

UIShuihuNode::~UIShuihuNode() = default;

// Fails without the layout or its Node_ui, but a missing button is only logged. delegate_ and ui_
// must be set before reset, which reads the bet through one and writes the labels through the
// other.
bool UIShuihuNode::init(ShuihuLayer* layer, SHuGameDelegate* delegate) {
    if (!Node::init()) return false;
    layer_ = layer;
    delegate_ = delegate;
    engine::Node* root = engine::LayoutLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    ui_ = root->getChildByName("Node_ui");
    if (!ui_) {
        engine::log("%s: no Node_ui", kLayout);
        return false;
    }
    auto connect = [this](const char* name) -> engine::ui::Button* {
        auto* button = dynamic_cast<engine::ui::Button*>(ui_->getChildByName(name));
        if (!button) {
            engine::log("%s: no button %s", kLayout, name);
            return nullptr;
        }
        // The tag is read when the touch ends and alone decides what the press means; the name
        // only serves to find the button.
        button->addTouchEventListener([this, button](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) btnCallback(button->getTag());
        });
        return button;
    };
    for (int i = 0; i < 4; ++i) ops_[i] = connect(kOpNames[i]);
    for (const char* name : kOtherButtons) connect(name);
    reset();
    setUIState(SHUIHU_UI_READY);
    return true;
}

// Looks at the direct children of Node_ui only. The first child with the tag decides: if it is not
// a button the result is nullptr, even if a later child shares the tag.
engine::ui::Button* UIShuihuNode::getButton(int tag) const {
    for (engine::Node* child : ui_->getChildren()) {
        if (child->getTag() == tag) return dynamic_cast<engine::ui::Button*>(child);
    }
    return nullptr;
}

engine::ui::Text* UIShuihuNode::getLabel(const std::string& name) const {
    return dynamic_cast<engine::ui::Text*>(ui_->getChildByName(name));
}

namespace {
// A label the layout lacks arrives here as nullptr and is skipped, so the setters need no check of
// their own.
void setText(engine::ui::Text* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

void UIShuihuNode::reset() {
    // The record's bet, so the labels show what a spin sends.
    bet_ = delegate_->getPlayerInfo()->getBet();
    autoPlay_ = false;
    setText(getLabel("Text_room"), "");
    setText(getLabel("Text_yuanbao"), "");
    setText(getLabel("Text_xiazhue"), "");
    setText(getLabel("Text_defen"), "0");
    setText(getLabel("Text_yaxian"), "9");
    setBetText(bet_);
    // Nine lines at the same bet: a bet of 3 shows 27.
    setTotalBet(bet_ * 9);
    setText(getLabel("Text_shuying"), "0");
}

void UIShuihuNode::setUIState(int state) {
    state_ = state;
    showPictures();
}

void UIShuihuNode::showPictures() {
    const auto stems = ShuihuPanel::pictureStems(state_, autoPlay_);
    for (int i = 0; i < 4; ++i) {
        if (!ops_[i]) continue;
        // An empty stem means the button has no use in this state. It is hidden, so the other
        // branch has to show it again before it loads the two pictures.
        if (stems[size_t(i)].empty()) {
            ops_[i]->setVisible(false);
            continue;
        }
        ops_[i]->setVisible(true);
        ops_[i]->loadTextures(ShuihuPanel::picture(stems[size_t(i)], false),
                              ShuihuPanel::picture(stems[size_t(i)], true), "", engine::ui::Widget::TextureResType::PLIST);
    }
}

void UIShuihuNode::setRoomName(const std::string& text) { setText(getLabel("Text_room"), text); }
void UIShuihuNode::setPlayerGold(double gold) { setText(getLabel("Text_yuanbao"), ShuihuRes::formatNumber("%0.2f", gold)); }
void UIShuihuNode::setXiazhue(double credit) {
    setText(getLabel("Text_xiazhue"), std::to_string(ShuihuMoney::wholeCredits(credit)));
}
void UIShuihuNode::setTotalWin(float win) { setText(getLabel("Text_defen"), ShuihuRes::formatNumber("%g", double(win))); }
void UIShuihuNode::setShuying(float net) { setText(getLabel("Text_shuying"), ShuihuRes::formatNumber("%g", double(net))); }
void UIShuihuNode::setBetText(int bet) { setText(getLabel("Text_yazhu"), std::to_string(bet)); }
void UIShuihuNode::setTotalBet(int total) { setText(getLabel("Text_zongyazhu"), std::to_string(total)); }

void UIShuihuNode::setAutoPlay(bool on) {
    autoPlay_ = on;
    showPictures();
}

void UIShuihuNode::updatePlayerGold() {
    const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    setPlayerGold(p->getPlayerGold());
    setXiazhue(p->getCredit());
}

// Writes the panel's bet to the record first and then reads both numbers back, so the labels show
// what the record holds. Callers set bet_ beforehand.
void UIShuihuNode::updateBet() {
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    p->setBet(bet_);
    setBetText(p->getBet());
    setTotalBet(p->getZongyazhu());
}

void UIShuihuNode::getScoreUI() {
    GameAudio::getInstance()->playEffect(kGetScoreSound);
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    // The win is taken: a slot screen built again does not offer it once more.
    p->setThisRoundIncome(0);
    setTotalWin(0);
    setShuying(p->getShuying());
    updatePlayerGold();
}

void UIShuihuNode::sendBet() {
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    // One spin at a time: a second press before setSpinOut(false) is logged and leaves the record
    // and labels untouched.
    if (spinOut_) {
        engine::log("shuihu panel: a spin is out; none sent");
        return;
    }
    if (ShuihuPanel::canSpin(p->getCredit(), p->getBet())) {
        UIWaiting::showWaiting(getParent());
        // The stake comes off the credit at once, without waiting for the reply: with a credit of
        // 100 and a total bet of 18, 82 is stored.
        p->setPlayerGoldWC(p->getCredit() - p->getZongyazhu());
        // Raised before the send, so a reply handled inside that call could already lower it.
        spinOut_ = true;
        delegate_->sendBetShuihu(p->getBet());
    } else {
        UIWarning::showWarning(ChineseConfig::getInstance()->getValueByName("ROOM_TABLE_NOT_CREATE"), getParent());
    }
    // Reached after a sent spin and after a refused one, so the labels match the record in both
    // cases.
    updatePlayerGold();
    p->setLastShuying(p->getShuying());
    setShuying(p->getShuying());
}

void UIShuihuNode::btnCallback(int tag) {
    // The game state is taken before auto play is switched off, so press judges the state the
    // player touched. Any button ends auto play; only the AutoPlayOn action turns it on again.
    const int gameState = layer_->getGameState();
    layer_->setAutoPlay(false);
    ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
    const ShuihuPanel::Outcome out = ShuihuPanel::press(
        {gameState, state_, tag, p->getMaliTimes(), p->getThisRoundIncome(), p->getPlayerGold(), bet_});
    // A negative value means the press leaves the record's odds as they are; 0 is stored.
    if (out.betOdds >= 0) p->setBetOdds(out.betOdds);
    using ShuihuPanel::Action;
    switch (out.action) {
        case Action::BetUp:
        case Action::BetMax:
            bet_ = out.bet;
            updateBet();
            break;
        case Action::AutoPlayOn: layer_->setAutoPlay(true); break;
        case Action::DoubleUp: delegate_->sendChangeScene("bibei"); break;
        case Action::Spin: sendBet(); break;
        case Action::Take:
            setUIState(SHUIHU_UI_READY);
            getScoreUI();
            break;
        case Action::StopRoll: layer_->stopRoll(); break;
        // This take goes through the layer, once its running actions are stopped, and not directly
        // to getScoreUI as Take does.
        case Action::StopShowTake:
            layer_->stopAllGameAction();
            layer_->getScore();
            break;
        case Action::Rank: delegate_->sendRank(); break;
        case Action::Help: layer_->openHelp(); break;
        case Action::Replay: layer_->endRollCallback(); break;
        case Action::None: break;
    }
}
