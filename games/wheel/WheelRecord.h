// The record of the room and the player that the car-logo and birds-and-beasts wheels share: one
// virtual getter and setter per field, getter first, as the games' records have them. `Amount` is
// the type of the round's stake and results (single precision in the car-logo wheel, double in
// the birds-and-beasts wheel). Each game's record adds its stakes and chip rules.
#pragma once

#include <string>
#include <utility>

#include "games/wheel/WheelRules.h"

namespace wheel {

template <class Amount>
class WheelRecord {
public:
    virtual ~WheelRecord() = default;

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
    virtual Amount getShuyingTotal() const { return shuyingTotal_; }
    virtual void setShuyingTotal(Amount v) { shuyingTotal_ = v; }
    virtual Amount getShuying() const { return shuying_; }
    virtual void setShuying(Amount v) { shuying_ = v; }
    virtual Amount getCurrentBetGold() const { return currentBetGold_; }
    virtual void setCurrentBetGold(Amount v) { currentBetGold_ = v; }
    virtual int getRandomCount() const { return randomCount_; }
    virtual void setRandomCount(int v) { randomCount_ = v; }
    virtual float getResultTime() const { return resultTime_; }
    virtual void setResultTime(float v) { resultTime_ = v; }

    const ChipValues& getBetListMoney() const { return betListMoney_; }
    void setBetListMoney(const ChipValues& v) { betListMoney_ = v; }
    // Chip value i (0 outside 0 to 5).
    float getChipValue(int chip) const { return chip >= 0 && chip < kChipCount ? betListMoney_[size_t(chip)] : 0; }

protected:
    Amount currentBetGold_ = 0;

private:
    std::string userId_, userName_, roomName_, roomId_;
    double userGold_ = 0;
    float commision_ = 0, rate_ = 0, betTime_ = 0, maxTotalBet_ = 0, maxSimpleBet_ = 0;
    int prizeIcon_ = 0;
    Amount shuyingTotal_ = 0, shuying_ = 0;
    int randomCount_ = 0;
    float resultTime_ = 3;
    ChipValues betListMoney_{};
};

}  // namespace wheel
