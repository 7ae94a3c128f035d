// Implementation of GrabTableDelegate; included once by each game's delegate source, which
// instantiates it for the game.
#pragma once

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "games/seat/GrabTableDelegate.h"
#include "games/seat/SettlementOrder.h"

template <class Game>
GrabTableDelegate<Game>::GrabTableDelegate(SceneCallback* scene, IGameSessionCallback* session)
    : Table(scene, session, Game::kGameId, Game::kName, kLogin) {}

template <class Game>
void GrabTableDelegate<Game>::sendQiangzhuang(bool grab) {
    this->sendFields(MsgGrabPrompt, {grab ? "1" : "0"});
}

template <class Game>
void GrabTableDelegate<Game>::sendChipIn(float amount) {
    this->sendAmount(MsgStake, amount);
}

template <class Game>
void GrabTableDelegate<Game>::sendBainiu() {
    this->sendMessage(MsgShowOne);
}

template <class Game>
bool GrabTableDelegate<Game>::readHand(const FieldList& parts, const HandLayout& layout, Hand& hand,
                                       const Place& where) {
    if (!hasParts(parts, layout.parts, where)) return false;
    int read = 0;
    if ((layout.seat >= 0 && !readSeat(parts.text(layout.seat), hand.seat, where)) ||
        !readCards(parts.text(layout.cards), kHandCards, hand.cards, read, where) ||
        !readTableIndex(parts.text(layout.type), Game::kCardTypeCount, "hand type", hand.type, where)) {
        return false;
    }
    hand.count = layout.whole ? kHandCards : read;
    return true;
}

template <class Game>
void GrabTableDelegate<Game>::storeHand(PlayerInfo& p, const FieldList& parts, const HandLayout& layout,
                                        const Hand& hand) {
    for (int i = 0; i < hand.count; ++i) p.setHandCard(i, hand.cards[i]);
    p.setPlayerCardType(typename PlayerInfo::CardType(hand.type));
    p.setMaxCard(parts.integer(layout.maxCard));
}

template <class Game>
bool GrabTableDelegate<Game>::admits(const NetMessage& m) {
    const Place where(Game::kName, int(m.getMessageID()));
    int seat = 0;
    switch (int(m.getMessageID())) {
        case SeatMsg::MsgTableSnapshot:
            return hasFields(m, 7, where) && readSeat(m.getObject(2), seat, where) &&
                   hasMoney(m, {{3, "own coins"}}, where);
        case SeatMsg::MsgGameOver:
            if (!hasFields(m, 1, where)) return false;
            if (NetMessage::stringToInteger(m.getObject(0)) == 0) {
                scene_->onGameContinue();
                return false;
            }
            return hasFields(m, 2, where);
        default: return Table::admits(m);
    }
}

template <class Game>
void GrabTableDelegate<Game>::onGameMessage(NetMessage& message) {
    const int id = int(message.getMessageID());
    const Place where(Game::kName, id);
    switch (id) {
        case SeatMsg::MsgTableSnapshot: onTableSnapshot(message, where); break;
        case SeatMsg::MsgGameBegin: onGameBegin(message, where); break;
        case MsgGrabPrompt: onGrabPrompt(message, where); break;
        case MsgGrabAnswer: onGrabAnswer(message, where); break;
        case MsgStakePrompt: onStakePrompt(message, where); break;
        case MsgStake: {
            float stake = 0;
            if (hasFields(message, 2, where) && readMoney(message, 1, "stake", stake, where)) {
                applyStake(message.getObject(0), stake, where);
            }
            break;
        }
        case MsgStakeList: onStakeList(message, where); break;
        case MsgDeal: scene_->onOutCard(); break;
        case MsgShowPhase:
            if (hasFields(message, 1, where)) scene_->onGameBainiu(NetMessage::stringToFloat(message.getObject(0)));
            break;
        case MsgShowOne: onShowOne(message, where); break;
        case MsgShowAll: onShowAll(message, where); break;
        case SeatMsg::MsgShowHands: onShowHands(message, where); break;
        case SeatMsg::MsgOwnCards: onOwnCards(message, where); break;
        case SeatMsg::MsgGameOver: onGameOver(message, where); break;
        default: Table::onGameMessage(message); break;
    }
}

template <class Game>
void GrabTableDelegate<Game>::onTableSnapshot(const NetMessage& m, const Place& where) {
    if (!this->readOwnSeat(m, where)) return;  // checked by admits
    this->readOwnCoins(m);

    const int banker = NetMessage::stringToInteger(m.getObject(5));
    if (banker == -1 || SeatMap::checkSeat(banker, where.c_str())) room_.setBanker(banker);

    this->readSeatRecords(m.getObject(6), SnapshotSeats::All, where,
                          [this](int seat, const FieldList& parts, const Place& place) {
                              readSnapshotSeat(seat, parts, place);
                          });
    room_.setPlayerCount(countOccupied(players_));
    this->showTable();
}

