/*
 * Turns the text of message fields into checked values. A handler first asks whether a message or
 * record is long enough, then reads its numbers through checks that return false and log the place
 * on a bad one. Nothing here drops a message itself: the false result tells the caller to do so.
 * The readers that fill an output write it after their checks have passed, so a refused value
 * leaves the caller's variable as it was.
 */
#include "games/session/SessionFields.h"

#include <cmath>

#include "engine/base/Log.h"
#include "resources/ResourceTables.h"

FieldList::FieldList(const char* text, char separator, const MessagePlace& where) {
    // A constructor can't return the refusal, so callers see it as a size of 0, which hasParts
    // turns into a skipped record.
    if (!pieces_.parseMessage(-1, text, separator)) {
        engine::log("%s: a list cut at '%c' was refused and reads as empty", where.c_str(), separator);
    }
}

bool readTableIndex(const char* text, int count, const char* what, int& value, const MessagePlace& where) {
    const int read = NetMessage::stringToInteger(text);
    // With count 10 the values 0 to 9 pass and 10 is refused; with count 0 nothing passes.
    if (read < 0 || read >= count) {
        engine::log("%s: %s %d outside 0..%d", where.c_str(), what, read, count - 1);
        return false;
    }
    value = read;
    return true;
}

bool readCards(const char* text, int handSize, int* cards, int& read, const MessagePlace& where) {
    FieldList items(text, ',', where);
    const int n = boundedCount(items.size(), handSize, "cards", where);
    // Checks the codes before the loop below copies them, so a bad third card can't leave two new
    // cards in the hand. Items past handSize are not checked.
    for (int i = 0; i < n; ++i) {
        const int code = items.integer(i);
        if (!isValidCardCode(code)) {
            engine::log("%s: card code %d outside 0..%d", where.c_str(), code, kCardCodeCount - 1);
            return false;
        }
    }
    for (int i = 0; i < n; ++i) cards[i] = items.integer(i);
    read = n;
    return true;
}

int boundedCount(int size, int limit, const char* what, const MessagePlace& where) {
    // For a hand of 5, a list of 7 logs and gives 5, while a list of 3 gives 3, so the result can
    // bound a loop over both list and array.
    if (size <= limit) return size;
    engine::log("%s: %d %s where at most %d are read; the rest is ignored", where.c_str(), size, what, limit);
    return limit;
}

bool hasParts(const FieldList& parts, int count, const MessagePlace& where) {
    if (parts.size() >= count) return true;
    engine::log("%s: %d parts where %d are read; skipped", where.c_str(), parts.size(), count);
    return false;
}

namespace {

// The unnamed second parameter just picks the overload, so readAmount parses in the precision of
// its target: 1e39 is finite as a double but beyond a float.
float numberIn(const char* text, float) { return NetMessage::stringToFloat(text); }
double numberIn(const char* text, double) { return NetMessage::stringToDouble(text); }

// `in` names where the text stands ("field", "part") and `verdict` what becomes of its message or
// record ("dropped", "skipped").
template <class Number>
bool readAmount(const char* text, const char* what, const char* in, int index, const char* verdict, Number& amount,
                const MessagePlace& where) {
    // Tested before parsing, because an empty text would read as 0 and pass as a real amount.
    if (*text == '\0') {
        engine::log("%s: the %s (%s %d) is missing; %s", where.c_str(), what, in, index, verdict);
        return false;
    }
    const Number read = numberIn(text, Number());
    if (!std::isfinite(read)) {
        engine::log("%s: the %s (%s %d) \"%s\" is not a finite number; %s", where.c_str(), what, in, index, text,
                    verdict);
        return false;
    }
    amount = read;
    return true;
}

}  // namespace

bool readMoney(const NetMessage& m, int field, const char* what, float& amount, const MessagePlace& where) {
    return readAmount(m.getObject(field), what, "field", field, "dropped", amount, where);
}

bool readMoney(const NetMessage& m, int field, const char* what, double& amount, const MessagePlace& where) {
    return readAmount(m.getObject(field), what, "field", field, "dropped", amount, where);
}

bool readMoney(const FieldList& parts, int part, const char* what, float& amount, const MessagePlace& where) {
    return readAmount(parts.text(part), what, "part", part, "skipped", amount, where);
}

bool readMoney(const FieldList& parts, int part, const char* what, double& amount, const MessagePlace& where) {
    return readAmount(parts.text(part), what, "part", part, "skipped", amount, where);
}

bool hasMoney(const NetMessage& m, std::initializer_list<MoneyAt> fields, const MessagePlace& where) {
    // A scratch value that is thrown away: only the check counts. The loop stops at the first
    // refusal, so one bad message gives one log line.
    float amount = 0;
    for (const MoneyAt& field : fields) {
        if (!readMoney(m, field.index, field.what, amount, where)) return false;
    }
    return true;
}

bool hasMoney(const FieldList& parts, std::initializer_list<MoneyAt> at, const MessagePlace& where) {
    float amount = 0;
    for (const MoneyAt& part : at) {
        if (!readMoney(parts, part.index, part.what, amount, where)) return false;
    }
    return true;
}

bool hasFields(const NetMessage& m, unsigned count, const MessagePlace& where) {
    if (m.getObjcetCount() >= count) return true;
    engine::log("%s: %u fields where %u are read; dropped", where.c_str(), m.getObjcetCount(), count);
    return false;
}

std::vector<std::string> splitWhole(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    for (;;) {
        const size_t at = text.find(separator, begin);
        if (at == std::string::npos) {
            // The last piece has no separator after it: "a;b;" gives "a", "b" and "", since begin
            // may equal the text's length.
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}

bool hasFiniteNumbers(const NetMessage& m, const std::vector<int>& fields, const MessagePlace& where) {
    for (int field : fields) {
        // An empty field passes here as 0, unlike in readAmount, which refuses it.
        if (std::isfinite(NetMessage::stringToFloat(m.getObject(field)))) continue;
        engine::log("%s: field %d \"%s\" is not a finite number; dropped", where.c_str(), field, m.getObject(field));
        return false;
    }
    return true;
}
