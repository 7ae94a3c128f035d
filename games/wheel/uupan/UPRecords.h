// The roulette plate's records: the player's (the balance shown, the round's results, the 49
// stakes) and the room's (limits, chip values, history length, result time, the winning number and
// its breakdown). Plain values with one virtual getter and setter per field, getter first.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "games/wheel/WheelRules.h"
#include "games/wheel/uupan/UPTypes.h"

class UPPlayerInfo {
public:
    virtual ~UPPlayerInfo() = default;

    virtual std::string getSerialNo() const { return serialNo_; }
    virtual void setSerialNo(std::string v) { serialNo_ = std::move(v); }
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    // The balance shown: the server's balance less the stakes on the table.
    virtual double getGold() const { return gold_; }
    virtual void setGold(double v) { gold_ = v; }
    virtual double getOutChip() const { return outChip_; }
    virtual void setOutChip(double v) { outChip_ = v; }
    virtual double getResult() const { return result_; }
    virtual void setResult(double v) { result_ = v; }
    virtual double getResultTotal() const { return resultTotal_; }
    virtual void setResultTotal(double v) { resultTotal_ = v; }
    virtual double getBetTotal() const { return betTotal_; }
    virtual void setBetTotal(double v) { betTotal_ = v; }
    virtual double getSeverFee() const { return severFee_; }
    virtual void setSeverFee(double v) { severFee_ = v; }

    float getChipinValue(int area) const { return UP::isArea(area) ? stakes_[size_t(area)] : 0; }
    // The area's stake becomes `value`; the total follows.
    void setChipinValue(int area, float value) {
        if (!UP::isArea(area)) return;
        betTotal_ = betTotal_ + double(value) - double(stakes_[size_t(area)]);
        stakes_[size_t(area)] = value;
    }
    const float* stakes() const { return stakes_.data(); }
    // The clear button: the stakes go back to the balance.
    void resetChipinValue() {
        stakes_.fill(0);
        gold_ += betTotal_;
        betTotal_ = 0;
    }
    // The end of a round and the login reply: the stakes were played; the balance stays.
    void resetData() {
        stakes_.fill(0);
        betTotal_ = 0;
    }

private:
    std::string serialNo_, nickName_;
    double gold_ = 0, outChip_ = 0, result_ = 0, resultTotal_ = 0, betTotal_ = 0, severFee_ = 0;
    std::array<float, UP::kAreaCount> stakes_{};
};

class UPRoomInfo {
public:
    virtual ~UPRoomInfo() = default;

    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual double getMaxCanBetTotal() const { return maxCanBetTotal_; }
    virtual void setMaxCanBetTotal(double v) { maxCanBetTotal_ = v; }
    virtual double getMaxCanBetArea() const { return maxCanBetArea_; }
    virtual void setMaxCanBetArea(double v) { maxCanBetArea_ = v; }
    virtual double getBetTime() const { return betTime_; }
    virtual void setBetTime(double v) { betTime_ = v; }
    virtual int getMaxLuziNum() const { return maxLuziNum_; }
    virtual void setMaxLuziNum(int v) { maxLuziNum_ = v; }
    virtual double getEndKuangTime() const { return endKuangTime_; }
    virtual void setEndKuangTime(double v) { endKuangTime_ = v; }

    float getChipsValue(int i) const { return i >= 0 && i < wheel::kChipCount ? chips_[size_t(i)] : 0; }
    void setChipsValue(const wheel::ChipValues& v) { chips_ = v; }

    // The winning number and its breakdown; a number outside 0 to 36 changes nothing.
    void setResultType(int n) {
        if (UP::isNumber(n)) result_ = UP::resultTypeOf(n);
    }
    const UP::UPResultType& getResultType() const { return result_; }

private:
    std::string roomName_;
    float commision_ = 0;
    double maxCanBetTotal_ = 0, maxCanBetArea_ = 0, betTime_ = 0, endKuangTime_ = 3;
    int maxLuziNum_ = 0;
    wheel::ChipValues chips_{};
    UP::UPResultType result_;
};
