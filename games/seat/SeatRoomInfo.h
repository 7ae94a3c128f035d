// The room fields every seat table's room record has, written once: each game's room record
// (DZRoomInfo, SHRoomInfo, JHRoomInfo, GrabTableRoomInfo<Game>) derives from SeatRoomInfo and adds
// its own fields. One virtual getter and setter per field (getter first, in field order); these
// pairs come first in each record's virtual table. No virtual destructor: the records are copied
// by value and never deleted through this base, whose constructors and destructor only a record
// reaches. A record's resetData says which of these fields it resets; the others keep theirs.
#pragma once

#include <string>
#include <utility>

class SeatRoomInfo {
public:
    // The house cut as a fraction (0.05 = 5 %), shown as a percentage.
    virtual float getCommision() const { return commision_; }
    virtual void setCommision(float v) { commision_ = v; }
    virtual std::string getRoomName() const { return roomName_; }
    virtual void setRoomName(std::string v) { roomName_ = std::move(v); }
    // Never set by a message.
    virtual std::string getNoticeInfo() const { return noticeInfo_; }
    virtual void setNoticeInfo(std::string v) { noticeInfo_ = std::move(v); }
    // Seats in play, 0 to 5: every per-seat loop runs over server seats 0 to count - 1.
    virtual int getPlayerCount() const { return playerCount_; }
    virtual void setPlayerCount(int v) { playerCount_ = v; }
    // The room's bottom price (base stake). It may be 0 or less; nothing divides by it unchecked.
    virtual float getBetBottomPrice() const { return betBottomPrice_; }
    virtual void setBetBottomPrice(float v) { betBottomPrice_ = v; }
    // Players online, from each heartbeat reply; stored, not shown.
    virtual int getOnlineNums() const { return onlineNums_; }
    virtual void setOnlineNums(int v) { onlineNums_ = v; }
    // The own name and coins from the login reply (the coins also from a snapshot that carries them).
    virtual std::string getNickName() const { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }
    virtual float getGold() const { return gold_; }
    virtual void setGold(float v) { gold_ = v; }
    // The own server seat 0 to 4, from the snapshot.
    virtual int getSeatid() const { return seatid_; }
    virtual void setSeatid(int v) { seatid_ = v; }
    // The banker (Texas hold'em's dealer button, jinhua's dealer, the grab tables' banker): a
    // server seat, or -1 for none.
    virtual int getBanker() const { return banker_; }
    virtual void setBanker(int v) { banker_ = v; }

protected:
    SeatRoomInfo() = default;
    SeatRoomInfo(const SeatRoomInfo&) = default;
    SeatRoomInfo(SeatRoomInfo&&) = default;
    SeatRoomInfo& operator=(const SeatRoomInfo&) = default;
    SeatRoomInfo& operator=(SeatRoomInfo&&) = default;
    ~SeatRoomInfo() = default;

    // A record's resetData writes these directly.
    float commision_ = 0;
    std::string roomName_;
    std::string noticeInfo_;
    int playerCount_ = 0;
    float betBottomPrice_ = 0;
    int onlineNums_ = 0;
    std::string nickName_;
    float gold_ = 0;
    int seatid_ = 0;
    int banker_ = -1;
};
