/*
 * Turns show hand's server messages into changes of the seat and room records and passes the news
 * to the table scene. A snapshot is checked before it is let in; an admitted message is then
 * switched by its id to one handler, which splits lists at ";" and records at "#", writes players_
 * and room_, and, where it reports to the scene, does so last, because the scene reads those same
 * records back. The own seat must be known before the handlers run, since own cards and own coins
 * are treated apart from those of the other seats.
 */
#include "games/seat/showhand/SHGameDelegate.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "games/seat/SettlementOrder.h"

namespace {

constexpr const char* kName = ShowHandGame::kName;

int integerOf(const NetMessage& m, int field) { return NetMessage::stringToInteger(m.getObject(field)); }
float numberOf(const NetMessage& m, int field) { return NetMessage::stringToFloat(m.getObject(field)); }

// -&nickname&-&coins&room name&commission&bottom price&table limit
constexpr SeatLoginFields kLogin{8, 3, 1, 4, 5, 6};

}  // namespace

SHGameDelegate::SHGameDelegate(ISHUISceneCallback* scene, IGameSessionCallback* session)
    : SeatTableDelegate(scene, session, ShowHandGame::kGameId, kName, kLogin) {}

void SHGameDelegate::sendChipIn(float amount) {
    sendAmount(MsgSHChipIn, amount);
}

void SHGameDelegate::sendChangeCard(bool change) { sendFields(MsgSHExchange, {change ? "1" : "0"}); }

bool SHGameDelegate::readHand(const char* text, Cards& cards, const Place& where) {
    // A refused list reads as no cards; its log line says so. Every hand has at least one item.
    return readCards(text, kHandCards, cards.codes, cards.count, where) && cards.count > 0;
}

// With keepHole the copy starts at slot 1: a list 0,17,23 writes 17 and 23 to slots 1 and 2,
// leaves slot 0 as it was and sets CardNum to 3. Slots from CardNum upward keep their old codes,
// so readers must stop at CardNum.
void SHGameDelegate::storeHand(SHPlayerInfo& p, const Cards& cards, bool keepHole) {
    for (int j = keepHole ? 1 : 0; j < cards.count; ++j) p.setHandCard(j, cards.codes[j]);
    p.setCardNum(cards.count);
}

// The turn only rises here: a hand of four cards makes it 3, and a later record of two cards,
// which would give 1, leaves it at 3. The order of the records in a list therefore does not
// matter. onFirstDeal sets the turn directly and so can bring it down again.
void SHGameDelegate::raiseGameTurn(int cardNum) {
    if (cardNum - 1 > room_.getGameTurn()) room_.setGameTurn(cardNum - 1);
}

// The part count is checked first, then the seat, then the cards, and the first failure ends the
// chain. Use seat and cards only after a true result.
bool SHGameDelegate::readSeatHand(const FieldList& parts, int needed, int& seat, Cards& cards, const Place& where) {
    return hasParts(parts, needed, where) && readSeat(parts.text(0), seat, where) && readHand(parts.text(1), cards, where);
}

bool SHGameDelegate::admits(const NetMessage& m) {
    const Place where(kName, int(m.getMessageID()));
    int seat = 0;
    switch (int(m.getMessageID())) {
        case SeatMsg::MsgTableSnapshot:
            // onTableSnapshot reads up to field 5, hence six fields. The own coins are checked
            // here because the handler stores them without testing again.
            return hasFields(m, 6, where) && readSeat(m.getObject(2), seat, where) &&
                   hasMoney(m, {{3, "own coins"}}, where);
        default: return SeatTableDelegate::admits(m);
    }
}

