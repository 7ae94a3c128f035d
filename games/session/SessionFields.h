// Reading the fields of the games' messages, shared by every game. Numbers travel as decimal text;
// inside one field the games nest lists with ";" between records, "#" between a record's parts and
// "," between items. A field or piece past the end reads as empty, as NetMessage gives it. Every
// reader that feeds an index checks the value and says so in one log line naming the message, so a
// bad value is dropped instead of reaching an array. (A server seat is read by readSeat, beside the
// seat map in games/seat/SeatMap.h.)
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"

// "<game> message <id>": the place named by the log lines of the checks.
class MessagePlace {
public:
    MessagePlace(const char* game, int id) : text_(std::string(game) + " message " + std::to_string(id)) {}
    // "<outer>, <what> <index>": entry `index` of a list inside the message.
    MessagePlace(const MessagePlace& outer, const char* what, int index)
        : text_(outer.text_ + ", " + what + " " + std::to_string(index)) {}
    const char* c_str() const { return text_.c_str(); }

private:
    std::string text_;
};

// The text cut at every separator, without the message format's limit on the pieces (FieldList
// keeps that limit); an empty text is one empty piece.
std::vector<std::string> splitWhole(const std::string& text, char separator);

// One field cut at a separator. A text that the message format refuses (more than 30 pieces)
// gives no pieces, with a log line. An empty text is one empty piece.
class FieldList {
public:
    FieldList(const char* text, char separator, const MessagePlace& where);

    int size() const { return int(pieces_.getObjcetCount()); }
    // No pieces, or a single empty one.
    bool isEmpty() const { return size() == 0 || (size() == 1 && *text(0) == '\0'); }
    // Piece i, "" beyond the end.
    const char* text(int i) const { return pieces_.getObject(i); }
    int integer(int i) const { return NetMessage::stringToInteger(text(i)); }
    float number(int i) const { return NetMessage::stringToFloat(text(i)); }
    bool flag(int i) const { return NetMessage::stringToBool(text(i)); }

private:
    NetMessage pieces_;
};

// A value of a game's table of `count` entries (a hand type ...): false, with a log line, outside
// 0 to count - 1.
bool readTableIndex(const char* text, int count, const char* what, int& value, const MessagePlace& where);
// A "," list of card codes for a hand of `handSize` cards. Every code must lie in 0 to 54, else
// false with a log line and nothing is written. Items beyond the hand are ignored with a log line.
// On success `cards` receives the codes read and `read` their number (at most handSize).
bool readCards(const char* text, int handSize, int* cards, int& read, const MessagePlace& where);
// True when the message carries at least `count` fields; else false, with a log line naming the
// message: a message that lacks a field its handler reads is dropped.
bool hasFields(const NetMessage& m, unsigned count, const MessagePlace& where);
// At most `limit` entries of a list of `size` are read; the surplus is ignored with a log line.
int boundedCount(int size, int limit, const char* what, const MessagePlace& where);
// True when a record cut into `parts` has at least `count` parts; else false, with a log line
// naming the record: a record that lacks a part its reader reads is skipped.
bool hasParts(const FieldList& parts, int count, const MessagePlace& where);

// An amount of money: a gold, coins or a balance, a seat's chips, a win, a total, a stake total, a
// result amount. A missing amount is not 0: field `field` of the message, or part `part` of the
// record, that is missing or empty, or that does not read as a finite number in the precision of
// `amount`, is refused, with one log line naming the place and what is missing ("the gold (field
// 3) is missing; dropped"), and `amount` keeps its value. The caller drops the message that lacks
// a field, or skips the record that lacks a part (inside a list, only that entry).
bool readMoney(const NetMessage& m, int field, const char* what, float& amount, const MessagePlace& where);
bool readMoney(const NetMessage& m, int field, const char* what, double& amount, const MessagePlace& where);
bool readMoney(const FieldList& parts, int part, const char* what, float& amount, const MessagePlace& where);
bool readMoney(const FieldList& parts, int part, const char* what, double& amount, const MessagePlace& where);
// The same check of several amounts, for a handler that reads them itself (in single precision):
// false at the first that is refused.
struct MoneyAt {
    int index;         // the field of the message, the part of the record
    const char* what;  // "gold", "win" ...: named by the log line
};
bool hasMoney(const NetMessage& m, std::initializer_list<MoneyAt> fields, const MessagePlace& where);
bool hasMoney(const FieldList& parts, std::initializer_list<MoneyAt> at, const MessagePlace& where);
// True when each of the fields (numbers that are not money: seconds, rates, limits) reads as a
// finite number in single precision; a missing or empty one reads as 0. Else false, with a log
// line naming the field: the message is dropped.
bool hasFiniteNumbers(const NetMessage& m, const std::vector<int>& fields, const MessagePlace& where);
