/*
 * Decodes the texas server messages into the room and seat records and then tells the scene. A
 * handler checks its fields, writes the records and makes its scene call, if it has one, last, so
 * the scene finds the finished state. The player count set by the snapshot or the game begin
 * bounds the later loops over seats, so one of them has to come before the deal, the show-down and
 * the settlement. Pot and gold are running sums corrected message by message, which makes the
 * order of the messages matter.
 */
#include "games/seat/texas/DZGameDelegate.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/base/Log.h"
#include "games/seat/SeatMap.h"
#include "games/seat/SettlementOrder.h"
#include "lobby/PlatformInfo.h"

namespace {

constexpr const char* kGame = "texas";
using SessionMsg::MsgTexasGameOver;
// gold&nickname&-&room name&commission
constexpr SeatLoginFields kLogin{5, 0, 1, 3, 4, -1};

// A settlement record's player id; anything that is not a whole number from 1 to the largest
// unsigned reads as 0, which ends the list.
unsigned readPlayerId(const char* text) {
    // A double holds every 32-bit id exactly, where a float would turn 16777217 into 16777216. The
    // range is tested before the cast, since converting a value outside unsigned is undefined; NaN
    // fails the test as well.
    const double value = NetMessage::stringToDouble(text);
    return value >= 1 && value <= 4294967295.0 ? unsigned(value) : 0u;
}

}  // namespace

DZGameDelegate::DZGameDelegate(IDZUISceneCallback* scene, IGameSessionCallback* session)
    : SeatTableDelegate(scene, session, GAME_TEXAS, kGame, kLogin) {}

void DZGameDelegate::resetGame() {
    SeatTableDelegate::resetGame();
    ownResult_ = 0;
}

void DZGameDelegate::sendChipIn(float amount) {
    // Carries each action of the two widgets: -1 folds, 0 checks, the hand chips are the all-in.
    sendAmount(MsgDZChipIn, amount);
}

int DZGameDelegate::readMarkSeat(const char* text, const char* what, const Place& where) {
    const int seat = NetMessage::stringToInteger(text);
    // A mark may be absent, so -1 passes without a log line. A bad one costs only the mark: 7
    // becomes -1 and the caller goes on, whereas a seat refused by readSeat drops its message or
    // record.
    if (seat == SeatMap::kNoSeat || SeatMap::isSeat(seat)) return seat;
    engine::log("%s: %s %d is neither -1 nor a seat 0..%d; read as -1", where.c_str(), what, seat,
                SeatMap::kSeatCount - 1);
    return SeatMap::kNoSeat;
}

bool DZGameDelegate::readCardList(const char* text, int* cards, int count, const Place& where) {
    // Cleared first, so a slot that readCards leaves alone reads as 0, no card.
    std::fill(cards, cards + count, 0);
    int read = 0;
    return readCards(text, count, cards, read, where);
}

bool DZGameDelegate::admits(const NetMessage& m) {
    const Place where(kGame, int(m.getMessageID()));
    int seat = 0;
    switch (int(m.getMessageID())) {
        // The seat read here is only a test, its value is dropped. Thirteen fields are required
        // because onTableSnapshot reads up to field 12 without a count check of its own.
        case SeatMsg::MsgTableSnapshot: return hasFields(m, 13, where) && readSeat(m.getObject(2), seat, where);
        case MsgTexasGameOver: return hasFields(m, 1, where);
        default: return SeatTableDelegate::admits(m);
    }
}