void SHGameDelegate::onGameMessage(NetMessage& message) {
    const int id = int(message.getMessageID());
    const Place where(kName, id);
    switch (id) {
        case SeatMsg::MsgTableSnapshot: onTableSnapshot(message, where); break;
        case SeatMsg::MsgGameBegin: onGameBegin(message, where); break;
        case MsgSHFirstDeal: onFirstDeal(message, where); break;
        // The three streets share a handler because the length of each card list, not the message
        // id, tells how far the dealing has come.
        case MsgSHThirdStreet:
        case MsgSHFourthStreet:
        case MsgSHFifthStreet: onNextCard(message, where); break;
        case MsgSHChipIn: onBetPrompt(message, where); break;
        case MsgSHBetResult: onBetResult(message, where); break;
        case MsgSHBonusBack: onBonusBack(message, where); break;
        case SeatMsg::MsgShowHands: onShowHands(message, where); break;
        case MsgSHWonWithoutShowDown: onWonWithoutShowDown(message, where); break;
        case MsgSHExchangeOffer:
            // The offer changes no record; its number goes straight to the scene as the seconds
            // left to answer.
            if (hasFields(message, 1, where)) scene_->onChangeCard(numberOf(message, 0));
            break;
        case MsgSHExchange: onExchangeResult(message, where); break;
        case MsgSHPlayersCards: onPlayersCards(message, where); break;
        case SeatMsg::MsgOwnCards: onOwnCards(message, where); break;
        case SeatMsg::MsgGameOver: onGameOver(message, where); break;
        default: SeatTableDelegate::onGameMessage(message); break;
    }
}

// The login reply's field 7, the table limit (checked by admits).
void SHGameDelegate::readOwnLoginFields(const NetMessage& m) { room_.setTopBet(numberOf(m, 7)); }

// Field 2 the own seat, 3 the own coins, 4 above 10 for a round in progress, 5 the seat records.
void SHGameDelegate::onTableSnapshot(const NetMessage& m, const Place& where) {
    if (!readOwnSeat(m, where)) return;  // checked by admits
    // The order matters: the own seat is needed to recognise the own record, and readSnapshotSeat
    // adds the own hand chips to the gold already stored, so the coins have to be in place before
    // the seat records are read.
    readOwnCoins(m);

    readSeatRecords(m.getObject(5), SnapshotSeats::Listed, where,
                    [this](int seat, const FieldList& parts, const Place& place) {
                        readSnapshotSeat(seat, parts, place);
                    });
    // The pot is worked out from the records just read: round stakes of 10, 10 and 25 give 45. The
    // player count is likewise derived from them, so both steps follow the reading.
    float pot = 0;
    for (const SHPlayerInfo& p : players_) pot += p.getTotalOutChip();
    room_.setTotalChip(pot);
    room_.setPlayerCount(countStaked(players_));
    showTable();
}

// serial#nickname#hand chips#card state#cards#chips this street#chips this round#location; an
// empty record is an empty seat (one card, face down, as an empty list reads), a taken seat's (one
// with a name) without its chips is skipped.
void SHGameDelegate::readSnapshotSeat(int seat, const FieldList& parts, const Place& place) {
    // An empty record passes without the eight parts, so that it goes on to overwrite what the
    // seat held before.
    if (parts.size() == 0 || (!parts.isEmpty() && !hasParts(parts, 8, place))) return;
    if (*parts.text(1) != '\0' &&
        !hasMoney(parts, {{2, "hand chips"}, {5, "chips this street"}, {6, "chips this round"}}, place)) {
        return;
    }
    // The cards are read before the first setter, so a refused list leaves the whole seat record
    // as it was.
    Cards cards;
    if (!readHand(parts.text(4), cards, place)) return;
    SHPlayerInfo& p = players_[size_t(seat)];
    p.setSerialNo(parts.text(0));
    p.setNickName(parts.text(1));
    p.setHandChip(parts.number(2));
    p.setCardState(SH_CardState(parts.integer(3)));
    storeHand(p, cards);
    raiseGameTurn(cards.count);
    p.setOutChip(parts.number(5));
    p.setTotalOutChip(parts.number(6));
    p.setStrAddress(parts.text(7));
    // Own gold counts the chips on the table as well: 500 coins and 120 hand chips are kept as
    // 620. Later stakes are taken off this sum by onBetResult.
    if (isOwn(seat)) p.setGold(p.getGold() + p.getHandChip());
}

void SHGameDelegate::onGameBegin(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    const int count = clampPlayerCount(integerOf(m, 0), where.c_str());
    room_.setPlayerCount(count);
    FieldList states(m.getObject(1), ',', where);
    // The smallest of the player count, the number of states and five decides: a count of 4 with
    // three states writes seats 0 to 2 and leaves seat 3 unchanged.
    const int n = std::min(count, boundedCount(states.size(), SeatMap::kSeatCount, "seat states", where));
    for (int i = 0; i < n; ++i) players_[size_t(i)].setPlayerState(SH_PlayerState(states.integer(i)));
}

