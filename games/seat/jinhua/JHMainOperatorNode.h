// Jinhua's own action bar at the bottom of the table: follow, raise with three fixed options, look
// at the own cards, compare with another seat (through a small panel of seat buttons), give up,
// and the auto-follow switch. It does not slide: the table shows and hides it. It decides which
// buttons may be pressed from the room's and the own seat's records, turns a press into the
// amount to stake and sends through the game's delegate.
//
// Amounts: F, the follow amount, is the room's GenzhuNum; U, the raise step, is its
// BetBottomPrice; both doubled once the own seat has looked. The number of raise options is
// lroundf((MaxJiazhu - GenzhuNum) / BetBottomPrice) of the room's values, none when the bottom
// price is not above 0.
//
// One action per own turn (the base's turn): setIsMineTurn opens it, setNotMineTurn ends it, and
// so does any press that sends. The delegate's own-turn flag is asked too before anything is
// sent, so that a report of the own action by the server, or a prompt for another seat, stops the
// bar and a pending auto-follow even before the table has told the bar.
#pragma once

#include <array>

#include "games/seat/SeatActionBar.h"
#include "games/seat/jinhua/JHRecords.h"

namespace engine::ui {
class Button;
}

// What the bar reads and sends; the table's JHGameDelegate through JHOperatorDelegateOf.
class IJHOperatorDelegate {
public:
    virtual ~IJHOperatorDelegate() = default;
    virtual const JHRoomInfo& getRoomInfo() const = 0;
    virtual const JHPlayerInfo& getPlayerInfo(int seat) const = 0;
    virtual bool isOwnTurn() const = 0;
    virtual void sendChipIn(float amount) = 0;
    virtual void sendBipai(int seat) = 0;
    virtual void sendKanpai() = 0;
};

template <class Delegate>
class JHOperatorDelegateOf final : public IJHOperatorDelegate {
public:
    explicit JHOperatorDelegateOf(Delegate* d) : d_(d) {}
    const JHRoomInfo& getRoomInfo() const override { return d_->getRoomInfo(); }
    const JHPlayerInfo& getPlayerInfo(int seat) const override { return d_->getPlayerInfo(seat); }
    bool isOwnTurn() const override { return d_->isOwnTurn(); }
    void sendChipIn(float amount) override { d_->sendChipIn(amount); }
    void sendBipai(int seat) override { d_->sendBipai(seat); }
    void sendKanpai() override { d_->sendKanpai(); }

private:
    Delegate* d_;
};

class JHMainOperatorNode : public SeatActionBar {
public:
    ENGINE_CREATE_FUNC(JHMainOperatorNode)
    static const SeatOperatorConfig kConfig;

    // The main buttons, by ButtonEnum; the layout tells them apart by tag.
    enum ButtonEnum : int {
        Btn_AutoOn = 0,
        Btn_AutoOff,
        Btn_Follow,
        Btn_GiveUp,
        Btn_Look,
        Btn_Compare,
        Btn_Raise,
        Btn_Raise1,
        Btn_Raise2,
        Btn_Raise3,
        Btn_Count,
    };
    static constexpr std::array<int, Btn_Count> kTags = {100, 106, 102, 103, 104, 101, 105, 107, 108, 109};
    static constexpr int kCompareBack = 201;  // the compare panel's button at the own view 0
    static constexpr int kCompareFirstTag = 201;
    static constexpr int kViews = 5;
    static constexpr int kRaiseOptions = 3;
    static constexpr float kAutoFollowDelay = 2.0f;
    static constexpr int kAutoFollowActionTag = 0xa070;

    JHMainOperatorNode() : SeatActionBar(kConfig) {}
    bool init() override;

    // Borrowed.
    void setDelegate(IJHOperatorDelegate* delegate) { delegate_ = delegate; }

    void setIsMineTurn();
    void setNotMineTurn();
    void setButtonUseAble();
    void setButtonIsEnable(int button, bool on);
    void setMainOperatorEnable(bool on);
    void setVSOperatorEnable(bool on);
    void setVSButIsShow();
    void setJiazhuButShow(bool on);
    void setJiazhuButton();
    void startAutoGenzhuAction();
    void AutoGenzhuCallBack();
    // Auto-follow off, not the own turn, the look button shown, the raise options hidden with the
    // pictures of a player who has not looked.
    void reset();

    // The seat map of the own seat (SeatMap): kNoSeat, with a log line, outside 0 to 4.
    int changeSeatidToViewID(int seat) const;
    int changeSeatidToSeverID(int view) const;
    // The number of raise options the room allows (0 when its bottom price is not above 0).
    static int raiseOptionCount(const JHRoomInfo& room);

    bool isAutoFollow() const { return autoFollow_; }
    bool isMineTurn() const { return isTurnOpen(); }
    engine::ui::Button* mainButton(int button) const;
    engine::ui::Button* compareButton(int view) const;
    engine::Node* getComparePanel() const { return comparePanel_; }

protected:
    void onPress(int tag) override;

private:
    bool looked() const;
    void applyRaisePictures(bool afterLooking);
    float followAmount() const;
    float raiseStep() const;
    // Sends through the base's turn, and only while the delegate still counts the own turn.
    void sendForOwnTurn(int tag, float amount);

    IJHOperatorDelegate* delegate_ = nullptr;
    engine::Node* comparePanel_ = nullptr;
    std::array<engine::ui::Button*, kViews> compare_{};
    bool autoFollow_ = false;
};