// serial#nickname#card state#shown#cards#type#deciding card#stake#location; an empty record is
// an empty seat, a taken seat's record (one with a name) without its stake is skipped.
template <class Game>
void GrabTableDelegate<Game>::readSnapshotSeat(int seat, const FieldList& parts, const Place& place) {
    HandLayout layout{9, -1, 4, 5, 6, false};
    if (parts.isEmpty()) layout.parts = 1;
    Hand hand;
    if (!readHand(parts, layout, hand, place)) return;
    if (*parts.text(1) != '\0' && !hasMoney(parts, {{7, "stake"}}, place)) return;
    PlayerInfo& p = players_[size_t(seat)];
    p.setSerialNo(parts.text(0));
    p.setNickName(parts.text(1));
    p.setCardState(typename PlayerInfo::CardState(parts.integer(2)));
    p.setHasBainiu(parts.flag(3));
    storeHand(p, parts, layout, hand);
    p.setOutChip(float(parts.integer(7)));
    p.setStrAddress(parts.text(8));
}

template <class Game>
void GrabTableDelegate<Game>::onGameBegin(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    const int count = clampPlayerCount(NetMessage::stringToInteger(m.getObject(0)), where.c_str());
    room_.setPlayerCount(count);
    FieldList states(m.getObject(1), ',', where);
    const int n = std::min(count, boundedCount(states.size(), SeatMap::kSeatCount, "seat states", where));
    for (int i = 0; i < n; ++i) players_[size_t(i)].setPlayerState(typename PlayerInfo::PlayerState(states.integer(i)));
    scene_->onGameBegin();
}

template <class Game>
void GrabTableDelegate<Game>::onGrabPrompt(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 2, where) || !readSeat(m.getObject(1), seat, where)) return;
    scene_->onQiangzhuang(float(NetMessage::stringToInteger(m.getObject(0))), seat);
}

template <class Game>
void GrabTableDelegate<Game>::onGrabAnswer(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 2, where) || !readSeat(m.getObject(0), seat, where)) return;
    room_.setBanker(seat);
    scene_->onQZResult(seat, NetMessage::stringToBool(m.getObject(1)));
}

template <class Game>
void GrabTableDelegate<Game>::onStakePrompt(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    FieldList values(m.getObject(1), ',', where);
    const int n = boundedCount(values.size(), RoomInfo::kStakeCount, "stake values", where);
    for (int i = 0; i < n; ++i) room_.setChipsValue(i, values.number(i));
    for (int i = 0; i < room_.getPlayerCount(); ++i) {
        PlayerInfo& p = players_[size_t(i)];
        p.setCanChip(!(p.getOutChip() > 0));
    }
    if (SeatMap::isSeat(room_.getBanker())) players_[size_t(room_.getBanker())].setCanChip(false);
    scene_->onBetChoice(NetMessage::stringToFloat(m.getObject(0)));
}

template <class Game>
void GrabTableDelegate<Game>::applyStake(const char* seatText, float stake, const Place& where) {
    int seat = 0;
    if (!readSeat(seatText, seat, where)) return;
    PlayerInfo& p = players_[size_t(seat)];
    p.setOutChip(stake);
    if (seat == room_.getSeatid()) p.setGold(p.getGold() - p.getOutChip());
    scene_->onBetResult(seat);
}

// seat#stake;... An empty list stakes nothing; under EmptyFirstRecordStakesNothing neither does a
// list whose first record is empty.
template <class Game>
void GrabTableDelegate<Game>::onStakeList(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    if (records.isEmpty()) return;
    if (Game::kStakeList == StakeListRule::EmptyFirstRecordStakesNothing && *records.text(0) == '\0') {
        engine::log("%s: the first stake record is empty; nothing staked", where.c_str());
        return;
    }
    const int n = boundedCount(records.size(), SeatMap::kSeatCount, "stake records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "stake record", k);
        FieldList parts(records.text(k), '#', place);
        float stake = 0;
        if (readMoney(parts, 1, "stake", stake, place)) applyStake(parts.text(0), stake, place);
    }
}