// Record i for seat i: card state#cards#hand chips#chips this round. The own cards come with
// MsgOwnCards; the others' are the first two items. A record without its chips is skipped.
void SHGameDelegate::onFirstDeal(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    // Two cards make the turn 1. It is set outright, since raiseGameTurn would keep a higher turn
    // left from the round before.
    room_.setGameTurn(1);
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "deal records", where);
    float pot = 0;
    for (int seat = 0; seat < n; ++seat) {
        const Place place(where, "deal record", seat);
        FieldList parts(records.text(seat), '#', place);
        int codes[2] = {};
        int read = 0;
        // The own card list is not even parsed, so its content cannot cause the own record to be
        // skipped. A skipped seat also adds nothing to the pot summed below.
        if (!hasParts(parts, 4, place) || !hasMoney(parts, {{2, "hand chips"}, {3, "chips this round"}}, place) ||
            (!isOwn(seat) && !readCards(parts.text(1), 2, codes, read, place))) {
            continue;
        }
        SHPlayerInfo& p = players_[size_t(seat)];
        p.setCardState(SH_CardState(parts.integer(0)));
        if (!isOwn(seat)) {
            p.setHandCard(0, codes[0]);
            p.setHandCard(1, codes[1]);
        }
        p.setCardNum(2);
        p.setHandChip(parts.number(2));
        p.setTotalOutChip(parts.number(3));
        p.setGold(p.getGold() - p.getTotalOutChip());  // the ante leaves the own coins
        pot += parts.number(3);
    }
    room_.setTotalChip(pot);
    scene_->onChangeScenePreflop();
}

// Field 0 the seat where the street's dealing starts; field 1 seat#cards per seat still dealt,
// hole card first.
void SHGameDelegate::onNextCard(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    // OutChip counts one street only and starts again at 0, while TotalOutChip goes on through the
    // round: a seat with 20 on the last street and 50 in all now stands at 0 and 50.
    for (int i = 0; i < room_.getPlayerCount(); ++i) players_[size_t(i)].setOutChip(0);
    int start = integerOf(m, 0);
    // -1 is an accepted value and becomes 0 without a log line; another number outside the seats,
    // such as 7, also becomes 0 but is logged.
    if (start == -1) {
        start = 0;
    } else if (!SeatMap::isSeat(start)) {
        engine::log("%s: deal start %d outside -1..4 taken as 0", where.c_str(), start);
        start = 0;
    }
    room_.setFapaiPos(start);

    FieldList records(m.getObject(1), ';', where);
    const int n = boundedCount(records.size(), SeatMap::kSeatCount, "card records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "card record", k);
        FieldList parts(records.text(k), '#', place);
        int seat = 0;
        Cards cards;
        if (!readSeatHand(parts, 2, seat, cards, place)) continue;
        // For the own seat the hole card already stored stays in slot 0, and the list's first item
        // is ignored.
        storeHand(players_[size_t(seat)], cards, isOwn(seat));
        raiseGameTurn(cards.count);
    }
    scene_->onPubCardUpdate();
}

// time, seat to act, amount to call, minimum, most to put in, the acting player's chips, first bet
void SHGameDelegate::onBetPrompt(const NetMessage& m, const Place& where) {
    int seat = 0;
    // Both checks come before the first setter, so a dropped prompt leaves the previous one whole
    // in the room record.
    if (!hasFields(m, 7, where) || !readSeat(m.getObject(1), seat, where)) return;
    room_.setBetime(numberOf(m, 0));
    room_.setBetSeatID(seat);
    room_.setBetFollow(numberOf(m, 2));
    room_.setBetMin(numberOf(m, 3));
    room_.setBetAddMax(numberOf(m, 4));
    room_.setHandChip(numberOf(m, 5));
    room_.setFirstBet(NetMessage::stringToBool(m.getObject(6)));
    scene_->onBetChoice();
}

