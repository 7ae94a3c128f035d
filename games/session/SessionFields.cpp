#include "games/session/SessionFields.h"

#include "engine/base/Log.h"
#include "resources/ResourceTables.h"

FieldList::FieldList(const char* text, char separator, const MessagePlace& where) {
    if (!pieces_.parseMessage(-1, text, separator)) {
        engine::log("%s: a list cut at '%c' was refused and reads as empty", where.c_str(), separator);
    }
}

bool readTableIndex(const char* text, int count, const char* what, int& value, const MessagePlace& where) {
    const int read = NetMessage::stringToInteger(text);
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
    if (size <= limit) return size;
    engine::log("%s: %d %s where at most %d are read; the rest is ignored", where.c_str(), size, what, limit);
    return limit;
}

bool hasParts(const FieldList& parts, int count, const MessagePlace& where) {
    if (parts.size() >= count) return true;
    engine::log("%s: %d parts where %d are read; skipped", where.c_str(), parts.size(), count);
    return false;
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
            pieces.push_back(text.substr(begin));
            return pieces;
        }
        pieces.push_back(text.substr(begin, at - begin));
        begin = at + 1;
    }
}