void DZGameDelegate::onGameMessage(NetMessage& message) {
    const int id = int(message.getMessageID());
    const Place where(kGame, id);
    switch (id) {
        case SeatMsg::MsgTableSnapshot: onTableSnapshot(message, where); break;
        case SeatMsg::MsgGameBegin: onGameBegin(message, where); break;
        case MsgDZPreflop: onPreflop(message, where); break;
        // The numbers are first slot, card count and street: the flop fills slots 0 to 2, the turn
        // slot 3 and the river slot 4.
        case MsgDZFlop: onBoardCards(message, 0, 3, 0, where); break;
        case MsgDZTurn: onBoardCards(message, 3, 1, 1, where); break;
        case MsgDZRiver: onBoardCards(message, 4, 1, 2, where); break;
        case MsgDZBetChoice: onBetChoice(message, where); break;
        case MsgDZBetResult: onBetResult(message, where); break;
        case MsgDZBackCaijin: onBackCaijin(message, where); break;
        case MsgDZShowCards: onShowCards(message, where); break;
        case SeatMsg::MsgShowHands: onShowHands(message, where); break;
        case MsgDZSingleWinner: onSingleWinner(message, where); break;
        case MsgTexasGameOver: onGameOver(message, where); break;
        case MsgDZOwnCards: onOwnCards(message, where); break;
        default: SeatTableDelegate::onGameMessage(message); break;
    }
}

// Field 2 the own seat (checked by admits), 5 the bottom price, 7 to 9 dealer and blinds, 10 the
// board, 12 one record per seat: serial#nickname#hand chips#card state#out chips#round total#
// brought gold#location (a taken seat's record without its chips, round total or gold is skipped).
void DZGameDelegate::onTableSnapshot(const NetMessage& m, const Place& where) {
    if (!readOwnSeat(m, where)) return;
    room_.setBanker(readMarkSeat(m.getObject(7), "banker", where));
    room_.setSmaller(readMarkSeat(m.getObject(8), "small blind", where));
    room_.setBigger(readMarkSeat(m.getObject(9), "big blind", where));
    // The flag waits for onOwnCards, which calls onConnectBack only when it is set. With the big
    // blind at -1 there is no hand to restore, so it is not set here.
    if (room_.getBigger() >= 0) setResume();  // a hand is running at the table
    room_.setBetBottomPrice(NetMessage::stringToFloat(m.getObject(5)));

    // A board of one item (an empty field among them) sets nothing.
    const char* board = m.getObject(10);
    if (FieldList(board, ',', where).size() > 1) {
        int cards[DZRoomInfo::kBoardCards] = {};
        int read = 0;
        // The cards go through a local array, so a list that readCards turns down leaves the board
        // untouched.
        if (readCards(board, DZRoomInfo::kBoardCards, cards, read, where)) {
            for (int slot = 0; slot < read; ++slot) room_.setPubCard(slot, cards[slot]);
        }
    }

    float pot = 0;
    // Handed to readSeatRecords below. It captures the pot by reference, so the sum over the
    // accepted seats is ready after that call; a seat skipped here adds nothing to it.
    const auto readRecord = [&](int seat, const FieldList& parts, const Place& place) {
        // A record without a name is an empty seat; a taken one without its money keeps the seat
        // as it was.
        if (*parts.text(1) != '\0' &&
            !hasMoney(parts, {{2, "hand chips"}, {5, "round total"}, {6, "brought gold"}}, place)) {
            return;
        }
        DZPlayerInfo& p = players_[size_t(seat)];
        p.setSerialNo(parts.text(0));
        p.setNickName(parts.text(1));
        p.setHandChip(parts.number(2));
        p.setCardState(DZ_CardState(parts.integer(3)));
        p.setOutChip(parts.number(4));
        p.setTotalOutChip(parts.number(5));
        // Gold is kept as the whole holding: 500 brought gold and 120 hand chips are stored as
        // 620. Later handlers take bets off this sum and add winnings to it.
        p.setGold(parts.number(6) + parts.number(2));
        p.setStrAddress(parts.text(7));
        pot += p.getTotalOutChip();
    };
    readSeatRecords(m.getObject(12), SnapshotSeats::All, where, readRecord);
    // Round totals of 20, 10 and 40 make a pot of 70; onBetResult adds to this value from here on.
    room_.setTotalChip(pot);
    room_.setPlayerCount(countLeadingSerials(players_));
    scene_->onEnterRoom();
}

// count&state,state,...
void DZGameDelegate::onGameBegin(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    // The clamped value is stored because the loop below and those of the later handlers index
    // players_ up to it.
    const int count = clampPlayerCount(NetMessage::stringToInteger(m.getObject(0)), where.c_str());
    room_.setPlayerCount(count);
    FieldList states(m.getObject(1), ',', where);
    boundedCount(states.size(), SeatMap::kSeatCount, "seat states", where);
    for (int i = 0; i < count; ++i) players_[size_t(i)].setPlayerState(DZ_PlayerState(states.integer(i)));
}