// action, seat, then a fold's chips this round, or: chips of the action, the seat's chips this
// street and in hand as the server counts them, chips this round.
void SHGameDelegate::onBetResult(const NetMessage& m, const Place& where) {
    int action = 0, seat = 0;
    // The number of fields depends on the action: a fold needs three, every other action six.
    // Field 2 changes its meaning too: for a fold it is the seat's chips of the whole round,
    // otherwise the chips of this one action.
    if (!hasFields(m, 3, where) ||
        !readTableIndex(m.getObject(0), ShowHandGame::kReceivedBetResults, "action", action, where) ||
        !readSeat(m.getObject(1), seat, where) || !hasMoney(m, {{2, "chips"}}, where) ||
        (action != SH_BetResult_Fold && (!hasFields(m, 6, where) || !hasMoney(m, {{5, "chips this round"}}, where)))) {
        return;
    }
    room_.setBetResult(SH_BetResult(action));
    room_.setRBetSeatID(seat);
    SHPlayerInfo& p = players_[size_t(seat)];
    if (action == SH_BetResult_Fold) {
        p.setTotalOutChip(numberOf(m, 2));
        room_.setRTotalBet(numberOf(m, 2));
        // A fold puts nothing in. The 0 replaces the previous action's amount, which would
        // otherwise be taken from the own gold below and make the scene throw chips.
        room_.setRTurnBet(0);
        p.setCardState(SH_CardState_Out);
    } else {
        // The street's stake is added up here: 20 already out and a call of 30 make 50. The
        // server's own count, field 3, is kept apart in the room record.
        p.setOutChip(p.getOutChip() + numberOf(m, 2));
        room_.setRTurnBet(numberOf(m, 2));
        room_.setRTurnTotalBet(numberOf(m, 3));
        room_.setRHandChip(numberOf(m, 4));
        p.setTotalOutChip(numberOf(m, 5));
        room_.setRTotalBet(numberOf(m, 5));
        // The pot grows by this action alone: 100 and a bet of 30 make 130.
        room_.setTotalChip(room_.getTotalChip() + room_.getRTurnBet());
    }
    // Both branches have set RTurnBet by now, so an own fold takes off 0.
    if (isOwn(seat)) p.setGold(p.getGold() - room_.getRTurnBet());
    scene_->onBetResult();
}

// seat, (not read), the bonus
void SHGameDelegate::onBonusBack(const NetMessage& m, const Place& where) {
    int seat = 0;
    float bonus = 0;
    if (!hasFields(m, 3, where) || !readSeat(m.getObject(0), seat, where) ||
        !readMoney(m, 2, "bonus", bonus, where)) {
        return;
    }
    // Another seat's bonus changes no record; the scene is told of it all the same.
    if (isOwn(seat)) own().setGold(own().getGold() + bonus);
    scene_->onBackCaijin(seat);
}

// Field 1 the type picture; field 2 seat#cards#type#flag#bonus per seat in play.
void SHGameDelegate::onShowHands(const NetMessage& m, const Place& where) {
    int shown = 0;
    // The type picks a picture from a table of SH_CardType_Count entries, so a value outside it
    // drops the message before anything is stored.
    if (!hasFields(m, 3, where) || !readTableIndex(m.getObject(1), SH_CardType_Count, "hand type", shown, where)) return;
    room_.setMaxPaixing(SH_CardType(shown));
    FieldList records(m.getObject(2), ';', where);
    const int n = recordsInPlay(records, "hand records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "hand record", k);
        FieldList parts(records.text(k), '#', place);
        int seat = 0, type = 0;
        Cards cards;
        if (!readSeatHand(parts, 5, seat, cards, place) || !hasMoney(parts, {{4, "bonus"}}, place) ||
            !readTableIndex(parts.text(2), SH_CardType_Count, "hand type", type, place)) {
            continue;
        }
        SHPlayerInfo& p = players_[size_t(seat)];
        // At the show-down the hole card is written too, also for the own seat.
        storeHand(p, cards);
        p.setMaxPaixing(type);
        p.setIsExsit(parts.integer(3));
        p.setGetCaijin(parts.number(4));
        // The gold is raised before the scene is called, because onBeforeGameOver shows the own
        // sum from this record.
        if (isOwn(seat)) p.setGold(p.getGold() + p.getGetCaijin());
    }
    scene_->onBeforeGameOver();
}

