/*
 * Runs the client side of a dou dizhu table: messages become stored state and scene calls, and
 * player actions become messages. onGameMessage picks a reader by id; the reader checks its
 * fields, turns server seats into views with the own player at view 0, stores the values and then
 * tells the scene. That conversion needs the own seat, which onTableSnapshot stores. The hints and
 * the legality check work on the same hands and cards to beat that the readers fill. Sending a
 * play leaves the hand as it is; the cards go when onPlayResult reads the accepted reply.
 */
#include "games/dizhu/DDZGameDelegate.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/base/Log.h"
#include "games/seat/SeatMap.h"
#include "lobby/PlatformInfo.h"

namespace DDZ {

namespace {

constexpr const char* kName = "dou dizhu";

int integerOf(const NetMessage& m, unsigned i) { return NetMessage::stringToInteger(m.getObject(i)); }
float numberOf(const NetMessage& m, unsigned i) { return NetMessage::stringToFloat(m.getObject(i)); }
bool flagOf(const NetMessage& m, unsigned i) { return NetMessage::stringToBool(m.getObject(i)); }

// A float cut to an integer, held inside the range of int (NaN gives 0).
int truncated(float v) {
    // NaN is the one value unequal to itself. It has to be caught first, because it also fails
    // both range tests below and would reach the cast, which is undefined for it.
    if (!(v == v)) return 0;
    // 2147483648 is 2^31, which a float holds exactly, while INT_MAX has no exact float. Comparing
    // with >= therefore stops the first value that int cannot hold.
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return int(v);
}

// A count from the wire as the records hold it: 0 to kMaxCards.
int cardCount(int sent, const MessagePlace& where) {
    // The stored count later serves as a length into a hand's bytes, so it must stay in range: -3
    // becomes 0, and anything above kMaxCards becomes kMaxCards.
    if (sent >= 0 && sent <= kMaxCards) return sent;
    const int used = sent < 0 ? 0 : kMaxCards;
    engine::log("%s: card count %d used as %d", where.c_str(), sent, used);
    return used;
}

// A value the records keep in a byte (a shape code, the extra byte, a figure); 0 outside 0 to 255.
BYTE byteValue(int sent, const char* what, const MessagePlace& where) {
    // A bare cast would keep the low eight bits and turn 300 into a believable 44; 0 is stored
    // instead and the log keeps the number that was sent.
    if (sent >= 0 && sent <= 255) return BYTE(sent);
    engine::log("%s: %s %d outside 0..255, kept as 0", where.c_str(), what, sent);
    return 0;
}

// The list wins over a count sent beside it.
int listWins(int sent, int listed, const MessagePlace& where) {
    // The returned count has to match the bytes really read. With 5 sent beside 4 listed cards the
    // result is 4, so no reader counts a card that was not decoded.
    if (sent != listed) engine::log("%s: count %d beside a list of %d cards; the list is used", where.c_str(), sent, listed);
    return listed;
}

const GameSessionRules& dizhuRules() {
    // Stands in when no rules are registered for the game. It is static because a reference to it
    // is returned and handed on to the base class.
    static const GameSessionRules none;
    if (const GameSessionRules* rules = gameSessionRules(GAME_DIZHU)) return *rules;
    return none;
}

}  // namespace

// Writes an amount as text for the wire. %g keeps six significant digits, so 1500000 would come
// out as 1.5e+06; from 1e6 upwards the number is therefore printed with two decimals and trimmed.
// The buffer holds even the largest double, which has 309 digits before the point.
std::string formatAmount(double amount) {
    char text[512];
    if (std::isfinite(amount) && std::fabs(amount) >= 1e6) {
        std::snprintf(text, sizeof text, "%.2f", amount);
        char* end = text + std::strlen(text);
        while (end > text && end[-1] == '0') --end;
        // The point ends the trimming of zeros, so those of the whole number survive: 1500000.00
        // is cut to "1500000." and then loses the point, while 2500000.50 ends as 2500000.5.
        if (end > text && end[-1] == '.') --end;
        *end = '\0';
    } else {
        std::snprintf(text, sizeof text, "%g", amount);
    }
    return text;
}

void DDZGameDelegate::SessionReports::onWarning(std::string& text, bool fatal) {
    if (fatal) {
        scene->onSystemDisconnect(text);
    } else {
        scene->onSystemMessage(text);
    }
}

void DDZGameDelegate::SessionReports::onGameMarquee(std::string& text, int passes) { scene->onMarquee(text, passes); }

// The base class is built before the members, so the address of relay_ it receives points to an
// object that does not exist yet. The base constructor may keep that pointer but must not call
// through it.
DDZGameDelegate::DDZGameDelegate(IDDZSceneCallback* scene, IGameSessionCallback* session)
    : GameSessionDelegate(&relay_, dizhuRules()), reports_{scene}, relay_(&reports_, session), scene_(scene) {
    resetGame();
}

// Returns the delegate to the state before a table, for the constructor, a login reply and a table
// reset. The hand bytes must go to zero along with the counts, because heldCards counts nonzero
// bytes and would find old cards. The sort style is set in both places that keep it.
void DDZGameDelegate::resetGame() {
    room_.reset();
    for (DDZPlayerInfo& p : players_) p.reset();
    lastOut_.reset();
    std::memset(hands_, 0, sizeof hands_);
    for (int& c : handCounts_) c = 0;
    resetSearch();
    sortStyle_ = 0;
    logic_.setSortStyle(0);
    currentTurn_ = kNoView;
}

const DDZPlayerInfo& DDZGameDelegate::getPlayerInfo(int view) const {
    // A view out of range yields the blank record, so the caller gets a valid reference either
    // way. For a real view it refers to the live record, which later messages change.
    if (!SeatMap::checkSeat(view, "dou dizhu player record, view", kSeats)) return blank_;
    return players_[view];
}

const BYTE* DDZGameDelegate::getCardList(int view) const {
    // A bad view gets this zeroed array instead of null, and getCardListCount gives 0 for the same
    // view, so the pair can be used together. For a real view the pointer leads into the live
    // hand, which sorting and plays rewrite.
    static const BYTE none[kHandBytes] = {};
    return SeatMap::isSeat(view, kSeats) ? hands_[view] : none;
}

int DDZGameDelegate::getCardListCount(int view) const {
    return SeatMap::isSeat(view, kSeats) ? handCounts_[view] : 0;
}

void DDZGameDelegate::setSortStyle(int style) {
    if (style != 0 && style != 1) {
        engine::log("dou dizhu: sort style %d taken as 0", style);
        style = 0;
    }
    // The style is held here and in logic_, and the two must agree: onLandlordCards puts this copy
    // back into logic_ before it sorts.
    sortStyle_ = style;
    logic_.setSortStyle(style);
}

int DDZGameDelegate::SeatID2ViewID(int seat) const {
    const int own = room_.getUserSeatID();
    // Without a valid own seat there is nothing to count views from, so the answer is kNoView.
    // Callers that index players_ or handCounts_ with the result must rule that out first.
    if (!SeatMap::isSeat(own, kSeats) || !SeatMap::isSeat(seat, kSeats)) return kNoView;
    return SeatMap(own, kSeats).toView(seat);
}

void DDZGameDelegate::sortCardList(int view, int style) {
    if (!SeatMap::checkSeat(view, "dou dizhu sort, view", kSeats)) return;
    // The style is not just for this call: it stays in force for later sorts, such as the one
    // after the bottom cards arrive. The stored hand itself is reordered, and the scene gets a
    // list in that same order.
    setSortStyle(style);
    logic_.SortCard(hands_[view], nullptr, handCounts_[view], false);
    scene_->sortCardListBoard(view, std::vector<BYTE>(hands_[view], hands_[view] + handCounts_[view]));
}

bool DDZGameDelegate::canOutCard(const std::vector<BYTE>& cards) const {
    const int n = int(cards.size());
    if (n > kMaxCards) return false;
    // An empty lastOut_ means the player leads and has nothing to beat. The cards are checked
    // against the stored hand of view 0, so the result is only as current as the last message that
    // changed that hand.
    return DDZGameLogic::CanOutCard(cards.data(), n, lastOut_.cards, lastOut_.count, hands_[0], handCounts_[0],
                                    lastOut_.count == 0);
}

// ---------------------------------------------------------------------------------------------
// Hints

void DDZGameDelegate::resetSearch() {
    // Forgets the hint given last. This runs after each accepted play or pass as well as on a full
    // reset, since a hint found against one set of cards says nothing about the next.
    std::memset(searchCards_, 0, sizeof searchCards_);
    searchCount_ = 0;
    hintCycle_ = false;
}

// Gives the next hint for the own hand, or sends a pass if there is none; true means that the pass
// path was taken. The first call searches against lastOut_. Each further call passes the previous
// hint as the cards to beat, so repeated calls move on from hint to hint.
bool DDZGameDelegate::tipAutoOutCard() {
    const bool lead = lastOut_.count == 0;
    BYTE found[kHandBytes] = {};
    int foundCount = 0;
    if (searchCount_ > 0) {
        logic_.AutoOutCard(hands_[0], handCounts_[0], searchCards_, searchCount_, found, foundCount, lead);
    } else {
        logic_.AutoOutCard(hands_[0], handCounts_[0], lastOut_.cards, lastOut_.count, found, foundCount, lead);
        // Records that this play has had at least one hint. When a later search comes back empty,
        // this flag tells the end of the cycle from a hand with no answer at all.
        if (foundCount > 0) hintCycle_ = true;
    }
    // An empty result is stored too, which restarts the cycle. If calls one and two find cards and
    // call three finds none, searchCount_ is 0 again, so call four searches against lastOut_ and
    // offers the first hint once more. Call three sends no pass, because hintCycle_ is set.
    std::memcpy(searchCards_, found, sizeof searchCards_);
    searchCount_ = foundCount;
    if (foundCount > 0) {
        scene_->setUpCardList(0, std::vector<BYTE>(found, found + foundCount));
    } else if (!hintCycle_) {
        sendOutCard({kPassByte});
        return true;
    }
    return false;
}

// Decides which cards to raise after a touch selection. A lead with five or more cards may be
// reduced to a valid set, and a single card may be completed to a playable one. If neither applies
// or succeeds, the selection is raised as it was made.
void DDZGameDelegate::autoOutCheck(int view, const std::vector<BYTE>& cards) {
    if (!SeatMap::checkSeat(view, "dou dizhu touch check, view", kSeats)) return;
    const int n = int(cards.size());
    if (n > kMaxCards) {
        engine::log("dou dizhu touch check: %d cards selected where a hand holds at most %d", n, kMaxCards);
        return;
    }
    const bool lead = lastOut_.count == 0;
    BYTE found[kHandBytes] = {};
    int foundCount = 0;
    if (n >= 5 && lead) {
        logic_.DragCardAutoSetValidCard(cards.data(), n, found, foundCount);
        // A result of four cards or fewer is not used: the full selection is raised by the last
        // line instead.
        if (foundCount > 4) {
            scene_->setUpCardList(view, std::vector<BYTE>(found, found + foundCount));
            return;
        }
    }
    if (n == 1) {
        logic_.AITrackOutCard(hands_[view], handCounts_[view], cards.data(), 1, lastOut_.cards, lastOut_.count, found,
                              foundCount);
        // The completed set replaces the single card only if it passes the legality check against
        // the cards to beat and this view's hand.
        if (foundCount > 0 && DDZGameLogic::CanOutCard(found, foundCount, lastOut_.cards, lastOut_.count, hands_[view],
                                                       handCounts_[view], lead)) {
            scene_->setUpCardList(view, std::vector<BYTE>(found, found + foundCount));
            return;
        }
    }
    scene_->setUpCardList(view, cards);
}

// ---------------------------------------------------------------------------------------------
// Senders

void DDZGameDelegate::sendExit() { sendMessage(SessionMsg::MsgCancelGroup); }

void DDZGameDelegate::sendLeaveGame() { sendMessage(SessionMsg::MsgLeaveGame); }

// Sends a call as an amount of money, not as points: 3 points at a base stake of 0.5 go out as
// "1.5", and 3 at 500000 as "1500000". Declining, 0 points, is sent as "0" and needs no stake.
void DDZGameDelegate::sendCallScore(int points) {
    const double amount = double(points) * double(room_.getDizhu());
    // The negated comparison also catches a NaN stake, which "<= 0" would let through.
    if (points != 0 && (!(room_.getDizhu() > 0) || !std::isfinite(amount))) {
        engine::log("dou dizhu: a call of %d points at a base stake of %g is not sent", points,
                    double(room_.getDizhu()));
        return;
    }
    NetMessage m;
    m.setMessageID(MsgCallScore);
    m.addObject(points == 0 ? std::string("0") : formatAmount(amount));
    sendMessage(m);
}

void DDZGameDelegate::sendAddDouble(bool doubled) {
    NetMessage m;
    m.setMessageID(MsgAddDouble);
    m.addObject(doubled ? "1" : "0");
    sendMessage(m);
}

void DDZGameDelegate::sendAuto(bool on) {
    NetMessage m;
    m.setMessageID(MsgTrustee);
    m.addObject(on ? "1" : "0");
    sendMessage(m);
}

// Sends a play as one field of comma-separated wire numbers, or "-1" for a pass. The first byte
// alone decides about the pass. Nothing is stored here, so a refused play needs no undoing.
void DDZGameDelegate::sendOutCard(const std::vector<BYTE>& cards) {
    if (cards.empty()) {
        engine::log("dou dizhu: a play without cards is not sent");
        return;
    }
    NetMessage m;
    m.setMessageID(MsgOutCard);
    if (cards[0] == kPassByte) {
        m.addObject("-1");
        sendMessage(m);
        return;
    }
    // This has to come before the copy, because sorted has room for kMaxCards bytes. Sorting a
    // copy leaves the caller's list in its own order.
    if (cards.size() > size_t(kMaxCards)) {
        engine::log("dou dizhu: a play of %zu cards is not sent", cards.size());
        return;
    }
    BYTE sorted[kMaxCards];
    const int n = int(cards.size());
    std::memcpy(sorted, cards.data(), cards.size());
    DDZGameLogic plain;  // the wire order is style 0, whatever the hand shows
    plain.SortCard(sorted, nullptr, n, false);
    std::string field;
    for (int i = 0; i < n; ++i) {
        // 0x00 has a wire number (a face-down card) but is no card of a play.
        if (!isCardByte(sorted[i])) {
            engine::log("dou dizhu: a play holding the byte 0x%02X, which is no card, is not sent", sorted[i]);
            return;
        }
        if (i) field += ',';
        field += std::to_string(cardToWire(sorted[i]));
    }
    m.addObject(field);
    sendMessage(m);
}

void DDZGameDelegate::onDisconnected() {
    // The heartbeat is stopped before the base class handles the disconnect, and solely when the
    // round is over; during a round it is left alone here.
    if (isRoundOver()) session_->stopHeartBeat();
    GameSessionDelegate::onDisconnected();
}

// ---------------------------------------------------------------------------------------------
// Readers

bool DDZGameDelegate::ownSeatKnown(const Place& where) const {
    if (SeatMap::isSeat(room_.getUserSeatID(), kSeats)) return true;
    engine::log("%s: the own seat is not known yet; no view", where.c_str());
    return false;
}

bool DDZGameDelegate::readView(const char* text, int& view, const Place& where) const {
    int seat = 0;
    // The own seat is tested before the text is read, because the SeatMap below is built on it. If
    // either test fails, view keeps the value the caller gave it.
    if (!ownSeatKnown(where) || !readSeat(text, seat, where, kSeats)) return false;
    view = SeatMap(room_.getUserSeatID(), kSeats).toView(seat);
    return view != kNoView;
}

bool DDZGameDelegate::viewField(const NetMessage& m, unsigned field, int& view, const Place& where) const {
    // Fields count from 0, so reading field 1 takes at least two of them. Fields after this one
    // are not covered by the check.
    return hasFields(m, field + 1, where) && readView(m.getObject(field), view, where);
}

// Reads a comma-separated list of wire codes into card bytes. Empty text is a valid list of no
// cards. The codes go into a local array first, so when a list is refused, out is untouched and
// count is 0. The caller's array must hold limit bytes.
bool DDZGameDelegate::readCardBytes(const char* text, int limit, BYTE* out, int& count, const Place& where) {
    count = 0;
    if (*text == '\0') return true;
    int codes[kMaxCards];
    int read = 0;
    if (!readCards(text, limit < kMaxCards ? limit : kMaxCards, codes, read, where)) return false;
    for (int i = 0; i < read; ++i) out[i] = wireToCard(codes[i]);
    count = read;
    return true;
}

void DDZGameDelegate::setHand(int view, const BYTE* cards, int count) {
    // Clearing the whole row first removes the tail of a longer old hand. The view must be valid
    // and count must not exceed kHandBytes; neither is checked here.
    std::memset(hands_[view], 0, kHandBytes);
    if (count > 0) std::memcpy(hands_[view], cards, size_t(count));
    handCounts_[view] = count;
}

int DDZGameDelegate::heldCards(int view) const {
    int held = 0;
    // A zero byte is an empty slot, so three slots with one zero among them count as 2. That suits
    // the own hand, where cards are known; for other seats unknown cards are zero bytes too and
    // would not be counted.
    for (BYTE c : hands_[view]) held += c != 0;
    return held;
}

// ---------------------------------------------------------------------------------------------
// Messages

bool DDZGameDelegate::admits(const NetMessage& m) {
    const int id = int(m.getMessageID());
    // The login reply is the one message checked here. onLoginReply reads fields 0 to 7 with no
    // checks of its own and relies on the eight fields and the valid coins required below.
    if (id != SessionMsg::MsgLogin) return true;
    const Place where(kName, id);
    return hasFields(m, 8, where) && hasMoney(m, {{3, "coins"}}, where);
}

// room#nickname#-#coins#room name#commission#base stake#cap: fields 0, 1, 3 to 7.
void DDZGameDelegate::onLoginReply(NetMessage& m) {
    // The reset must come first, because it clears the very record and room values that the lines
    // below fill.
    resetGame();
    DDZPlayerInfo& me = players_[0];
    me.setPlayerID(integerOf(m, 0));
    me.setNickName(m.getObject(1));
    me.setPlayerGold(NetMessage::stringToDouble(m.getObject(3)));
    room_.setRoomName(m.getObject(4));
    room_.setCommision(numberOf(m, 5));
    room_.setDizhu(numberOf(m, 6));
    room_.setFengding(float(integerOf(m, 7)));
    scene_->onLoginSuccess();
}

// Routes a message by its id. Short messages are handled in place, longer ones by their own
// reader, and an unlisted id is ignored. In the cases below the view is read before anything is
// stored, so a message with a bad seat changes nothing and does not reach the scene.
void DDZGameDelegate::onGameMessage(NetMessage& m) {
    const int id = int(m.getMessageID());
    const Place where(kName, id);
    int view = 0;
    switch (id) {
        case SessionMsg::MsgTableReset:
            resetGame();
            scene_->onGameContinue();
            break;
        case SessionMsg::MsgTableSnapshot: onTableSnapshot(m, where); break;
        case MsgGameBegin: onGameBegin(m, where); break;
        case MsgDeal: onDeal(m, where); break;
        case MsgResend: scene_->onReSendCard(); break;
        case MsgCallScore:
            if (!viewField(m, 1, view, where)) break;
            // The called score is kept as a whole number, so 1.9 is stored as 1, while the highest
            // call beside it keeps its fraction.
            room_.setJiaofen(truncated(numberOf(m, 2)));
            room_.setMaxJiaofen(numberOf(m, 3));
            scene_->onCallScore(view, numberOf(m, 0));
            break;
        case MsgCallScoreResult:
            if (viewField(m, 0, view, where)) scene_->onCallScoreResult(view, numberOf(m, 1));
            break;
        case MsgAddDouble:
            if (viewField(m, 1, view, where)) scene_->onAddDouble(view, numberOf(m, 0));
            break;
        case MsgAddDoubleResult:
            if (!viewField(m, 0, view, where)) break;
            players_[view].setAddDouble(flagOf(m, 1));
            scene_->onAddDoubleResult(view, flagOf(m, 1));
            break;
        case MsgLandlordCards: onLandlordCards(m, where); break;
        case MsgTrusteeState:
            if (!viewField(m, 0, view, where)) break;
            players_[view].setAuto(flagOf(m, 1));
            players_[view].setCanAuto(flagOf(m, 2));
            scene_->onAuto(view);
            break;
        case MsgFirstRound: onFirstRound(m, where); break;
        case MsgOutCard: onTurn(m, where); break;
        case MsgOutCardResult: onPlayResult(m, where); break;
        case MsgRoundEnd: onRoundEnd(m, where); break;
        case MsgHandsLeft: onHandsLeft(m, where); break;
        case MsgOwnCards: onOwnCards(m, where); break;
        case SessionMsg::MsgGameOver: onGameOver(m, where); break;
        case MsgPlayerDisconnect:
            if (viewField(m, 0, view, where)) scene_->onPlayerDisconnection(view);
            break;
        case MsgPlayerReconnect:
            if (viewField(m, 0, view, where)) scene_->onPlayerReconnect(view);
            break;
        default: break;
    }
}

// serial#round#own seat#own coins#scene#landlord#called#multiplier#base stake#[bottom cards#]first
// player#trustee count#seat records. A snapshot of 12 fields has no bottom cards.
void DDZGameDelegate::onTableSnapshot(const NetMessage& m, const Place& where) {
    int own = 0;
    double coins = 0;
    // These are the checks that reject the snapshot. They stand before the first write, so a
    // rejected one leaves the table as it was.
    if (!hasFields(m, 12, where) || !readSeat(m.getObject(2), own, where, kSeats) ||
        !readMoney(m, 3, "own coins", coins, where)) {
        return;
    }
    const bool withBottom = m.getObjcetCount() >= 13;
    // The optional field shifts what follows it: with 13 fields the first player, trustee count
    // and seat records are fields 10, 11 and 12, without it 9, 10 and 11.
    const unsigned after = withBottom ? 10 : 9;
    BYTE bottom[kBottomCards] = {};
    int bottomCount = 0;
    // A bad list of bottom cards does not reject the snapshot; the cards are simply not stored and
    // the rest still applies.
    const bool bottomRead = withBottom && readCardBytes(m.getObject(9), kBottomCards, bottom, bottomCount,
                                                        Place(where, "bottom cards", 9));

    room_.setSerialNumber(m.getObject(0));
    room_.setRoundNumber(m.getObject(1));
    // Must be set before the landlord and the seat records are read, since both turn seats into
    // views by way of it.
    room_.setUserSeatID(own);
    players_[0].setPlayerGold(coins);
    room_.setCurrentScene(integerOf(m, 4));
    int landlord = kNoView;
    // -1 stands for no landlord and skips the seat reader. Empty text goes to the reader whatever
    // number it converts to, and a seat that cannot be read leaves kNoView.
    if (integerOf(m, 5) != -1 || *m.getObject(5) == '\0') {
        if (!readView(m.getObject(5), landlord, Place(where, "landlord", 5))) landlord = kNoView;
    }
    room_.setDizhuID(landlord);
    room_.setJiaofen(truncated(numberOf(m, 6)));
    room_.setBeishu(numberOf(m, 7));
    room_.setDizhu(numberOf(m, 8));
    if (bottomRead) {
        for (int i = 0; i < bottomCount; ++i) room_.setDipaiData(i, bottom[i]);
    }
    room_.setFirstOutcardPos(integerOf(m, after));
    room_.setCanAutoCardCount(integerOf(m, after + 1));

    FieldList records(m.getObject(after + 2), ';', where);
    const int n = boundedCount(records.size(), kSeats, "seat records", where);
    // The position in the list is the seat number, as the records do not carry it themselves.
    for (int seat = 0; seat < n; ++seat) readSnapshotSeat(seat, records.text(seat), where);
    scene_->onUpdatePlayerInfo();
}

// serial#nickname#trustee#trustee allowed#last play#base score#doubled#card state#cards in
// hand#cards left#address
void DDZGameDelegate::readSnapshotSeat(int seat, const char* record, const Place& where) {
    const Place place(where, "seat record", seat);
    FieldList parts(record, '#', place);
    if (!hasParts(parts, 11, place)) return;
    BYTE last[kMaxCards] = {};
    int lastCount = 0;
    FieldList lastPlay(parts.text(4), ',', place);
    const int action = lastPlay.integer(0);
    // A positive first number means that the field lists cards. They are decoded before anything
    // is stored, so a bad list leaves this player's record whole. Zero or a negative number is
    // kept as the action without cards.
    if (action > 0 && !readCardBytes(parts.text(4), kMaxCards, last, lastCount, place)) return;
    const int view = SeatID2ViewID(seat);
    if (view == kNoView) return;
    DDZPlayerInfo& p = players_[view];
    p.setSerialID(parts.text(0));
    p.setNickName(parts.text(1));
    p.setAuto(parts.flag(2));
    p.setCanAuto(parts.flag(3));
    p.setLastAction(action);
    if (action > 0) {
        std::memcpy(p.lastOutCards, last, sizeof last);
        p.lastOutCount = lastCount;
    }
    p.setBaseScore(parts.number(5));
    p.setAddDouble(parts.flag(6));
    p.setCardState(parts.integer(7));
    // Stores how many cards the seat holds, not which; the bytes come through setHand or
    // onLandlordCards.
    handCounts_[view] = cardCount(parts.integer(8), place);
    p.setCardLeft(parts.integer(9));
    p.setAddress(parts.text(10));
}

// player count#game states of seats 0 to 2 (",").
void DDZGameDelegate::onGameBegin(const NetMessage& m, const Place& where) {
    // Knowing the own seat is a precondition of the loop below: it indexes players_ with the
    // converted seat and no further test, which holds because n is at most kSeats.
    if (!hasFields(m, 2, where) || !ownSeatKnown(where)) return;
    room_.setPlayerCount(clampPlayerCount(integerOf(m, 0), where.c_str(), kSeats));
    FieldList states(m.getObject(1), ',', where);
    const int n = boundedCount(states.size(), kSeats, "game states", where);
    for (int seat = 0; seat < n; ++seat) players_[SeatID2ViewID(seat)].setGameState(states.integer(seat));
    scene_->onGamePlay();
}

// first caller's card#its seat#records of seats 0 to 2 (";", each card state#hand count).
void DDZGameDelegate::onDeal(const NetMessage& m, const Place& where) {
    int view = 0;
    // Besides reading the caller's view, this proves that the own seat is known, so the
    // conversions in the loop below need no test of their own.
    if (!viewField(m, 1, view, where)) return;
    const int card = integerOf(m, 0);
    if (!isWireCard(card)) {
        engine::log("%s: card code %d outside 0..54; dropped", where.c_str(), card);
        return;
    }
    room_.setFirstDizhuCard(wireToCard(card));
    // What is kept here is the view, not the seat number from the message.
    room_.setFirstDizhuCardPos(BYTE(view));
    FieldList records(m.getObject(2), ';', where);
    const int n = boundedCount(records.size(), kSeats, "deal records", where);
    for (int seat = 0; seat < n; ++seat) {
        const Place place(where, "deal record", seat);
        FieldList parts(records.text(seat), '#', place);
        // A short record costs that seat its update; the remaining records are still applied and
        // the scene is told as usual.
        if (!hasParts(parts, 2, place)) continue;
        const int v = SeatID2ViewID(seat);
        players_[v].setCardState(parts.integer(0));
        handCounts_[v] = cardCount(parts.integer(1), place);
    }
    scene_->onSendCard();
}

// landlord seat#bottom cards (",").
void DDZGameDelegate::onLandlordCards(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList parts(m.getObject(0), '#', where);
    int view = 0;
    BYTE bottom[kBottomCards] = {};
    int count = 0;
    // The message is a single field split by '#'. Seat and cards are both read before anything is
    // stored, so a bad card list does not leave a landlord without his cards.
    if (!readView(parts.text(0), view, where) || !readCardBytes(parts.text(1), kBottomCards, bottom, count, where)) {
        return;
    }
    room_.setDizhuID(view);
    for (int i = 0; i < count; ++i) room_.setDipaiData(i, bottom[i]);
    int add = count;
    // The hand may not grow past kMaxCards. With kMaxCards - 2 cards held and three bottom cards,
    // two are added, while the room still keeps all three for display.
    if (handCounts_[view] + add > kMaxCards) {
        engine::log("%s: a hand of %d cards takes only %d of the bottom cards", where.c_str(), handCounts_[view],
                    kMaxCards - handCounts_[view]);
        add = kMaxCards - handCounts_[view];
    }
    // Another seat gets zero bytes for cards that stay hidden in its hand. The old count is the
    // offset for the new cards, so it must not be raised until this loop is done.
    for (int i = 0; i < add; ++i) hands_[view][handCounts_[view] + i] = view == 0 ? bottom[i] : BYTE(0);
    handCounts_[view] += add;
    logic_.setSortStyle(sortStyle_);
    logic_.SortCard(hands_[view], nullptr, handCounts_[view], false);
    scene_->onAddDoubleFinish();
}

// trustee allowed of seats 0 to 2 (",").
void DDZGameDelegate::onFirstRound(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where) || !ownSeatKnown(where)) return;
    FieldList allowed(m.getObject(0), ',', where);
    const int n = boundedCount(allowed.size(), kSeats, "trustee flags", where);
    for (int seat = 0; seat < n; ++seat) players_[SeatID2ViewID(seat)].setCanAuto(allowed.flag(seat));
    scene_->onFirstRoundOutCard();
}

