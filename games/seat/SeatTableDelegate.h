// The part of a seat table's delegate that every table writes alike, on top of SeatGameDelegate:
// the records (a room record on SeatRoomInfo, five seat records, index = server seat), the scene
// with its session relay, and the messages every table handles the same way. A table derives from
// SeatTableDelegate<Scene, Room, Player> and handles its own messages in its admits and
// onGameMessage, handing every other id to this part.
//
//   login reply (MsgLogin): dropped by admits without its fields or its gold; else resetGame, the
//     room's fields where the table's SeatLoginFields puts them, the table's own fields
//     (readOwnLoginFields), the scene's onLogin;
//   MsgTableReset: resetGame, no scene call;
//   MsgHeartbeat reply: OnlineNums = field 0;
//   MsgPlayerDisconnect, MsgPlayerReconnect: field 0 the seat whose player dropped or came back,
//     checked; the scene hears onPlayerDisConnect or onPlayerConnect with it.
// A message that lacks a field it reads, or whose seat is missing or no seat, is dropped with one
// log line naming the message. The snapshot's own seat, the own coins, its seat records and the
// table's show are helpers a table's snapshot calls (readOwnSeat, readOwnCoins, readSeatRecords,
// showTable); what a seat record holds is the table's own.
//
// `Scene` is the table's scene-callback interface, with onLogin(), onEnterRoom(), onConnectBack(),
// onPlayerDisConnect(int) and onPlayerConnect(int), and what SessionRelay needs.
#pragma once

#include <algorithm>

#include "core/net/NetMessage.h"
#include "games/seat/PlayerCount.h"
#include "games/seat/SeatGameDelegate.h"
#include "games/seat/SeatMap.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"

// Where a table's login reply carries the room's fields (-1: not carried).
struct SeatLoginFields {
    unsigned count;   // the fields the reply must carry
    int gold;         // money: a reply without it is dropped
    int nickName;
    int roomName;
    int commission;
    int bottomPrice;
};

// Which seats a snapshot's seat records are read for.
enum class SnapshotSeats {
    All,     // seats 0 to 4: a record past the end of the list reads as empty (an empty seat)
    Listed,  // only the seats the list has a record for; the others keep their records
};

template <class Scene, class Room, class Player>
class SeatTableDelegate : public SeatGameDelegate {
public:
    // The resume flag cleared, the room's and the five seats' round fields reset; a table that
    // keeps flags of its own clears them too. (The login reply and MsgTableReset, which run it,
    // also clear the session's round-over flag.)
    virtual void resetGame() {
        clearResume();
        room_.resetData();
        for (Player& p : players_) p.resetData();
    }

    const Room& getRoomInfo() const { return room_; }
    // The record of a server seat 0 to 4; a blank record (with a log line) for any other number.
    const Player& getPlayerInfo(int seat) const {
        if (!SeatMap::checkSeat(seat, name_)) return blank_;
        return players_[size_t(seat)];
    }

protected:
    using Place = MessagePlace;

    // The scene (both interfaces) is borrowed; `gameId` selects the table's row of session rules,
    // `name` names the table in log lines.
    SeatTableDelegate(Scene* scene, IGameSessionCallback* session, int gameId, const char* name,
                      const SeatLoginFields& login)
        : SeatGameDelegate(&relay_, gameId), relay_(scene, session), scene_(scene), name_(name), login_(login) {}

    bool admits(const NetMessage& m) override {
        if (int(m.getMessageID()) != SeatMsg::MsgLogin) return true;
        const Place where(name_, SeatMsg::MsgLogin);
        return hasFields(m, login_.count, where) && hasMoney(m, {{login_.gold, "gold"}}, where);
    }

