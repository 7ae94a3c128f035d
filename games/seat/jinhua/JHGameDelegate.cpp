/*
 * Turns the table's jinhua messages into the state of the players and the room, and sends the
 * player's own moves. A message goes through onGameMessage to its handler, which splits the text
 * into fields and records, stores the values and tells the scene last, so the scene finds the new
 * state in place. Fields a handler needs are checked before it stores them; a bad message is
 * dropped whole, while a bad record in a list costs only that record. ownTurn_ follows the bet
 * choices and is cleared by the events that end a turn, and own coins are adjusted step by step
 * from the stakes and winnings.
 */
#include "games/seat/jinhua/JHGameDelegate.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "games/seat/SettlementOrder.h"
#include "resources/ResourceTables.h"

namespace {

constexpr const char* kName = JinhuaGame::kName;
// That is four items; readHand treats the last one as optional.
constexpr int kListItems = JinhuaGame::kHandCards + 1;  // three cards and the hand type

int integerOf(const NetMessage& m, int field) { return NetMessage::stringToInteger(m.getObject(field)); }
float numberOf(const NetMessage& m, int field) { return NetMessage::stringToFloat(m.getObject(field)); }
bool flagOf(const NetMessage& m, int field) { return NetMessage::stringToBool(m.getObject(field)); }

// -&nickname&-&coins&room name&commission&bottom price&top limit&top stake
constexpr SeatLoginFields kLogin{9, 3, 1, 4, 5, 6};

// A settlement record's player id; anything that is not a whole number from 1 to the largest
// unsigned reads as 0, which ends the list.
unsigned readPlayerId(const char* text) {
    // The range is tested before the cast, because converting a double that does not fit into
    // unsigned is undefined. The upper bound is 2^32 - 1, which a double holds exactly, and a NaN
    // fails the comparison and gives 0.
    const double value = NetMessage::stringToDouble(text);
    return value >= 1 && value <= 4294967295.0 ? unsigned(value) : 0u;
}

}  // namespace

JHGameDelegate::JHGameDelegate(IJHUISceneCallback* scene, IGameSessionCallback* session)
    : SeatTableDelegate(scene, session, JinhuaGame::kGameId, kName, kLogin) {}

void JHGameDelegate::resetGame() {
    // The shared table state is reset by the base class; the two values below belong to jinhua
    // alone.
    SeatTableDelegate::resetGame();
    ownTurn_ = false;
    ownResult_ = 0;
}

// The temporary string lives until the end of this statement, so its pointer is good only during
// the call.
void JHGameDelegate::sendBipai(int seat) { sendFields(MsgJHCompare, {std::to_string(seat).c_str()}); }

void JHGameDelegate::sendKanpai() { sendMessage(MsgJHLook); }

void JHGameDelegate::sendChipIn(float amount) { sendAmount(MsgJHChipIn, amount); }

// Reads "code,code,code" with an optional fourth item, the hand type. On false the hand may be
// partly filled, so the caller must drop it; nothing reaches a player before storeCards.
bool JHGameDelegate::readHand(const char* text, Hand& hand, const Place& where) {
    FieldList items(text, ',', where);
    if (items.size() == 0) return false;  // refused, with its log line
    boundedCount(items.size(), kListItems, "card items", where);
    for (int i = 0; i < kHandCards; ++i) {
        const int code = items.integer(i);
        // One bad code refuses the whole hand, so a player never gets a mix of new and old cards.
        if (!isValidCardCode(code)) {
            engine::log("%s: card code %d outside 0..%d", where.c_str(), code, kCardCodeCount - 1);
            return false;
        }
        hand.codes[i] = code;
    }
    // Three items mean that no type was sent, four that the last one is the type. storeType looks
    // at this flag before it uses the type.
    hand.hasType = items.size() > kHandCards;
    hand.type = items.integer(kHandCards);
    return true;
}

void JHGameDelegate::storeCards(JHPlayerInfo& p, const Hand& hand) {
    for (int i = 0; i < kHandCards; ++i) p.setHandCard(i, hand.codes[i]);
}

void JHGameDelegate::storeType(JHPlayerInfo& p, const Hand& hand, const Place& where) {
    // Without a type, or with a negative one, the player keeps the type stored before.
    if (!hand.hasType || hand.type < 0) return;
    // A type without a picture slot is stored as none, so later users of the stored value do not
    // meet a number outside the enum.
    if (jhPaixingSlot(hand.type) < 0) {
        engine::log("%s: hand type %d is none of 0..%d and %d; no picture", where.c_str(), hand.type,
                    JH_Paixing_Count - 1, int(JH_Paixing_Special));
        p.setPaixing(JH_Paixing_None);
        return;
    }
    p.setPaixing(JH_Paixing(hand.type));
}