// seconds#seat to play#seat of the cards to beat#cards#shape#count#value#extra
void DDZGameDelegate::onTurn(const NetMessage& m, const Place& where) {
    int turn = 0;
    int last = 0;
    if (!viewField(m, 1, turn, where) || !viewField(m, 2, last, where)) return;
    BYTE cards[kMaxCards] = {};
    int count = 0;
    // If the player to move is also the one whose cards lie on the table, there is nothing to
    // beat: the list is not read and lastOut_ stays empty, which the check and the hints take as a
    // lead. Otherwise a bad list drops the message before the old cards are cleared.
    if (last != turn && !readCardBytes(m.getObject(3), kMaxCards, cards, count, where)) return;
    lastOut_.reset();
    currentTurn_ = turn;
    lastOut_.view = last;
    if (last != turn) {
        std::memcpy(lastOut_.cards, cards, sizeof cards);
        lastOut_.count = listWins(integerOf(m, 5), count, where);
        lastOut_.shape = byteValue(integerOf(m, 4), "shape", where);
        lastOut_.value = integerOf(m, 6);
        lastOut_.extra = byteValue(integerOf(m, 7), "extra value", where);
    }
    scene_->onOutCard(turn, numberOf(m, 0));
}

// accepted#seat#cards (-1 a pass)#shape#count#value#extra#hand count#trustee allowed#multiplier;
// refused: 0#code.
void DDZGameDelegate::onPlayResult(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    if (!flagOf(m, 0)) {
        // The cards to beat stay, so the check and the hints still beat them.
        scene_->onOutCardResultEx(integerOf(m, 1));
        return;
    }
    int view = 0;
    if (!viewField(m, 1, view, where)) return;
    BYTE cards[kMaxCards] = {};
    int count = 0;
    bool pass = false;
    const char* list = m.getObject(2);
    if (*list != '\0') {
        FieldList items(list, ',', where);
        // The bound keeps the writes into cards inside the array, as each item adds at most one
        // byte.
        const int n = boundedCount(items.size(), kMaxCards, "cards", where);
        for (int i = 0; i < n; ++i) {
            const int code = items.integer(i);
            // -1 marks a pass and adds no card. A code that is neither a pass nor a card drops the
            // whole message, and lastOut_ and the hand are still unchanged at this point.
            if (code == -1) {
                pass = true;
            } else if (isWireCard(code)) {
                cards[count++] = wireToCard(code);
            } else {
                engine::log("%s: card code %d outside 0..54; dropped", where.c_str(), code);
                return;
            }
        }
    }
    lastOut_.reset();
    lastOut_.view = view;
    lastOut_.pass = pass;
    std::memcpy(lastOut_.cards, cards, sizeof cards);
    lastOut_.count = listWins(integerOf(m, 4), count, where);
    lastOut_.shape = byteValue(integerOf(m, 3), "shape", where);
    lastOut_.value = integerOf(m, 5);
    lastOut_.extra = byteValue(integerOf(m, 6), "extra value", where);
    players_[view].setCanAuto(flagOf(m, 8));
    room_.setBeishu(numberOf(m, 9));
    // For the own hand the count below is taken from the nonzero bytes, so it is right as long as
    // the slots freed here end up as zero.
    if (count > 0) DDZGameLogic::RemoveCard(cards, count, hands_[view], handCounts_[view]);
    if (view == 0) {
        // The own count is what the hand holds.
        handCounts_[0] = heldCards(0);
        // A different count in the message is logged but not adopted. For the other seats, whose
        // cards are unknown, the message's count is the one to use.
        if (integerOf(m, 7) != handCounts_[0]) {
            engine::log("%s: own hand count %d where the hand holds %d", where.c_str(), integerOf(m, 7), handCounts_[0]);
        }
        currentTurn_ = kNoView;
    } else {
        handCounts_[view] = cardCount(integerOf(m, 7), where);
    }
    // Must run before the scene is told, so that a hint asked for from there starts with the new
    // cards.
    resetSearch();
    scene_->onOutCardResult(view, std::vector<BYTE>(cards, cards + count));
}