// winner, its bonus, (not read), seat#cards per seat in play
void SHGameDelegate::onWonWithoutShowDown(const NetMessage& m, const Place& where) {
    int winner = 0;
    float bonus = 0;
    if (!hasFields(m, 4, where) || !readSeat(m.getObject(0), winner, where) ||
        !readMoney(m, 1, "bonus", bonus, where)) {
        return;
    }
    SHPlayerInfo& w = players_[size_t(winner)];
    w.setGetCaijin(bonus);
    // The winner's gold is raised whichever seat it is; the scene displays it only for the own
    // seat.
    w.setGold(w.getGold() + w.getGetCaijin());
    FieldList records(m.getObject(3), ';', where);
    const int n = recordsInPlay(records, "hand records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "hand record", k);
        FieldList parts(records.text(k), '#', place);
        int seat = 0;
        Cards cards;
        // A hand record that cannot be read is passed over, and the winner is still reported.
        if (readSeatHand(parts, 2, seat, cards, place)) storeHand(players_[size_t(seat)], cards);
    }
    scene_->onBeforeGameOver2(winner);
}

// seat, result (non-zero: exchanged), and for another seat its cards
void SHGameDelegate::onExchangeResult(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 2, where) || !readSeat(m.getObject(0), seat, where)) return;
    // The own new cards are not in this message: the own record stays as it is, and the scene
    // draws from it. For another seat the cards are stored whatever the result field says.
    if (!isOwn(seat)) {
        Cards cards;
        if (!hasFields(m, 3, where) || !readHand(m.getObject(2), cards, where)) return;
        storeHand(players_[size_t(seat)], cards);
    }
    scene_->onChangeCardResult(seat, integerOf(m, 1));
}

// Record i for seat i, a card list; the own record is skipped.
void SHGameDelegate::onPlayersCards(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "card records", where);
    for (int seat = 0; seat < n; ++seat) {
        // The record number is the seat, so skipping the own record shifts none of the others.
        if (isOwn(seat)) continue;
        Cards cards;
        if (readHand(records.text(seat), cards, Place(where, "card record", seat))) {
            storeHand(players_[size_t(seat)], cards);
        }
    }
    scene_->onUpdatePlayersCard();
}

void SHGameDelegate::onOwnCards(const NetMessage& m, const Place& where) {
    Cards cards;
    if (!hasFields(m, 1, where) || !readHand(m.getObject(0), cards, where)) return;
    storeHand(own(), cards);
    scene_->onUpdateMyCard();
}

// seat#id#amount per seat in play; the first record whose id is 0 ends the list.
void SHGameDelegate::onGameOver(const NetMessage& m, const Place& where) {
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<float> amounts;
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "settlement records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "settlement record", k);
        FieldList parts(records.text(k), '#', place);
        // The id is looked at before the part count, so that a closing record may be short without
        // being logged as incomplete.
        const int id = parts.integer(1);
        if (id == 0) break;
        int seat = 0;
        float amount = 0;
        if (!hasParts(parts, 3, place) || !readSeat(parts.text(0), seat, place)) continue;
        if (id < 0) {
            engine::log("%s: player id %d below 0; skipped", place.c_str(), id);
            continue;
        }
        if (!readMoney(parts, 2, "amount", amount, place)) continue;
        players_[size_t(seat)].setWinOrLost(amount);
        // The scene pairs the three lists by index, so an accepted record enters all of them and a
        // skipped one none. The own entry goes to the front: seats 0, 2 and 3 with 2 as the own
        // seat are collected as 2, 0, 3 before orderSettlement runs.
        if (isOwn(seat)) {
            using seatsettlement::insertFront;
            insertFront(seats, seat);
            insertFront(ids, unsigned(id));
            insertFront(amounts, amount);
        } else {
            seats.push_back(seat);
            ids.push_back(unsigned(id));
            amounts.push_back(amount);
        }
    }
    orderSettlement(amounts, seats, ids);
    scene_->onGameOver(std::move(seats), std::move(ids), std::move(amounts));
}