int JHGameDelegate::readBanker(const char* text, const Place& where) {
    const int seat = NetMessage::stringToInteger(text);
    // No banker is a valid answer and passes without a log line; any other value that is not a
    // seat is logged and becomes no banker, so the rest of the message can still be used.
    if (seat == SeatMap::kNoSeat || SeatMap::isSeat(seat)) return seat;
    engine::log("%s: banker %d is neither -1 nor a seat 0..%d; read as -1", where.c_str(), seat,
                SeatMap::kSeatCount - 1);
    return SeatMap::kNoSeat;
}

bool JHGameDelegate::admits(const NetMessage& m) {
    const Place where(kName, int(m.getMessageID()));
    // Only filled to satisfy readSeat; the check matters here, and onTableSnapshot reads the seat
    // again.
    int seat = 0;
    switch (int(m.getMessageID())) {
        case SeatMsg::MsgTableSnapshot:
            // Ten fields are needed because the seat records are field 9. The own coins and the
            // pot must be readable amounts, since the handler stores them without a further check.
            return hasFields(m, 10, where) && readSeat(m.getObject(2), seat, where) &&
                   hasMoney(m, {{3, "own coins"}, {8, "pot"}}, where);
        default: return SeatTableDelegate::admits(m);
    }
}

void JHGameDelegate::onGameMessage(NetMessage& message) {
    // The id also goes into where, so log lines of the handlers name the game and the message.
    const int id = int(message.getMessageID());
    const Place where(kName, id);
    switch (id) {
        case SeatMsg::MsgTableSnapshot: onTableSnapshot(message, where); break;
        case SeatMsg::MsgGameBegin: onGameBegin(message, where); break;
        case MsgJHDeal: onDeal(message, where); break;
        case MsgJHCompareResult: onCompareResult(message, where); break;
        case MsgJHLookResult: onLookResult(message, where); break;
        case MsgJHBetChoice: onBetChoice(message, where); break;
        case MsgJHBetResult: onBetResult(message, where); break;
        case SeatMsg::MsgShowHands: onShowHands(message, where); break;
        case SeatMsg::MsgOwnCards: onOwnCards(message, where); break;
        case SeatMsg::MsgGameOver: onGameOver(message, where); break;
        // Messages that are not special to jinhua are left to the shared table code.
        default: SeatTableDelegate::onGameMessage(message); break;
    }
}

// The login reply's fields 7 and 8, the top limit and the top stake (checked by admits).
void JHGameDelegate::readOwnLoginFields(const NetMessage& m) {
    // kLogin names the places of the fields up to 6; these last two of the nine are jinhua's own.
    room_.setTopLimit(numberOf(m, 7));
    room_.setBetTopPrice(numberOf(m, 8));
}

// -&-&own seat&coins&round state (above 10: in progress)&banker&follow&max raise&pot&five seat
// records; the own seat and the field count are checked by admits.
void JHGameDelegate::onTableSnapshot(const NetMessage& m, const Place& where) {
    // The own seat comes first because readSnapshotSeat asks isOwn for each record, and the own
    // coins must be read before the records, since the own record adds to them.
    if (!readOwnSeat(m, where)) return;
    ownTurn_ = false;
    readOwnCoins(m);
    room_.setBanker(readBanker(m.getObject(5), where));
    room_.setGenzhuNum(numberOf(m, 6));
    room_.setMaxJiazhu(numberOf(m, 7));
    room_.setTotalChipin(numberOf(m, 8));

    // Record j is seat j; a missing record is an empty seat.
    readSeatRecords(m.getObject(9), SnapshotSeats::All, where,
                    [this](int seat, const FieldList& parts, const Place& place) {
                        readSnapshotSeat(seat, parts, place);
                    });
    // Counted after the records, which supply the names and seats that make a place occupied.
    room_.setPlayerCount(countOccupied(players_));
    showTable();
}