// winner seat#spring#anti-spring#multiplier
void DDZGameDelegate::onRoundEnd(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList parts(m.getObject(0), '#', where);
    int winner = 0;
    // The multiplier is stored and the scene told only if the winner's seat can be read.
    if (!readView(parts.text(0), winner, where)) return;
    room_.setBeishu(parts.number(3));
    scene_->onOutGameEnd(winner, parts.flag(1), parts.flag(2));
}

// records (";") of seat#coins#hand count#cards (",").
void DDZGameDelegate::onHandsLeft(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 1, where)) return;
    FieldList records(m.getObject(0), ';', where);
    const int n = boundedCount(records.size(), kSeats, "hand records", where);
    for (int i = 0; i < n; ++i) {
        const Place place(where, "hand record", i);
        FieldList parts(records.text(i), '#', place);
        int view = 0;
        BYTE cards[kMaxCards] = {};
        int count = 0;
        float coins = 0;
        // A record is applied in full or not at all: coins, seat and cards are read before the
        // first write. A skipped record does not stop the others, and the scene is told in the end
        // regardless.
        if (!hasParts(parts, 4, place) || !readMoney(parts, 1, "coins", coins, place) ||
            !readView(parts.text(0), view, place) || !readCardBytes(parts.text(3), kMaxCards, cards, count, place)) {
            continue;
        }
        players_[view].setPlayerGold(double(coins));
        // Puts the revealed cards in place of the zero bytes that stood for another seat's hand,
        // with the count taken from the list.
        setHand(view, cards, listWins(parts.integer(2), count, place));
    }
    scene_->onOutGameEndV2();
}

