// The seat panels of the seat tables: the seated player's nickname and location, a short-lived
// tip picture of the player's last action, a mask over a seat out of the hand (Texas hold'em, show
// hand, jinhua), the turn timer and the flight of a chip from the seat. The Texas hold'em panel
// also holds the player's two hole cards with their highlight, a winner mark and the fold.
//
// Turn timer: a ring (a reversed radial progress of "Public/gy_xs_gerenjishi.png" on "Node_time")
// that runs down from 100 % over the turn, each frame. Its colour starts at (90, 255, 0); above
// 70 % red = 255 - (pct - 70) x 5, above 30 % green = (pct - 30) x 5 + 45, above 0 % green = 45
// (each truncated, only that component changes, anything above 255 is 255); at 0 % the ring
// closes. The clock sound plays once in each frame in which the remaining time first drops below
// 5.01, 4.01 ... 0.01 s (more than one mark in a frame still plays one sound and passes one mark).
//
// The scenes own the panels (five per table, by view seat) and drive them; a panel never reads
// records or messages. Tip values, card indexes and card codes come from the server: a value
// outside its table is logged and changes nothing.
#pragma once

#include <array>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "games/cards/SeatAnimation.h"

namespace engine {
namespace ui {
class Text;
}
}  // namespace engine

// Tip pictures by tip value.
extern const std::array<std::string, 9> DZActionTipPicTable;
extern const std::array<std::string, 11> SHTipPicTable;
extern const std::array<std::string, 5> JHTipPicTable;
// Niuniu and three-card points: 0 grabs the banker, 1 does not grab, 2 disconnected.
extern const std::array<std::string, 3> NNUserTipPicTable;
extern const std::array<std::string, 3> YEUserTipPicTable;

// What tells the five panels apart, besides their own operations.
struct SeatPanelConfig {
    const char* layoutFile;
    const char* tipChild;   // the tip picture's sprite
    const char* maskChild;  // nullptr: the panel has no mask
    const char* clockSound;
    // closeProgress() acts only on a timer that startTimer() started (niuniu, three-card points).
    bool closeOnlyWhenRunning;
};

class SeatPlayerNode : public engine::Node {
public:
    static const char* const kRingFrame;
    static const char* const kChipFrame;
    static constexpr int kClockStart = 5;
    static constexpr float kTipFade = 3.0f;
    static constexpr float kNameHidden = 2.5f;

    bool init() override;
    ~SeatPlayerNode() override;

    void setNickName(const std::string& text);
    void setPlayerAddress(const std::string& text);

    // Stops the countdown and hides the ring; the remaining time and the colour stay as they are.
    void closeProgress();
    // The per-frame step of the countdown.
    void updateProgress(float dt);
    // The rest state of the panel.
    virtual void resetDefault() = 0;
    // Flies a chip from the timer's place to `point` (in the coordinates of the panel's parent)
    // in 0.2 s; the chip is then removed. Several chips fly independently.
    void chipAction(engine::Vec2 point);

    // What the panel shows, for the scene and for tests.
    const SeatPanelConfig& getConfig() const { return config_; }
    engine::Node* getLayoutRoot() const { return root_; }
    engine::ProgressTimer* getRing() const { return ring_; }
    bool isTimerScheduled() const;
    float getTotalTime() const { return totalTime_; }
    float getRemainingTime() const { return remainingTime_; }
    int getClockCount() const { return clockCount_; }
    engine::ui::Text* getNameLabel() const;
    engine::ui::Text* getAddressLabel() const;
    engine::Sprite* getTip() const;
    engine::Sprite* getMask() const;  // nullptr on a panel without one

protected:
    explicit SeatPlayerNode(const SeatPanelConfig& config) : config_(config) {}

    // Starts (or restarts) the countdown of `seconds`; the clock sounds only with `sound`. A time
    // that is not above 0 is logged and closes the ring.
    void startCountdown(float seconds, bool sound);
    // The panel's own parts of the layout, after the common ones are found.
    virtual void initParts() {}

    // Tips.
    // The picture of a tip value from the panel's table, or nullptr (logged) outside it.
    template <size_t N>
    static const std::string* tipPicture(const std::array<std::string, N>& table, int value);
    // The tip shows, with the picture at full opacity, and fades out in 3 s (staying visible at
    // opacity 0); the name label hides for 2.5 s.
    void changeSpriteResult(const std::string& picture);
    // The disconnected tip: the picture at full opacity without a fade and the name hidden, both
    // until the next tip.
    void showLastingTip(const std::string& picture);
    // The player is back: the tip is hidden and the name shown.
    void clearTip();
    void hideNameForAWhile();
    void setMaskVisible(bool visible);
    // Seat states 0 empty, 1 playing, 2 out of the hand: 0 hides the panel, 1 and 2 show it; any
    // other state is logged and changes nothing (false).
    bool showForSeatState(int state);

    // Removes the node an animation of the panel has finished with.
    static void delete_callback(engine::Node* node);

private:
    SeatPanelConfig config_;
    engine::Node* root_ = nullptr;
    engine::Node* timerNode_ = nullptr;
    engine::ProgressTimer* ring_ = nullptr;
    bool running_ = false;
    bool sound_ = true;
    float totalTime_ = 0;
    float remainingTime_ = 0;
    int red_ = 0, green_ = 0, blue_ = 0;
    int clockCount_ = 0;
};

// --- Texas hold'em ----------------------------------------------------------------------------

class DZUIPlayerNode : public SeatPlayerNode {
public:
    ENGINE_CREATE_FUNC(DZUIPlayerNode)
    static const SeatPanelConfig kConfig;
    static constexpr FrameRange kHighlight{0, 80};

