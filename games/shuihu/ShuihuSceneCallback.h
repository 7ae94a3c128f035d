// What the slot's delegate reports to its scene: one operation per report, in slot order. The
// scene reads the records it needs from the delegate's getters.
#pragma once

#include <string>
#include <vector>

class IShuihuSceneCallback {
public:
    // The login reply: room name and balance.
    virtual void onLoginSuccess() = 0;
    // MsgEnterRoom: the room, the balance and the credit.
    virtual void onEnterRoom() = 0;
    // A spin's grid, stored and evaluated: the reels roll.
    virtual void onShuihuResult() = 0;
    // A double-up throw.
    virtual void onBibeiResult() = 0;
    // A bonus draw.
    virtual void onMaliResult() = 0;
    // Bonus draws granted: the bonus wheel.
    virtual void onMaliTimes() = 0;
    // The server named a sub-game ("bibei": the double-up; anything else: the slot).
    virtual void onChangeScene() = 0;
    // A box; play goes on.
    virtual void onWarning(const std::string& text) = 0;
    virtual void onGameMarquee(const std::string& text, int passes) = 0;
    // A box whose button leaves the game.
    virtual void onWarningAndExit(const std::string& text) = 0;
    // The rank list: three lists of the same length, entry k of each belonging to one record.
    virtual void openRank(const std::vector<std::string>& nicks, const std::vector<std::string>& golds,
                          const std::vector<std::string>& times) = 0;
    // A spin reply that could not be used was dropped: the slot is ready again.
    virtual void onShuihuResultDropped() = 0;

protected:
    ~IShuihuSceneCallback() = default;
};