// serial#nickname#hand chips#card state#cards,type#out chips#total out#looked#location; a record
// without a name is an empty seat, a taken seat's record without its chips is skipped.
void JHGameDelegate::readSnapshotSeat(int seat, const FieldList& parts, const Place& place) {
    // Everything that can refuse the record is checked before the first setter, so a skipped
    // record leaves its seat untouched.
    Hand hand;
    // An empty name marks an empty seat, whose amounts need not be readable, so only a taken seat
    // has its money checked.
    if (*parts.text(1) != '\0' &&
        !hasMoney(parts, {{2, "hand chips"}, {5, "out chips"}, {6, "total out"}}, place)) {
        return;
    }
    if (!readHand(parts.text(4), hand, place)) return;
    JHPlayerInfo& p = players_[size_t(seat)];
    p.setSerialNo(parts.text(0));
    p.setNickName(parts.text(1));
    p.setHandChip(parts.number(2));
    p.setCardState(JH_CardState(parts.integer(3)));
    storeCards(p, hand);
    storeType(p, hand, place);
    p.setOutChip(parts.number(5));
    p.setTotalOutChip(parts.number(6));
    p.setIsKanPai(parts.flag(7));
    p.setStrAddress(parts.text(8));
    // The snapshot's coins for the own seat do not include the hand chips here, so they are added:
    // 500 coins and 20 hand chips give 520. The sum starts from the coins that onTableSnapshot has
    // just read, not from an older total.
    if (isOwn(seat)) p.setGold(p.getGold() + p.getHandChip());
}

// player count&state,state,...
void JHGameDelegate::onGameBegin(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 2, where)) return;
    // The clamped count bounds the loop below, which indexes players_ directly.
    const int count = clampPlayerCount(integerOf(m, 0), where.c_str());
    room_.setPlayerCount(count);
    FieldList states(m.getObject(1), ',', where);
    boundedCount(states.size(), SeatMap::kSeatCount, "seat states", where);
    // The seats from 0 up to the count are marked as present, and the loop follows the count, not
    // the length of the state list. Seats from the count on are not changed here.
    for (int seat = 0; seat < count; ++seat) {
        JHPlayerInfo& p = players_[size_t(seat)];
        p.setPlayerState(JH_PlayerState(states.integer(seat)));
        p.setIsExist(true);
    }
    scene_->onGameBegin();
}

// banker&follow&max raise&pot&seat#card state#hand chips#ante;... (a record without its chips or
// ante is skipped)
void JHGameDelegate::onDeal(const NetMessage& m, const Place& where) {
    // The pot is checked before any value is stored, so a refused deal leaves the room as it was
    // and the scene is not told.
    if (!hasFields(m, 5, where) || !hasMoney(m, {{3, "pot"}}, where)) return;
    ownTurn_ = false;
    room_.setBanker(readBanker(m.getObject(0), where));
    room_.setGenzhuNum(numberOf(m, 1));
    room_.setMaxJiazhu(numberOf(m, 2));
    room_.setTotalChipin(numberOf(m, 3));
    FieldList records(m.getObject(4), ';', where);
    // The loop runs over the count that recordsInPlay returns, not over the raw number of records.
    const int n = recordsInPlay(records, "deal records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "deal record", k);
        FieldList parts(records.text(k), '#', place);
        int seat = 0;
        // A bad record is passed over and the others are still dealt.
        if (!readSeat(parts.text(0), seat, place) || !hasMoney(parts, {{2, "hand chips"}, {3, "ante"}}, place)) {
            continue;
        }
        JHPlayerInfo& p = players_[size_t(seat)];
        p.setCardState(JH_CardState(parts.integer(1)));
        p.setHandChip(parts.number(2));
        // At the deal the ante is all a seat has put in, so it is both the out chips and the total
        // out, and it leaves the coins: 100 coins and an ante of 5 give 5, 5 and 95.
        p.setOutChip(parts.number(3));
        p.setTotalOutChip(parts.number(3));
        p.setGold(p.getGold() - p.getTotalOutChip());
    }
    scene_->onFapai();
}

// Checks the amounts that readStake will store, and must pass before it runs. The follow amount
// and the highest raise, at first + 4 and first + 5, are not among the checked ones. With first =
// 3 the block is fields 3 to 9 of a compare result, with first = 2 fields 2 to 8 of a bet result.
bool JHGameDelegate::hasStake(const NetMessage& m, int first, const Place& where) {
    return hasMoney(m,
                    {{first, "amount"}, {first + 1, "out chips"}, {first + 2, "hand chips"},
                     {first + 3, "total out"}, {first + 6, "pot"}},
                    where);
}