// card state#count#cards (",").
void DDZGameDelegate::onOwnCards(const NetMessage& m, const Place& where) {
    if (!hasFields(m, 3, where)) return;
    BYTE cards[kMaxCards] = {};
    int count = 0;
    if (!readCardBytes(m.getObject(2), kMaxCards, cards, count, where)) return;
    players_[0].setCardState(integerOf(m, 0));
    // The own hand is view 0 without any conversion, so this message works even before the own
    // seat is known.
    setHand(0, cards, listWins(integerOf(m, 1), count, where));
    scene_->onUserCardInfo();
}

// 0: no settlement, ask for the next deal. Else figures (base stake#called#bombs#rockets#spring#
// anti-spring#multiplier) and records (";") of seat#player id#landlord#doubled#coin change.
void DDZGameDelegate::onGameOver(const NetMessage& m, const Place& where) {
    currentTurn_ = kNoView;
    // Stands before the check for three fields, because this form needs no more than its first
    // field. It answers with a request to continue and shows no result.
    if (integerOf(m, 0) == 0) {
        sendContinue();
        return;
    }
    if (!hasFields(m, 3, where)) return;
    FieldList figures(m.getObject(1), '#', where);
    DDZResultData data;
    data.baseStake = figures.number(0);
    data.calledScore = figures.number(1);
    data.bombs = byteValue(figures.integer(2), "bombs", where);
    data.rockets = byteValue(figures.integer(3), "rockets", where);
    data.spring = byteValue(figures.integer(4), "spring", where);
    data.antiSpring = byteValue(figures.integer(5), "anti-spring", where);
    data.totalMultiplier = figures.number(6);

    // These lists run in parallel: one index describes one player in all five. A skipped record
    // adds to none of them, so an index is neither a seat nor a view, and the player id tells
    // whose entry it is.
    std::vector<bool> landlords, wins, doubled;
    std::vector<unsigned> ids;
    std::vector<float> coins;
    FieldList records(m.getObject(2), ';', where);
    const int n = boundedCount(records.size(), kSeats, "settlement records", where);
    for (int i = 0; i < n; ++i) {
        const Place place(where, "settlement record", i);
        FieldList parts(records.text(i), '#', place);
        int view = 0;
        float change = 0;
        if (!hasParts(parts, 5, place) || !readMoney(parts, 4, "coin change", change, place) ||
            !readView(parts.text(0), view, place)) {
            continue;
        }
        // The sign of the coin change decides, so a change of exactly 0 counts as a win and -0.5
        // as a loss.
        const bool win = change >= 0;
        landlords.push_back(parts.flag(2));
        ids.push_back(unsigned(parts.integer(1)));
        wins.push_back(win);
        doubled.push_back(parts.flag(3));
        coins.push_back(change);
        if (view == 0) room_.setWin(win);
    }
    scene_->onGameResult(landlords, ids, wins, doubled, coins, data);
}

}  // namespace DDZ