// seat#cards#type#deciding card
template <class Game>
void GrabTableDelegate<Game>::onShowOne(const NetMessage& m, const Place& where) {
    static constexpr HandLayout kLayout{4, 0, 1, 2, 3, true};
    if (!hasFields(m, 1, where)) return;
    FieldList parts(m.getObject(0), '#', where);
    Hand hand;
    if (!readHand(parts, kLayout, hand, where)) return;
    PlayerInfo& p = players_[size_t(hand.seat)];
    storeHand(p, parts, kLayout, hand);
    p.setHasBainiu(false);
    scene_->onGameBainiuResult(hand.seat);
}

// seat#shown#cards#type#deciding card;...
template <class Game>
void GrabTableDelegate<Game>::onShowAll(const NetMessage& m, const Place& where) {
    static constexpr HandLayout kLayout{5, 0, 2, 3, 4, true};
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    if (records.isEmpty()) return;
    const int n = boundedCount(records.size(), SeatMap::kSeatCount, "hand records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "hand record", k);
        FieldList parts(records.text(k), '#', place);
        Hand hand;
        if (!readHand(parts, kLayout, hand, place)) continue;
        PlayerInfo& p = players_[size_t(hand.seat)];
        p.setHasBainiu(parts.flag(1));
        storeHand(p, parts, kLayout, hand);
        scene_->onGameBainiuResult(hand.seat);
    }
}

// seat#bonus#cards#type#deciding card, one record per seat in play
template <class Game>
void GrabTableDelegate<Game>::onShowHands(const NetMessage& m, const Place& where) {
    static constexpr HandLayout kLayout{5, 0, 2, 3, 4, true};
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "hand records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "hand record", k);
        FieldList parts(records.text(k), '#', place);
        Hand hand;
        float bonus = 0;
        if (!readHand(parts, kLayout, hand, place) || !readMoney(parts, 1, "bonus", bonus, place)) continue;
        PlayerInfo& p = players_[size_t(hand.seat)];
        p.setGetCaijin(bonus);
        if (hand.seat == room_.getSeatid()) p.setGold(p.getGold() + p.getGetCaijin());
        storeHand(p, parts, kLayout, hand);
    }
    scene_->onBeforeGameOver();
}

// card state#shown#cards#type#deciding card, for the own seat
template <class Game>
void GrabTableDelegate<Game>::onOwnCards(const NetMessage& m, const Place& where) {
    static constexpr HandLayout kLayout{5, -1, 2, 3, 4, false};
    if (!hasFields(m, 1, where)) return;
    FieldList parts(m.getObject(0), '#', where);
    Hand hand;
    if (!readHand(parts, kLayout, hand, where)) return;
    PlayerInfo& p = own();
    p.setCardState(typename PlayerInfo::CardState(parts.integer(0)));
    p.setHasBainiu(parts.flag(1));
    storeHand(p, parts, kLayout, hand);
    scene_->onUpdateMyCard();
}

// A settlement list (admits took the others). Field 1: seat#name#banker#base stake#amount#type,
// one record per seat in play; the first record without a name ends the list.
template <class Game>
void GrabTableDelegate<Game>::onGameOver(const NetMessage& m, const Place& where) {
    std::vector<int> seats, types;
    std::vector<std::string> names;
    std::vector<bool> bankers;
    std::vector<float> stakes, amounts;
    FieldList records(m.getObject(1), ';', where);
    const int n = recordsInPlay(records, "settlement records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "settlement record", k);
        FieldList parts(records.text(k), '#', place);
        if (*parts.text(1) == '\0') break;
        int seat = 0, type = 0;
        float amount = 0;
        if (!hasParts(parts, 6, place) || !readSeat(parts.text(0), seat, place) ||
            !readMoney(parts, 4, "amount", amount, place) ||
            !readTableIndex(parts.text(5), Game::kCardTypeCount, "hand type", type, place)) {
            continue;
        }
        players_[size_t(seat)].setWinOrLost(amount > 0);
        if (parts.text(1) == room_.getNickName()) {
            using seatsettlement::insertFront;
            insertFront(seats, seat);
            insertFront(names, parts.text(1));
            insertFront(bankers, parts.flag(2));
            insertFront(stakes, parts.number(3));
            insertFront(amounts, amount);
            insertFront(types, type);
        } else {
            seats.push_back(seat);
            names.push_back(parts.text(1));
            bankers.push_back(parts.flag(2));
            stakes.push_back(parts.number(3));
            amounts.push_back(amount);
            types.push_back(type);
        }
    }
    orderSettlement(amounts, seats, names, bankers, stakes, types);
    std::vector<bool> wins;
    for (float amount : amounts) wins.push_back(amount > 0);
    scene_->onGameOver(std::move(seats), std::move(names), std::move(bankers), std::move(stakes), std::move(amounts),
                       std::move(wins), std::move(types));
}