// banker&small blind&big blind&card state#hand chips#round total;... (record i for seat i; one
// without its chips or round total is skipped)
void DZGameDelegate::onPreflop(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 4, where)) return;
    room_.setBanker(readMarkSeat(m.getObject(0), "banker", where));
    room_.setSmaller(readMarkSeat(m.getObject(1), "small blind", where));
    room_.setBigger(readMarkSeat(m.getObject(2), "big blind", where));
    FieldList records(m.getObject(3), ';', where);
    boundedCount(records.size(), SeatMap::kSeatCount, "seat records", where);
    // The bound is the count from onGameBegin or the snapshot, not the number of records that
    // arrived.
    for (int i = 0; i < room_.getPlayerCount(); ++i) {
        const Place place(where, "seat record", i);
        FieldList parts(records.text(i), '#', place);
        if (!hasMoney(parts, {{1, "hand chips"}, {2, "round total"}}, place)) continue;
        DZPlayerInfo& p = players_[size_t(i)];
        p.setCardState(DZ_CardState(parts.integer(0)));
        p.setHandChip(parts.number(1));
        p.setTotalOutChip(parts.number(2));
        // Takes the round total stored one line above off the gold: 620 with 10 put in leaves 610.
        // Chips put in later are taken off by onBetResult, one action at a time.
        p.setGold(p.getGold() - p.getTotalOutChip());
    }
    room_.setTotalChip(room_.getTotalChip() + 3 * room_.getBetBottomPrice());
    scene_->onChangeScenePreflop();
}

// The flop's three cards, the turn's or the river's one, into the board from `firstSlot`.
void DZGameDelegate::onBoardCards(const NetMessage& m, int firstSlot, int count, int street, const Place& where) {
    int cards[3] = {};
    if (!hasFields(m, 1, where) || !readCardList(m.getObject(0), cards, count, where)) return;
    for (int i = 0; i < count; ++i) room_.setPubCard(firstSlot + i, cards[i]);
    scene_->onPubCardUpdate(street);
}

// seconds&seat&to call&minimum&hand chips&first bet
void DZGameDelegate::onBetChoice(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 6, where) || !readSeat(m.getObject(1), seat, where)) return;
    room_.setBetime(NetMessage::stringToFloat(m.getObject(0)));
    room_.setBetSeatID(seat);
    // The call and the hand chips are what DZButtonNode and DZChipNode work from at a press, so
    // they are stored before the scene hears of the turn.
    room_.setBetFollow(NetMessage::stringToFloat(m.getObject(2)));
    room_.setBetMin(NetMessage::stringToFloat(m.getObject(3)));
    room_.setHandChip(NetMessage::stringToFloat(m.getObject(4)));
    room_.setFirstBet(NetMessage::stringToBool(m.getObject(5)));
    scene_->onBetChoice();
}

// action&seat&put in&turn total&hand chips&round total; the amount put in (but for a fold) and
// the round total are money.
void DZGameDelegate::onBetResult(const NetMessage& m, const Place& where) {
    int seat = 0, action = 0;
    // The action is read ahead of the money tests because a fold needs no amount. All tests come
    // before the first write, so a refused result changes neither pot nor gold.
    if (!hasFields(m, 6, where) || !readSeat(m.getObject(1), seat, where) ||
        !readTableIndex(m.getObject(0), DZ_BetResult_Count, "action", action, where) ||
        (action != DZ_BetResult_Fold && !hasMoney(m, {{2, "amount put in"}}, where)) ||
        !hasMoney(m, {{5, "round total"}}, where)) {
        return;
    }
    room_.setBetResult(DZ_BetResult(action));
    room_.setRBetSeatID(seat);
    room_.setRTurnBet(NetMessage::stringToFloat(m.getObject(2)));
    room_.setRTurnTotalBet(NetMessage::stringToFloat(m.getObject(3)));
    room_.setRHandChip(NetMessage::stringToFloat(m.getObject(4)));
    room_.setRTotalBet(NetMessage::stringToFloat(m.getObject(5)));
    DZPlayerInfo& p = players_[size_t(seat)];
    if (action == DZ_BetResult_Fold) {
        // With 0 here the two sums below leave pot and gold unchanged, whatever amount the fold
        // carried.
        room_.setRTurnBet(0);
        p.setCardState(DZ_CardState_Folded);
    }
    // A call of 20 takes the pot from 70 to 90 and the seat's gold from 610 to 590.
    room_.setTotalChip(room_.getTotalChip() + room_.getRTurnBet());
    p.setGold(p.getGold() - room_.getRTurnBet());
    scene_->onBetResult();
}

