// The slot's control panel: four main buttons whose meaning changes with the panel's state (ready,
// rolling, won), the rank, help and replay buttons, and the labels of the balance, the bet and the
// win. It keeps the bet rules (1 to 5 a line on nine lines, enough credit for the spin), sends the
// spin, and lets the player take a win or stake it in the double-up. The rules themselves are the
// pure ShuihuPanel::press; this node applies them. Layout "UIShuihuNode.csb" under "Node_ui".
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "games/shuihu/ShuihuRules.h"

namespace engine {
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

class ShuihuLayer;
class SHuGameDelegate;

class UIShuihuNode : public engine::Node {
public:
    static UIShuihuNode* create(ShuihuLayer* layer, SHuGameDelegate* delegate);
    ~UIShuihuNode() override;

    // The panel's bet from the player record's, auto play off, the labels' first texts.
    void reset();
    void setUIState(int state);
    int getUIState() const { return state_; }
    void setRoomName(const std::string& text);
    void setPlayerGold(double gold);
    // The credit cut to a whole number (after rounding to four decimals).
    void setXiazhue(double credit);
    void setTotalWin(float win);
    void setShuying(float net);
    void setBetText(int bet);
    void setTotalBet(int total);
    void setAutoPlay(bool on);
    void updatePlayerGold();
    void updateBet();
    // The win taken: the sound, win 0, the held win cleared, net result and balances.
    void getScoreUI();
    // Starts a spin when the credit holds it and none is out; else the "ROOM_TABLE_NOT_CREATE" box.
    void sendBet();
    // The spin's reply came (or was dropped).
    void setSpinOut(bool out) { spinOut_ = out; }
    bool isSpinOut() const { return spinOut_; }
    int getBet() const { return bet_; }

    // A touch ended on the button with this tag.
    void btnCallback(int tag);

    engine::ui::Button* getButton(int tag) const;
    engine::ui::Text* getLabel(const std::string& name) const;

    using engine::Node::init;
    bool init(ShuihuLayer* layer, SHuGameDelegate* delegate);

private:
    void showPictures();

    ShuihuLayer* layer_ = nullptr;
    SHuGameDelegate* delegate_ = nullptr;
    engine::Node* ui_ = nullptr;
    engine::ui::Button* ops_[4] = {};
    int state_ = SHUIHU_UI_READY;
    int bet_ = 1;
    bool autoPlay_ = false;
    bool spinOut_ = false;
};
