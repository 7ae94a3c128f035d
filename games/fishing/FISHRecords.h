// The fishing game's two records: the room's parameters and the player's money. Plain values behind
// get and set pairs; the delegate's message switch and the scene's money operations write them.
#pragma once

#include <string>

class FISHRoomInfo {
public:
    FISHRoomInfo() { resetData(); }
    virtual ~FISHRoomInfo() = default;

    void resetData() {
        commision_ = 1.0f;
        roomID_ = 1;
        betBottomPrice_ = 1.0f;
        maxLevel_ = 10;
        fireTime_ = 0.3f;
    }

    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual int getRoomID() const { return roomID_; }
    virtual void setRoomID(int v) { roomID_ = v; }
    virtual const std::string& getRoomName() const { return roomName_; }
    virtual void setRoomName(const std::string& v) { roomName_ = v; }
    virtual const std::string& getNoticeInfo() const { return noticeInfo_; }
    virtual void setNoticeInfo(const std::string& v) { noticeInfo_ = v; }
    // Coins of one level-1 shot; a shot of level L costs L times this.
    virtual float getBetBottomPrice() const { return betBottomPrice_; }
    virtual void setBetBottomPrice(float v) { betBottomPrice_ = v; }
    virtual int getOnlineNums() const { return onlineNums_; }
    virtual void setOnlineNums(int v) { onlineNums_ = v; }
    virtual int getMaxLevel() const { return maxLevel_; }
    virtual void setMaxLevel(int v) { maxLevel_ = v; }
    // Seconds between two shot permits of the own cannon.
    virtual float getFireTime() const { return fireTime_; }
    virtual void setFireTime(float v) { fireTime_ = v; }

private:
    float commision_ = 1.0f;
    int roomID_ = 1;
    std::string roomName_;
    std::string noticeInfo_;
    float betBottomPrice_ = 1.0f;
    int onlineNums_ = 0;
    int maxLevel_ = 10;
    float fireTime_ = 0.3f;
};

class FISHPlayerInfo {
public:
    FISHPlayerInfo() { resetData(); }
    virtual ~FISHPlayerInfo() = default;

    void resetData() {
        gold_ = 0;
        winOrLost_ = 0;
        nickName_.clear();
        strAddress_.clear();
    }

    // The coins as the client counts them.
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    // Coins won less coins spent since the scene started.
    virtual float getWinOrLost() const { return winOrLost_; }
    virtual void setWinOrLost(float v) { winOrLost_ = v; }
    virtual const std::string& getNickName() const { return nickName_; }
    virtual void setNickName(const std::string& v) { nickName_ = v; }
    virtual const std::string& getStrAddress() const { return strAddress_; }
    virtual void setStrAddress(const std::string& v) { strAddress_ = v; }

private:
    float gold_ = 0;
    float winOrLost_ = 0;
    std::string nickName_;
    std::string strAddress_;
};