// seat&-&bonus
void DZGameDelegate::onBackCaijin(const NetMessage& m, const Place& where) {
    int seat = 0;
    float bonus = 0;
    if (!hasFields(m, 3, where) || !readSeat(m.getObject(0), seat, where) ||
        !readMoney(m, 2, "bonus", bonus, where)) {
        return;
    }
    DZPlayerInfo& p = players_[size_t(seat)];
    // The bonus goes to the gold only; pot and hand chips stay as they are.
    p.setGold(p.getGold() + bonus);
    scene_->onBackCaijin(seat);
}

// card,card;... (record i for seat i)
void DZGameDelegate::onShowCards(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    boundedCount(records.size(), SeatMap::kSeatCount, "card records", where);
    for (int i = 0; i < room_.getPlayerCount(); ++i) {
        int cards[DZPlayerInfo::kHoleCards] = {};
        // A record that cannot be read leaves that seat's cards as they were; the other seats are
        // still filled.
        if (!readCardList(records.text(i), cards, DZPlayerInfo::kHoleCards, Place(where, "card record", i))) continue;
        for (int c = 0; c < DZPlayerInfo::kHoleCards; ++c) players_[size_t(i)].setHandCard(c, cards[c]);
    }
    scene_->onEndShowCard();
}

// Field 2 the winning hand's type, 4 the board's highlights, 5 one record per seat in play:
// seat#card,card#highlight,highlight#hand type#-#winnings. A record whose cards are not both
// dealt ends the list.
void DZGameDelegate::onShowHands(const NetMessage& m, const Place& where) {
    int best = 0;
    // A bad winning type drops the whole message before a mark or a seat is changed.
    if (!hasFields(m, 6, where) || !readTableIndex(m.getObject(2), DZ_CardType_Count, "hand type", best, where)) return;
    room_.setMaxPaixing(DZ_CardType(best));
    FieldList highlights(m.getObject(4), ',', where);
    boundedCount(highlights.size(), DZRoomInfo::kBoardCards, "board highlights", where);
    for (int slot = 0; slot < DZRoomInfo::kBoardCards; ++slot) {
        room_.setPubCardIsSelected(slot, highlights.integer(slot) > 0);
    }
    // No winner mark is left from an earlier hand on a seat that this list does not reach.
    for (int i = 0; i < room_.getPlayerCount(); ++i) players_[size_t(i)].setGetCaijin(0);

    FieldList records(m.getObject(5), ';', where);
    boundedCount(records.size(), SeatMap::kSeatCount, "hand records", where);
    for (int j = 0; j < room_.getPlayerCount(); ++j) {
        const Place place(where, "hand record", j);
        FieldList parts(records.text(j), '#', place);
        FieldList dealt(parts.text(1), ',', place);
        // Card 0 means not dealt and marks the end, so this test comes first. A faulty record that
        // gets past it is skipped alone and the list goes on.
        if (dealt.integer(0) == 0 || dealt.integer(1) == 0) break;
        if (!hasParts(parts, 6, place) || !hasMoney(parts, {{5, "winnings"}}, place)) continue;
        int seat = 0, type = 0;
        int cards[DZPlayerInfo::kHoleCards] = {};
        // The record names its seat itself; j is only its place in the list.
        if (!readSeat(parts.text(0), seat, place) ||
            !readCardList(parts.text(1), cards, DZPlayerInfo::kHoleCards, place) ||
            !readTableIndex(parts.text(3), DZ_CardType_Count, "hand type", type, place)) {
            continue;
        }
        FieldList flags(parts.text(2), ',', place);
        DZPlayerInfo& p = players_[size_t(seat)];
        for (int c = 0; c < DZPlayerInfo::kHoleCards; ++c) {
            p.setHandCard(c, cards[c]);
            p.setCardIsSelected(c, flags.integer(c) > 0);
        }
        p.setMaxPaixing(type);
        p.setGetCaijin(parts.number(5));
        p.setGold(p.getGold() + p.getGetCaijin());
    }
    scene_->onBeforeGameOver();
}