// From field `first` on: the amount the seat put in (taken from its coins), its out chips, hand
// chips and total out; then the room's follow amount, highest raise and pot.
void JHGameDelegate::readStake(JHPlayerInfo& p, const NetMessage& m, int first) {
    p.setBenCiBetNum(numberOf(m, first));
    // Only this amount is a difference; the out chips, hand chips and total out are new totals
    // that replace the old ones. With 200 coins and 30 put in, 170 are left, so a message must be
    // applied once only.
    p.setGold(p.getGold() - p.getBenCiBetNum());
    p.setOutChip(numberOf(m, first + 1));
    p.setHandChip(numberOf(m, first + 2));
    p.setTotalOutChip(numberOf(m, first + 3));
    room_.setGenzhuNum(numberOf(m, first + 4));
    room_.setMaxJiazhu(numberOf(m, first + 5));
    room_.setTotalChipin(numberOf(m, first + 6));
}

// asking seat&compared seat&asking seat won&cost&out chips&hand chips&total out&follow&max
// raise&pot
void JHGameDelegate::onCompareResult(const NetMessage& m, const Place& where) {
    int asking = 0, compared = 0;
    // Both seats and the whole stake are checked together, so a refusal changes neither the room
    // nor a player.
    if (!hasFields(m, 10, where) || !readSeat(m.getObject(0), asking, where) ||
        !readSeat(m.getObject(1), compared, where) || !hasStake(m, 3, where)) {
        return;
    }
    room_.setBipaiSeatid(asking);
    room_.setBeiBipaiSeatid(compared);
    room_.setBipaiResult(flagOf(m, 2));
    // The cost of comparing falls on the asking seat, whether it wins or loses.
    readStake(players_[size_t(asking)], m, 3);
    // Asked only after both seats and the outcome are stored in the room, from which the loser is
    // worked out.
    const int loser = room_.getCompare().loser();
    players_[size_t(loser)].setCardState(JH_CardState_Out);
    // Asking ends the own turn even when it wins, and losing ends it in either role. An own seat
    // that was compared and won keeps ownTurn_ as it was.
    if (isOwn(asking) || isOwn(loser)) ownTurn_ = false;
    scene_->onBipaiResult();
}

// seat&follow&max raise&looked&may compare
void JHGameDelegate::onLookResult(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 5, where) || !readSeat(m.getObject(0), seat, where)) return;
    room_.setKanpaiSeatid(seat);
    room_.setGenzhuNum(numberOf(m, 1));
    room_.setMaxJiazhu(numberOf(m, 2));
    JHPlayerInfo& p = players_[size_t(seat)];
    p.setIsKanPai(flagOf(m, 3));
    // This message has no field for the right to look, so it is derived: a seat that has looked
    // cannot look again. onBetChoice gets the right as a field of its own.
    p.setIsCanKanpai(!p.getIsKanPai());
    p.setIsCanBipai(flagOf(m, 4));
    scene_->onKanpaiResult();
}

// seconds&seat&follow&max raise&hand chips&may compare&looked&may look
void JHGameDelegate::onBetChoice(const NetMessage& m, const Place& where) {
    int seat = 0;
    if (!hasFields(m, 8, where) || !readSeat(m.getObject(1), seat, where)) return;
    room_.setBetTime(numberOf(m, 0));
    room_.setBetSeatID(seat);
    room_.setGenzhuNum(numberOf(m, 2));
    room_.setMaxJiazhu(numberOf(m, 3));
    JHPlayerInfo& p = players_[size_t(seat)];
    p.setHandChip(numberOf(m, 4));
    p.setIsCanBipai(flagOf(m, 5));
    p.setIsKanPai(flagOf(m, 6));
    p.setIsCanKanpai(flagOf(m, 7));
    // A choice for another seat clears the flag as well, so it is true only while the latest
    // choice was the own seat's.
    ownTurn_ = isOwn(seat);
    scene_->onBetChoice();
}

// action&seat&amount&out chips&hand chips&total out&follow&max raise&pot
void JHGameDelegate::onBetResult(const NetMessage& m, const Place& where) {
    int action = 0, seat = 0;
    // The action is checked against the number of bet results before it is cast to the enum below.
    if (!hasFields(m, 9, where) || !readTableIndex(m.getObject(0), JH_BetResult_Count, "action", action, where) ||
        !readSeat(m.getObject(1), seat, where) || !hasStake(m, 2, where)) {
        return;
    }
    room_.setBetResult(JH_BetResult(action));
    room_.setRBetSeatID(seat);
    JHPlayerInfo& p = players_[size_t(seat)];
    // Giving up puts the seat out, but its stake is still read, because the message carries the
    // room's new follow amount, highest raise and pot too.
    if (action == JH_BetResult_GiveUp) p.setCardState(JH_CardState_Out);
    readStake(p, m, 2);
    if (isOwn(seat)) ownTurn_ = false;
    scene_->onBetResult();
}

