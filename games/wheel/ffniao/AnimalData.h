// The birds-and-beasts wheel's record of the room and the player, with the round's stakes on the
// eleven areas and the chip rules. Owned by the delegate.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "games/wheel/WheelRules.h"
#include "games/wheel/ffniao/AnimalTypes.h"

namespace Animal {

class AnimalData {
public:
    AnimalData() { reset(); }
    virtual ~AnimalData() = default;

    virtual std::string getUserId() const { return userId_; }
    virtual void setUserId(std::string v) { userId_ = std::move(v); }
    virtual double getUserGold() const { return userGold_; }
    virtual void setUserGold(double v) { userGold_ = v; }
    virtual std::string getUserName() const { return userName_; }
    virtual void setUserName(std::string v) { userName_ = std::move(v); }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    virtual std::string getRoomId() const { return roomId_; }
    virtual void setRoomId(std::string v) { roomId_ = std::move(v); }
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual float getRate() const { return rate_; }
    virtual void setRate(float v) { rate_ = v; }
    virtual float getBetTime() const { return betTime_; }
    virtual void setBetTime(float v) { betTime_ = v; }
    virtual float getMaxTotalBet() const { return maxTotalBet_; }
    virtual void setMaxTotalBet(float v) { maxTotalBet_ = v; }
    virtual float getMaxSimpleBet() const { return maxSimpleBet_; }
    virtual void setMaxSimpleBet(float v) { maxSimpleBet_ = v; }
    virtual int getPrizeIcon() const { return prizeIcon_; }
    virtual void setPrizeIcon(int v) { prizeIcon_ = v; }
    virtual double getShuyingTotal() const { return shuyingTotal_; }
    virtual void setShuyingTotal(double v) { shuyingTotal_ = v; }
    virtual double getShuying() const { return shuying_; }
    virtual void setShuying(double v) { shuying_ = v; }
    virtual double getCurrentBetGold() const { return currentBetGold_; }
    virtual void setCurrentBetGold(double v) { currentBetGold_ = v; }
    virtual double getLoginGold() const { return loginGold_; }
    virtual void setLoginGold(double v) { loginGold_ = v; }
    virtual int getRandomCount() const { return randomCount_; }
    virtual void setRandomCount(int v) { randomCount_ = v; }
    virtual float getResultTime() const { return resultTime_; }
    virtual void setResultTime(float v) { resultTime_ = v; }

    // Every stake (keys 0 to 13) and the round's total back to 0.
    void reset() {
        stakes_.fill(0);
        currentBetGold_ = 0;
    }
    float getBetGold(int icon) const { return isIcon(icon) ? stakes_[size_t(icon)] : 0; }
    void setBetGold(int icon, float v) {
        if (isIcon(icon)) stakes_[size_t(icon)] = v;
    }
    // The stakes of areas 1 to 11, in area order.
    const float* areaStakes() const { return stakes_.data() + 1; }
    const wheel::ChipValues& getBetListMoney() const { return betListMoney_; }
    void setBetListMoney(const wheel::ChipValues& v) { betListMoney_ = v; }
    float getChipValue(int chip) const {
        return chip >= 0 && chip < wheel::kChipCount ? betListMoney_[size_t(chip)] : 0;
    }

    // 0 allowed; 1 the chip is above the balance less the round's stake, 2 the area's limit, 3 the
    // round's limit, tested in that order (a limit reached exactly is allowed). An unknown area or
    // chip refuses with 2.
    int canBet(int chip, int icon) const;
    // The chip on the area: its stake and the round's total up (the balance shown while betting is
    // the balance less the round's total).
    void betGold(int chip, int icon);

private:
    std::string userId_, userName_, roomName_, roomId_;
    double userGold_ = 0;
    float commision_ = 0, rate_ = 0, betTime_ = 0, maxTotalBet_ = 0, maxSimpleBet_ = 0;
    int prizeIcon_ = 0;
    double shuyingTotal_ = 0, shuying_ = 0, currentBetGold_ = 0, loginGold_ = 0;
    int randomCount_ = 0;
    float resultTime_ = 3;
    std::array<float, kIconCount> stakes_{};
    wheel::ChipValues betListMoney_{};
};

}  // namespace Animal