// seat&-&winnings&-&pot&card,card
void DZGameDelegate::onSingleWinner(const NetMessage& m, const Place& where) {
    int seat = 0;
    float winnings = 0, pot = 0;
    if (!hasFields(m, 6, where) || !readSeat(m.getObject(0), seat, where) ||
        !readMoney(m, 2, "winnings", winnings, where) || !readMoney(m, 4, "pot", pot, where)) {
        return;
    }
    DZPlayerInfo& p = players_[size_t(seat)];
    p.setGetCaijin(winnings);
    p.setGold(p.getGold() + p.getGetCaijin());
    // The server's pot replaces the running sum instead of being added to it.
    room_.setTotalChip(pot);
    // Cards that are no cards are left out; the win stands.
    int cards[DZPlayerInfo::kHoleCards] = {};
    if (readCardList(m.getObject(5), cards, DZPlayerInfo::kHoleCards, where)) {
        for (int c = 0; c < DZPlayerInfo::kHoleCards; ++c) p.setHandCard(c, cards[c]);
    }
    scene_->onBeforeGameOver2(seat);
}

// seat#player id#amount;... one record per seat in play; the first record with id 0 ends the
// list. The own entry goes first, the others follow by amount (orderSettlement).
void DZGameDelegate::onGameOver(const NetMessage& m, const Place& where) {
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<float> amounts;
    // Cleared before the list is read, so it stays 0 when the own seat is not in it.
    ownResult_ = 0;
    FieldList records(m.getObject(0), ';', where);
    boundedCount(records.size(), SeatMap::kSeatCount, "settlement records", where);
    for (int k = 0; k < room_.getPlayerCount(); ++k) {
        const Place place(where, "settlement record", k);
        FieldList parts(records.text(k), '#', place);
        const unsigned id = readPlayerId(parts.text(1));
        if (id == 0) break;
        int seat = 0;
        float amount = 0;
        if (!hasParts(parts, 3, place) || !readSeat(parts.text(0), seat, place) ||
            !readMoney(parts, 2, "amount", amount, place)) {
            continue;
        }
        if (seat == room_.getSeatid()) {
            // The sign of the amount: 35 gives 1, -20 gives -1. At 0 IsWin keeps its earlier
            // value.
            ownResult_ = amount > 0 ? 1 : amount < 0 ? -1 : 0;
            if (ownResult_ != 0) room_.setIsWin(ownResult_);
            // The three lists are parallel, so an entry must enter all of them at the same place.
            // Records for seats 0, 1 and 2 with own seat 2 stand as 2, 0, 1 before
            // orderSettlement.
            seatsettlement::insertFront(seats, seat);
            seatsettlement::insertFront(ids, id);
            seatsettlement::insertFront(amounts, amount);
        } else {
            seats.push_back(seat);
            ids.push_back(id);
            amounts.push_back(amount);
        }
    }
    orderSettlement(amounts, seats, ids);
    scene_->onGameOver(std::move(seats), std::move(ids), std::move(amounts));
}

// card,card for the own seat
void DZGameDelegate::onOwnCards(const NetMessage& m, const Place& where) {
    int cards[DZPlayerInfo::kHoleCards] = {};
    if (!hasFields(m, 1, where) || !readCardList(m.getObject(0), cards, DZPlayerInfo::kHoleCards, where)) return;
    for (int c = 0; c < DZPlayerInfo::kHoleCards; ++c) own().setHandCard(c, cards[c]);
    // The cards are stored first, so the scene can find them in the records when it is told to
    // restore the hand.
    if (isResume()) scene_->onConnectBack();
}