// seat#winnings#cards,type;... one record per seat in play
void JHGameDelegate::onShowHands(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    // No more betting once the hands are shown.
    ownTurn_ = false;
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "hand records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "hand record", k);
        FieldList parts(records.text(k), '#', place);
        int seat = 0;
        Hand hand;
        float winnings = 0;
        // The number of parts, the seat, the winnings and the hand must all be good before the
        // player is touched; otherwise the loop goes on with the next record.
        if (!hasParts(parts, 3, place) || !readSeat(parts.text(0), seat, place) ||
            !readMoney(parts, 1, "winnings", winnings, place) || !readHand(parts.text(2), hand, place)) {
            continue;
        }
        JHPlayerInfo& p = players_[size_t(seat)];
        p.setGetCaijin(winnings);
        storeCards(p, hand);
        storeType(p, hand, place);
        // Winnings are stored for each seat, but only the own coins grow by them: 95 coins and
        // winnings of 12 give 107. onGameOver does not add to the coins again.
        if (isOwn(seat)) p.setGold(p.getGold() + p.getGetCaijin());
    }
    scene_->onBeforeGameOver();
}

// card state#cards: the own seat's
void JHGameDelegate::onOwnCards(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList parts(m.getObject(0), '#', where);
    Hand hand;
    // The hand is read before the card state is stored, so a refused hand leaves both as they were
    // and the scene is not told.
    if (!readHand(parts.text(1), hand, where)) return;
    own().setCardState(JH_CardState(parts.integer(0)));
    storeCards(own(), hand);
    scene_->onUpdateMyCard();
}

// seat#player id#won#amount;... at most PlayerCount records; the first record with id 0 ends the
// list. The own entry goes first, the others follow by amount (orderSettlement).
void JHGameDelegate::onGameOver(const NetMessage& m, const Place& where) {
    // Four parallel columns: index k is the same player in all of them. Each record must therefore
    // add to all four or to none, and at the same end.
    std::vector<int> seats;
    std::vector<unsigned> ids;
    std::vector<bool> wins;
    std::vector<float> amounts;
    ownTurn_ = false;
    // Stays 0 when the settlement has no usable record for the own seat.
    ownResult_ = 0;
    FieldList records(m.getObject(0), ';', where);
    const int n = recordsInPlay(records, "settlement records", where);
    for (int k = 0; k < n; ++k) {
        const Place place(where, "settlement record", k);
        FieldList parts(records.text(k), '#', place);
        const unsigned id = readPlayerId(parts.text(1));
        // Tested before the number of parts, so an id of 0 ends the list even in a short record,
        // while a faulty record with a good id is only skipped.
        if (id == 0) break;
        int seat = 0;
        float amount = 0;
        if (!hasParts(parts, 4, place) || !readSeat(parts.text(0), seat, place) ||
            !readMoney(parts, 3, "amount", amount, place)) {
            continue;
        }
        const bool won = parts.flag(2);
        players_[size_t(seat)].setWinOrLost(amount);
        if (isOwn(seat)) {
            using seatsettlement::insertFront;
            // Taken from the sign of the amount and not from the won flag: 12.5 gives 1, -3 gives
            // -1 and 0 gives 0.
            ownResult_ = amount > 0 ? 1 : amount < 0 ? -1 : 0;
            // The own entry goes to the front of all four columns wherever its record stood. With
            // seats 2 and 4 already read and own seat 1 next, the seats become 1, 2, 4.
            insertFront(seats, seat);
            insertFront(ids, id);
            insertFront(wins, won);
            insertFront(amounts, amount);
        } else {
            seats.push_back(seat);
            ids.push_back(id);
            wins.push_back(won);
            amounts.push_back(amount);
        }
    }
    // All four columns are passed together, so that sorting by amount moves a player's entries as
    // one.
    orderSettlement(amounts, seats, ids, wins);
    // The columns are moved to the scene, so nothing here may use them after this call.
    scene_->onGameOver(std::move(seats), std::move(ids), std::move(wins), std::move(amounts));
}
