// The slot's records: the player (with the money rules of gold and credits), the room, the last
// double-up and the last bonus draw. Plain classes with get and set pairs; SHuGameDelegate owns
// one of each and fills them from the server's messages.
//
// Money: gold is the balance as the server keeps it; a credit is worth the room's base stake,
// counted in whole hundredths of gold: one credit = floor(dizhu x 100) / 100 gold, the product taken
// in single precision before the floor (a base stake of 0.015 counts as 0.01).
#pragma once

#include <string>

namespace ShuihuMoney {
// floor(dizhu x 100) with the product in single precision: the hundredths of gold in one credit.
double hundredths(float dizhu);
// A base stake the credits can be counted in: finite, with at least one whole hundredth.
bool isCountable(float dizhu);
// A credit amount cut to a whole number, rounded to four decimals first so float error never
// drops a credit (2.99999 credits count as 3, 2.5 as 2).
int wholeCredits(double credits);
}  // namespace ShuihuMoney

class ShuihuPlayerInfo {
public:
    ShuihuPlayerInfo() { reset(); }
    virtual ~ShuihuPlayerInfo() = default;

    virtual int getPlayerID() const { return playerID_; }
    virtual void setPlayerID(int v) { playerID_ = v; }
    virtual double getPlayerGold() const { return playerGold_; }
    virtual void setPlayerGold(double v) { playerGold_ = v; }
    virtual double getLoginGold() const { return loginGold_; }
    virtual void setLoginGold(double v) { loginGold_ = v; }
    // Gold won and still held: by the last spin, grown by each bonus draw, replaced by each
    // double-up result.
    virtual float getThisRoundIncome() const { return thisRoundIncome_; }
    virtual void setThisRoundIncome(float v) { thisRoundIncome_ = v; }
    // Bonus draws granted (after a spin) or left (after a draw).
    virtual int getMaliTimes() const { return maliTimes_; }
    virtual void setMaliTimes(int v) { maliTimes_ = v; }
    virtual double getCredit() const { return credit_; }
    virtual void setCredit(double v) { credit_ = v; }
    // The bet per line, 1 to 5.
    virtual int getBet() const { return bet_; }
    virtual void setBet(int v) { bet_ = v; }
    // The double-up stake in credits, as last shown.
    virtual int getTotalBet() const { return totalBet_; }
    virtual void setTotalBet(int v) { totalBet_ = v; }
    // The part of the held win staked in the double-up: 0.5, 1.0 or 2.0.
    virtual float getBetOdds() const { return betOdds_; }
    virtual void setBetOdds(float v) { betOdds_ = v; }
    // The net result shown after the last spin started.
    virtual double getLastShuying() const { return lastShuying_; }
    virtual void setLastShuying(double v) { lastShuying_ = v; }

    float getDizhu() const { return dizhu_; }
    void setDizhu(float v) { dizhu_ = v; }
    // playerGold = gold; credit = gold x 100 / floor(dizhu x 100) (unchanged while the base stake
    // has no whole hundredth).
    void setCreditWP(double gold);
    // credit = credit; playerGold = credit x floor(dizhu x 100) / 100.
    void setPlayerGoldWC(double credit);
    // The net result since login.
    float getShuying() const { return float(playerGold_ - loginGold_); }
    // The credits one spin costs: the bet on nine lines.
    int getZongyazhu() const { return bet_ * 9; }
    // dizhu 1, bet 1, id, held win, balances and net result 0; the draws, double-up stake and odds
    // are left as they are.
    void reset();

private:
    int playerID_ = 0;
    double playerGold_ = 0;
    double loginGold_ = 0;
    float thisRoundIncome_ = 0;
    int maliTimes_ = 0;
    double credit_ = 0;
    int bet_ = 1;
    int totalBet_ = 0;
    float betOdds_ = 0;
    double lastShuying_ = 0;
    float dizhu_ = 1;
};

class ShuihuRoomInfo {
public:
    virtual ~ShuihuRoomInfo() = default;
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int v) { roomID_ = v; }
    virtual const std::string& getRoomName() const { return roomName_; }
    virtual void setRoomName(const std::string& v) { roomName_ = v; }
    virtual float getRoomDizhu() const { return roomDizhu_; }
    virtual void setRoomDizhu(float v) { roomDizhu_ = v; }
    // The sub-game the server named last ("bibei": the double-up).
    virtual const std::string& getSceneName() const { return sceneName_; }
    virtual void setSceneName(const std::string& v) { sceneName_ = v; }
    void reset() {}

private:
    float commision_ = 0;
    int roomID_ = 0;
    std::string roomName_;
    float roomDizhu_ = 0;
    std::string sceneName_;
};

// The last double-up: the two dice (1 to 6) and the result (0 small, 1 tie, 2 big).
class BibeiGameInfo {
public:
    BibeiGameInfo() { reset(); }
    virtual ~BibeiGameInfo() = default;
    virtual int getResult() const { return result_; }
    virtual void setResult(int v) { result_ = v; }
    // i 0 or 1; another i reads as 0 and is not written.
    int getDiceValue(int i) const { return i == 0 || i == 1 ? dice_[i] : 0; }
    void setDiceValue(int i, int v) {
        if (i == 0 || i == 1) dice_[i] = v;
    }
    void reset() { result_ = dice_[0] = dice_[1] = 0; }

private:
    int result_ = 0;
    int dice_[2] = {};
};

// The last bonus draw.
class MaliGameInfo {
public:
    MaliGameInfo() { reset(); }
    virtual ~MaliGameInfo() = default;
    virtual int getMaliStopCode() const { return maliStopCode_; }
    virtual void setMaliStopCode(int v) { maliStopCode_ = v; }
    // The lamp 0 to 23 where the run stops.
    virtual int getMaliStopPosition() const { return maliStopPosition_; }
    virtual void setMaliStopPosition(int v) { maliStopPosition_ = v; }
    virtual float getWinGold() const { return winGold_; }
    virtual void setWinGold(float v) { winGold_ = v; }
    virtual float getTotalwinGold() const { return totalwinGold_; }
    virtual void setTotalwinGold(float v) { totalwinGold_ = v; }
    // The symbols of the four small reels, i 0 to 3; another i reads as 0 and is not written.
    int getDataIcon(int i) const { return i >= 0 && i < 4 ? icons_[i] : 0; }
    void setDataIcon(int i, int v) {
        if (i >= 0 && i < 4) icons_[i] = v;
    }
    void reset() {
        maliStopCode_ = maliStopPosition_ = 0;
        winGold_ = totalwinGold_ = 0;
        for (int& icon : icons_) icon = 0;
    }

private:
    int maliStopCode_ = 0;
    int maliStopPosition_ = 0;
    float winGold_ = 0;
    float totalwinGold_ = 0;
    int icons_[4] = {};
};

// Held by the delegate; no fields.
class ShuihuGameInfo {
public:
    virtual ~ShuihuGameInfo() = default;
    void reset() {}
};
