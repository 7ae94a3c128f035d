// Dou dizhu's seat panel (DDZPlayerNode) and turn clock (DDZClockNode). The panel is a seat panel
// of games/seat/ (nickname, address, the fading result picture, the disconnection mask and the
// countdown ring, which here has no clock sound) with dou dizhu's role icon, doubled mark and the
// warning lamp of a player down to one or two cards. The clock is a two-digit countdown.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Scene.h"
#include "games/seat/UIPlayerNode.h"

namespace engine {
namespace ui {
class TextAtlas;
}
}  // namespace engine

namespace DDZ {

// Roles: 0 none, 1 farmer, 2 landlord.
enum DDZ_SHENFEN { DDZ_SHENFEN_NONE = 0, DDZ_SHENFEN_FARMER = 1, DDZ_SHENFEN_LANDLORD = 2 };

// Seat results: 0 no call, 1 to 3 the points called, 4 no double, 5 double, 6 and 7 a pass, 8
// disconnected.
enum DDZ_UIResult { DDZ_RESULT_COUNT = 9, DDZ_RESULT_PASS = 7, DDZ_RESULT_DISCONNECTED = 8 };
extern const std::array<std::string, 8> DDZResultSoundTable;    // no sound for 8
extern const std::array<std::string, 9> DDZResultPictureTable;  // sprite frames

class DDZPlayerNode : public SeatTipPlayerNode {
public:
    static const SeatPanelConfig kConfig;
    static constexpr int kWarnTag = 123;
    static constexpr float kWarnTime = 0.25f;

    static DDZPlayerNode* create(bool onRight);
    using SeatTipPlayerNode::init;
    bool init(bool onRight);

    // Labels empty; result picture, ring, mask and doubled mark hidden; the role icon hidden (role 0);
    // the lamp stopped.
    void resetDefault() override;
    // 1 farmer, 2 landlord; 0 (any other value) hides the icon, so no role of the last game stays.
    void setUIShenfen(int role);
    void setDouble(bool on);
    // The mask while not connected; a disconnection also shows result 8.
    void setUIConnect(bool connected);
    // The result's picture, fading out over 3 s (the nickname hidden for 2.5 s); a value outside 0
    // to 8 changes nothing. The table shows calls, doubling and passes at its own places
    // (DDZGameScene::changeSpriteResult); the panel shows the disconnection.
    void changeSpriteResult(int result);
    void startTimer(float seconds, bool = false) { startCountdown(seconds, false); }
    void closeTimer() { closeProgress(); }
    // The lamp on the panel's inner side: frames 1 and 2 of "Dizhu/dizhu_ts_jingbaoqi_%02d.png" in
    // 0.25 s, without end.
    void playWarnAnimation();
    void stopWarnAnimation();

    bool isOnRight() const { return onRight_; }
    engine::Sprite* getIcon() const { return icon_; }
    engine::Node* getDoubleMark() const { return jiabei_; }
    engine::Node* getWarnNode() const { return warnNode_; }

    DDZPlayerNode() : SeatTipPlayerNode(kConfig) {}

private:
    bool onRight_ = false;
    engine::Sprite* icon_ = nullptr;
    engine::Node* jiabei_ = nullptr;
    engine::Node* warnNode_ = nullptr;
};

class DDZClockNode : public engine::Layer {
public:
    static constexpr float kTick = 0.1f;

    static DDZClockNode* create(engine::Node* scene);
    using engine::Layer::init;
    bool init(engine::Node* scene);

    // "%02d".
    void setUITime(int seconds);
    // Shown with the whole seconds; counts down every 0.1 s and closes at 0. A time that is not
    // above 0 closes at the first tick.
    void startTimer(float seconds);
    void closeTimer();
    // Hidden, remaining 0 (a running tick then closes it).
    void reset();

    float getRemaining() const { return remaining_; }
    engine::ui::TextAtlas* getTimeText() const { return text_; }
    bool isTicking() const;

private:
    void updateTime(float dt);

    engine::Node* scene_ = nullptr;
    engine::ui::TextAtlas* text_ = nullptr;
    float remaining_ = 0;
};

}  // namespace DDZ