    DZUIPlayerNode() : SeatPlayerNode(kConfig) {}

    // 0 empty: the panel hides; 1 playing: shown, tip 8; 2 folded: shown, tip 0.
    void setPlayerCardState(int state);
    // Tip values 0 fold ... 5 all-in (a fold also shows the mask; a tip still fading takes a new
    // picture but keeps its fade, unless it is a fold), 6 disconnected, 7 player back, 8 in play.
    void setCardState(int value);
    // The clock always sounds.
    void startTimer(float seconds) { startCountdown(seconds, true); }
    void UpdateProgress(float dt) { updateProgress(dt); }
    void resetDefault() override;

    // Card 0 is the left hole card, any other value the right one.
    engine::Sprite* getSpriteCard(int card) const { return card == 0 ? leftCard_ : rightCard_; }
    void setPlayerCard(int card, int code);
    void showCardLight(int card, bool on);
    void showSpriteYing();
    void hideHandCard();
    // Two card backs fly from the hole cards to `point` (parent coordinates), shrinking to nothing
    // in 0.5 s; the hole cards are hidden.
    void playQipaiAction(engine::Vec2& point);
    // Hides the card, gives it the picture and shows it after `delay` seconds.
    void setPlayerCardWithDelayTime(int card, int code, float delay);
    // Turns the card over: a back turns edge-on in 0.2 s, then the face turns flat in 0.2 s.
    void playFanpaiAction(int card, int code, bool unused);

    static void fanpaiCallback(engine::Node* node) { delete_callback(node); }
    static void showCardCallBack(engine::Node* node) { node->setVisible(true); }

    engine::Sprite* getCardFrame(int card) const { return card == 0 ? leftFrame_ : rightFrame_; }
    engine::Sprite* getWinnerMark() const { return winner_; }
    engine::ActionTimeline* getHighlightTimeline(int card) const {
        return (card == 0 ? leftHighlight_ : rightHighlight_).timeline.get();
    }

protected:
    void initParts() override;

private:
    // The place of a hole card in the panel's own coordinates.
    engine::Vec2 cardPlace(const engine::Sprite* card) const;

    engine::Node* cardNode_ = nullptr;
    engine::Sprite* leftCard_ = nullptr;
    engine::Sprite* rightCard_ = nullptr;
    engine::Sprite* leftFrame_ = nullptr;
    engine::Sprite* rightFrame_ = nullptr;
    engine::Sprite* winner_ = nullptr;
    LayoutAnimation leftHighlight_;
    LayoutAnimation rightHighlight_;
};

// --- show hand, jinhua, niuniu, three-card points ---------------------------------------------

// The four panels whose tips fade without hiding and whose rest state empties the labels.
class SeatTipPlayerNode : public SeatPlayerNode {
public:
    // The clock sounds only with `sound` (show hand passes false for its card-exchange offer).
    void startTimer(float seconds, bool sound) { startCountdown(seconds, sound); }
    // Both labels empty; the tip, the mask and the ring hidden; the countdown stopped.
    void resetDefault() override;
    using SeatPlayerNode::changeSpriteResult;

protected:
    using SeatPlayerNode::SeatPlayerNode;
    // `back` clears the tip (the player is back), `disconnected` shows the lasting tip, any other
    // value of the table the fading one; 0 (fold, gave up) also masks the seat where there is a
    // mask.
    template <size_t N>
    void showTip(const std::array<std::string, N>& table, int value, int back, int disconnected);
};

class SHUIPlayerNode : public SeatTipPlayerNode {
public:
    ENGINE_CREATE_FUNC(SHUIPlayerNode)
    static const SeatPanelConfig kConfig;
    SHUIPlayerNode() : SeatTipPlayerNode(kConfig) {}

    // 0 empty: hidden; 1 shown; 2 folded: shown with tip 0 and the mask.
    void setPlayerCardState(int state);
    // 0 fold (with the mask) ... 6 open, 7 disconnected, 8 player back, 9 keep card, 10 change
    // hole card.
    void setCardState(int value);
};

class JHUIPlayerNode : public SeatTipPlayerNode {
public:
    ENGINE_CREATE_FUNC(JHUIPlayerNode)
    static const SeatPanelConfig kConfig;
    JHUIPlayerNode() : SeatTipPlayerNode(kConfig) {}

    // 0 empty: hidden; 1 shown; 2 gave up: shown with the mask.
    void setPlayerCardState(int state);
    // 0 gave up (with the mask), 1 follow, 2 raise, 3 looked at the cards, 4 disconnected,
    // 5 player back.
    void setCardState(int value);
    void setMaskVisiable(bool visible) { setMaskVisible(visible); }
};

// Niuniu and three-card points: 0 grabs the banker, 1 does not grab, 2 disconnected, 3 back.
class SeatGrabPlayerNode : public SeatTipPlayerNode {
public:
    void setUserState(int value);

protected:
    SeatGrabPlayerNode(const SeatPanelConfig& config, const std::array<std::string, 3>& tips)
        : SeatTipPlayerNode(config), tips_(tips) {}

private:
    const std::array<std::string, 3>& tips_;
};

class NNUIPlayerNode : public SeatGrabPlayerNode {
public:
    ENGINE_CREATE_FUNC(NNUIPlayerNode)
    static const SeatPanelConfig kConfig;
    NNUIPlayerNode() : SeatGrabPlayerNode(kConfig, NNUserTipPicTable) {}
};

class YEUIPlayerNode : public SeatGrabPlayerNode {
public:
    ENGINE_CREATE_FUNC(YEUIPlayerNode)
    static const SeatPanelConfig kConfig;
    YEUIPlayerNode() : SeatGrabPlayerNode(kConfig, YEUserTipPicTable) {}
};
