// The fruit machine's record of the room and the player, counted in bet units: the presses on the
// eight fruit areas with the bet multiple, the usable balance and the pending win in units, the
// lamps and wins of the last bet reply, and the betting rules. Owned by the delegate.
//
// Units: the room's Rate is the money value of one unit. Money that arrives is turned into units
// in double precision with the rate as read; a balance's quotient is rounded to six decimals
// before it is cut to whole units (1000 at a rate of 0.1 is 10000 units, not 9999).
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace SSGoo {

constexpr const char* kName = "fruit machine";
constexpr int kAreaCount = 8;
constexpr int kLampCount = 24;
constexpr int kAllLamps = 99;
constexpr int kMaxPresses = 99;
constexpr int kMaxMultiple = 10;

enum SSGooGameState { STATE_NONE = 0, STATE_BET = 1, STATE_RUN = 2, STATE_WIN = 3, STATE_GUESS = 4 };
enum SSGOO_WRONG_TYPE { WRONG_AREA = 1, WRONG_TOTAL = 2, WRONG_MONEY = 3, WRONG_MULTIPLE = 4, WRONG_NOTHING = 5 };
enum SSGOO_CAIDAXIAO_RESULT { GUESS_LOST = 1, GUESS_WON = 2, GUESS_WON_THREE = 3 };

// A number as an int, the ends of the range for what lies beyond them, 0 for no number.
int clampedInt(double v);
// Money to whole units: the quotient rounded to six decimals, then cut (clamped to the int range).
int unitsOfBalance(double money, double rate);
// Money to the nearest whole units, halves away from zero (clamped to the int range).
int roundedUnits(double money, double rate);

class SSGooData {
public:
    virtual ~SSGooData() = default;

    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string v) { userId_ = std::move(v); }
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(std::string v) { userName_ = std::move(v); }
    virtual double getUserGold() const { return userGold_; }
    virtual void setUserGold(double v) { userGold_ = v; }
    virtual float getRate() const { return rate_; }
    virtual void setRate(float v) {
        rate_ = v;
        exactRate_ = v;
    }
    // The rate as the room's text reads in double precision: the conversions of money use it.
    double getExactRate() const { return exactRate_; }
    void setExactRate(double v) {
        exactRate_ = v;
        rate_ = float(v);
    }
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual std::string getRoomId() const { return roomId_; }
    virtual void setRoomId(std::string v) { roomId_ = std::move(v); }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    virtual float getBetLimitTime() const { return betLimitTime_; }
    virtual void setBetLimitTime(float v) { betLimitTime_ = v; }
    virtual float getMaxTotalBet() const { return maxTotalBet_; }
    virtual void setMaxTotalBet(float v) { maxTotalBet_ = v; }
    virtual float getMaxSimpleBet() const { return maxSimpleBet_; }
    virtual void setMaxSimpleBet(float v) { maxSimpleBet_ = v; }
    virtual float getShowLuziNum() const { return showLuziNum_; }
    virtual void setShowLuziNum(float v) { showLuziNum_ = v; }
    virtual float getGetCaichiSpace() const { return getCaichiSpace_; }
    virtual void setGetCaichiSpace(float v) { getCaichiSpace_ = v; }
    virtual float getCaiChi() const { return caiChi_; }
    virtual void setCaiChi(float v) { caiChi_ = v; }
    virtual int getBonusType() const { return bonusType_; }
    virtual void setBonusType(int v) { bonusType_ = v; }
    virtual bool getIsBonusTime() const { return isBonusTime_; }
    virtual void setIsBonusTime(bool v) { isBonusTime_ = v; }
    virtual int getIconPositon() const { return iconPositon_; }
    virtual void setIconPositon(int v) { iconPositon_ = v; }
    virtual float getCaiDaxiaoMaxNum() const { return caiDaxiaoMaxNum_; }
    virtual void setCaiDaxiaoMaxNum(float v) { caiDaxiaoMaxNum_ = v; }
    virtual int getCaiDaxiaoDXH() const { return caiDaxiaoDXH_; }
    virtual void setCaiDaxiaoDXH(int v) { caiDaxiaoDXH_ = v; }
    virtual int getCaiDaxiaoResult() const { return caiDaxiaoResult_; }
    virtual void setCaiDaxiaoResult(int v) { caiDaxiaoResult_ = v; }
    virtual int getCaiDaxiaoDianShu() const { return caiDaxiaoDianShu_; }
    virtual void setCaiDaxiaoDianShu(int v) { caiDaxiaoDianShu_ = v; }
    virtual float getShuying() const { return shuying_; }
    virtual void setShuying(float v) { shuying_ = v; }
    virtual float getCurrentBetGold() const { return currentBetGold_; }
    virtual void setCurrentBetGold(float v) { currentBetGold_ = v; }
    virtual float getTouzhu() const { return touzhu_; }
    virtual void setTouzhu(float v) { touzhu_ = v; }
    virtual int getGameState() const { return gameState_; }
    virtual void setGameState(int v) { gameState_ = v; }
    virtual int getBetBeiShu() const { return betBeiShu_; }
    virtual void setBetBeiShu(int v) { betBeiShu_ = v; }
    virtual int getLastIconPositon() const { return lastIconPositon_; }
    virtual void setLastIconPositon(int v) { lastIconPositon_ = v; }
    virtual int getUseAbleUserGold() const { return useAbleUserGold_; }
    virtual void setUseAbleUserGold(int v) { useAbleUserGold_ = v; }
    virtual int getHasBetGold() const { return hasBetGold_; }
    virtual void setHasBetGold(int v) { hasBetGold_ = v; }
    virtual int getLastHasBetGold() const { return lastHasBetGold_; }
    virtual void setLastHasBetGold(int v) { lastHasBetGold_ = v; }

    // The limits in units (the money limits over the rate).
    float areaLimitUnits() const { return maxSimpleBet_ / rate_; }
    float totalLimitUnits() const { return maxTotalBet_ / rate_; }

    // The refusal code of one more press on the area (0 allowed).
    int getCanBetGold(int area) const;
    // One more press when allowed; the code either way.
    int addBetGold(int area);
    float getBetGold(int area) const { return validArea(area) ? float(counts_[size_t(area)]) : 0; }
    float getLastBetGold(int area) const { return validArea(area) ? float(lastCounts_[size_t(area)]) : 0; }
    void setBetGold(int area, int count);
    int getTotalBetGold() const;
    int getLastTotalBetGold() const;
    void changeBetBeiShu(int n);
    void resetBetGold();
    int getCanJiabei() const;
    int getCanAllAdd1() const;
    bool getHasGoldToGoLast() const;
    // The refusal code of repeating the last round: the area and total limits, then the units.
    int getCanGoLast() const;
    void reset();

    std::vector<int>& litPositions() { return lit_; }
    const std::vector<int>& litPositions() const { return lit_; }
    std::vector<int>& winUnits() { return wins_; }
    const std::vector<int>& winUnits() const { return wins_; }

private:
    static bool validArea(int area) { return area >= 0 && area < kAreaCount; }

    std::string userId_, userName_, roomId_, roomName_;
    double userGold_ = 0;
    double exactRate_ = 1;
    float rate_ = 1, commision_ = 0, betLimitTime_ = 0, maxTotalBet_ = 0, maxSimpleBet_ = 0, showLuziNum_ = 0;
    float getCaichiSpace_ = 0, caiChi_ = 0;
    int bonusType_ = 0;
    bool isBonusTime_ = false;
    int iconPositon_ = 0;
    float caiDaxiaoMaxNum_ = 0;
    int caiDaxiaoDXH_ = 0, caiDaxiaoResult_ = 0, caiDaxiaoDianShu_ = 0;
    float shuying_ = 0, currentBetGold_ = 0, touzhu_ = 0;
    int gameState_ = STATE_NONE, betBeiShu_ = 1, lastIconPositon_ = 0, useAbleUserGold_ = 0;
    int hasBetGold_ = 0, lastHasBetGold_ = 0;
    std::array<int, kAreaCount> counts_{};
    std::array<int, kAreaCount> lastCounts_{};
    std::vector<int> lit_;
    std::vector<int> wins_;
};

}  // namespace SSGoo