    // Checked by admits.
    void onLoginReply(NetMessage& m) override {
        resetGame();
        room_.setGold(NetMessage::stringToFloat(m.getObject(login_.gold)));
        room_.setNickName(m.getObject(login_.nickName));
        room_.setRoomName(m.getObject(login_.roomName));
        room_.setCommision(NetMessage::stringToFloat(m.getObject(login_.commission)));
        if (login_.bottomPrice >= 0) {
            room_.setBetBottomPrice(NetMessage::stringToFloat(m.getObject(login_.bottomPrice)));
        }
        readOwnLoginFields(m);
        scene_->onLogin();
    }
    // The table's own fields of the login reply, read before the scene hears onLogin.
    virtual void readOwnLoginFields(const NetMessage&) {}

    void onGameMessage(NetMessage& m) override {
        const int id = int(m.getMessageID());
        const Place where(name_, id);
        switch (id) {
            case SeatMsg::MsgTableReset: resetGame(); break;
            case SeatMsg::MsgHeartbeat:
                if (hasFields(m, 1, where)) room_.setOnlineNums(NetMessage::stringToInteger(m.getObject(0)));
                break;
            case SeatMsg::MsgPlayerDisconnect:
            case SeatMsg::MsgPlayerReconnect: {
                int seat = 0;
                if (!hasFields(m, 1, where) || !readSeat(m.getObject(0), seat, where)) break;
                if (id == SeatMsg::MsgPlayerReconnect) {
                    scene_->onPlayerConnect(seat);
                } else {
                    scene_->onPlayerDisConnect(seat);
                }
                break;
            }
            default: break;
        }
    }

    // Field 2 of a snapshot, the own seat (checked by admits): Seatid, and that seat's record marked
    // the own. False for no seat.
    bool readOwnSeat(const NetMessage& m, const Place& where) {
        int seat = 0;
        if (!readSeat(m.getObject(2), seat, where)) return false;
        room_.setSeatid(seat);
        own().setIsSelf(true);
        return true;
    }
    // Fields 3 and 4 of a snapshot that carries them: the own coins (checked by admits), the room's
    // and the own seat's Gold; the round's state, above 10 for a round in progress (the resume flag).
    void readOwnCoins(const NetMessage& m) {
        const float gold = NetMessage::stringToFloat(m.getObject(3));
        room_.setGold(gold);
        own().setGold(gold);
        if (NetMessage::stringToInteger(m.getObject(4)) > 10) setResume();
    }
    // A snapshot's seat records, the ";" list `list` with record i for seat i, read to at most five
    // records (a longer list with a log line): `read(seat, parts, place)` for each seat `seats`
    // names, with its record cut at "#" and its place ("<message>, seat record <seat>").
    template <class Read>
    void readSeatRecords(const char* list, SnapshotSeats seats, const Place& where, Read&& read) const {
        FieldList records(list, ';', where);
        const int listed = boundedCount(records.size(), SeatMap::kSeatCount, "seat records", where);
        const int count = seats == SnapshotSeats::All ? SeatMap::kSeatCount : listed;
        for (int seat = 0; seat < count; ++seat) {
            const Place place(where, "seat record", seat);
            FieldList parts(records.text(seat), '#', place);
            read(seat, parts, place);
        }
    }
    // The end of a snapshot that restores a round in progress itself: onEnterRoom, then
    // onConnectBack while the resume flag is set.
    void showTable() {
        scene_->onEnterRoom();
        if (isResume()) scene_->onConnectBack();
    }

    Player& own() { return players_[size_t(room_.getSeatid())]; }
    bool isOwn(int seat) const { return seat == room_.getSeatid(); }
    // The records a per-seat list is read to: PlayerCount, or fewer when the list is shorter; a
    // list of more than five records is read to five (with a log line).
    int recordsInPlay(const FieldList& records, const char* what, const Place& where) const {
        return std::min(room_.getPlayerCount(), boundedCount(records.size(), SeatMap::kSeatCount, what, where));
    }

    SessionRelay<Scene> relay_;
    Scene* scene_;
    SeatRecords<Player> players_;
    Room room_;
    Player blank_;

private:
    const char* name_;
    const SeatLoginFields login_;
};
