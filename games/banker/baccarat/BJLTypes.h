// Baccarat's enumerations, its description for the banker-table base and its records: the base's
// seven areas, plus the points history and this round's cards.
#pragma once

#include <string>
#include <vector>

#include "games/banker/BankerRecords.h"
#include "lobby/PlatformInfo.h"

// The seven betting areas.
enum ChipArea : int {
    Xian = 0,       // player
    Zhuang = 1,     // banker
    Ping = 2,       // tie
    XianTw = 3,     // player natural
    ZhuangTw = 4,   // banker natural
    XianDui = 5,    // player pair
    ZhuangDui = 6,  // banker pair
};

// Who won the round.
enum Point_Result : int {
    ResultZhuang = 0,
    ResultXian = 1,
    ResultPing = 2,
};

struct BaccaratGame {
    static constexpr int kGameId = GAME_BACCARAT;
    static constexpr const char* kName = "baccarat";
    static constexpr int kAreaCount = 7;
    static constexpr int kCanBetCount = 7;
    static constexpr bool kBetLimit = false;
    static constexpr int kRoomHistoryField = 9;
    static constexpr int kHistoryEntry = 2;
    static constexpr int kResultFields = 4;
    static constexpr int kResultParts = 8;
    static constexpr int kLoginFields = 5;  // ... gold (3), result total (4)
    static constexpr int kSideCards = 3;  // cards a side is dealt at most
    static const char* errorKey(int code);
};

using BJLPlayerInfo = BankerPlayerInfo<BaccaratGame>;

class BJLRoomInfo : public BankerRoomInfo<BaccaratGame> {
public:
    // Appends one round's points to both histories.
    void setHistoryPos(int playerPoints, int bankerPoints) {
        playerPoints_.push_back(playerPoints);
        bankerPoints_.push_back(bankerPoints);
    }
    // The newest player value for type 1 or more when that history is not empty, else the newest
    // banker value; 0 for an empty history (with a log line whenever the value given is 0).
    int getHistoryPos(int type) const;
    void clearHistoryPos() {
        playerPoints_.clear();
        bankerPoints_.clear();
    }
    const std::vector<int>& getPlayerPoints() const { return playerPoints_; }
    const std::vector<int>& getBankerPoints() const { return bankerPoints_; }

    // This round's cards, in dealing order, no zeros.
    std::vector<int>& playerCards() { return playerCards_; }
    std::vector<int>& bankerCards() { return bankerCards_; }
    const std::vector<int>& getPlayerCards() const { return playerCards_; }
    const std::vector<int>& getBankerCards() const { return bankerCards_; }

    Point_Result getBenjuResult() const { return benjuResult_; }
    void setBenjuResult(Point_Result v) { benjuResult_ = v; }
    // This round's points are the newest of the histories: the result carried two digits (and a
    // winner), or a room in the result phase brought a points history. False when they were not
    // two digits, and in a room of any other phase.
    bool getBenjuHasPoints() const { return benjuHasPoints_; }
    void setBenjuHasPoints(bool v) { benjuHasPoints_ = v; }

private:
    std::vector<int> playerPoints_;
    std::vector<int> bankerPoints_;
    std::vector<int> playerCards_;
    std::vector<int> bankerCards_;
    Point_Result benjuResult_ = ResultZhuang;
    bool benjuHasPoints_ = false;
};
