#include "core/net/NetMessage.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/util/Xxtea.h"
#include "engine/base/Log.h"

namespace {

const char kDecryptFailed[] = "false_false";

const char* orEmpty(const char* text) { return text ? text : ""; }

// atoi over at most `length` bytes (it also stops at a zero byte): optional C-locale white space,
// an optional sign and decimal digits; a value beyond int gives the nearest end of the range.
int parseDecimal(const char* text, size_t length) {
    size_t i = 0;
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= 2147483648LL) value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value > 2147483647LL) return 2147483647;
    if (value < -2147483648LL) return int(-2147483647LL - 1);
    return int(value);
}

// Signed decimal text of a 32-bit value; `out` holds at least 12 bytes. Returns the length.
size_t formatSigned(int32_t value, char* out) {
    char digits[11];
    size_t n = 0;
    uint32_t magnitude = value < 0 ? 0u - uint32_t(value) : uint32_t(value);
    do {
        digits[n++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    size_t length = 0;
    if (value < 0) out[length++] = '-';
    while (n > 0) out[length++] = digits[--n];
    return length;
}

}  // namespace

NetMessage::NetMessage() : type_(MessageTypeText), id_(kUnsetID), count_(0) {
    data_[0] = '\0';
    for (auto& slot : objects_) slot[0] = '\0';
}

MessageType NetMessage::getmMessageType() const { return type_; }

void NetMessage::setmMessageType(MessageType type) { type_ = type; }

int NetMessage::stringToInteger(const char* text) { return parseDecimal(orEmpty(text), SIZE_MAX); }

float NetMessage::stringToFloat(const char* text) {
    double value = stringToDouble(text);
    // Narrowing a double beyond the range of float is undefined; give the infinity it rounds to.
    if (std::isfinite(value) && std::fabs(value) > double(FLT_MAX)) {
        return std::copysign(HUGE_VALF, float(value < 0 ? -1 : 1));
    }
    return float(value);
}

double NetMessage::stringToDouble(const char* text) { return std::strtod(orEmpty(text), nullptr); }

bool NetMessage::stringToBool(const char* text) { return stringToInteger(text) != 0; }

uint8_t NetMessage::stringToByte(const char* text) { return uint8_t(stringToInteger(text)); }

void NetMessage::setMessageID(uint32_t id) { id_ = id; }

bool NetMessage::addObject(const char* text) {
    if (!text || count_ >= kMaxObjects) return false;
    size_t length = strnlen(text, kTextSize);
    if (length >= kTextSize) return false;
    std::memcpy(objects_[count_], text, length + 1);
    ++count_;
    return true;
}

bool NetMessage::addObject(const std::string& text) { return addObject(text.c_str()); }

void NetMessage::writePlain(char* out, const char* idText, size_t idLength) const {
    char* p = out;
    std::memcpy(p, "!^^!", 4);
    p += 4;
    std::memcpy(p, idText, idLength);
    p += idLength;
    *p++ = '@';
    for (unsigned i = 0; i < count_; ++i) {
        if (i > 0) *p++ = '&';
        size_t length = std::strlen(objects_[i]);
        std::memcpy(p, objects_[i], length);
        p += length;
    }
    std::memcpy(p, "$$", 3);
}

int NetMessage::createPackage() {
    if (id_ == kUnsetID) return 0;
    char idText[12];
    size_t idLength = formatSigned(int32_t(id_), idText);
    size_t length = 4 + idLength + 1 + 2 + (count_ > 0 ? count_ - 1 : 0);
    for (unsigned i = 0; i < count_; ++i) length += std::strlen(objects_[i]);

    const std::string mode = GameConfig::getInstance()->getisEncrypt();
    bool escape = mode == "9";
    if (!escape && mode != "1") {
        if (length >= kTextSize) {
            engine::log("message %d not built: wire text of %zu bytes, limit %zu", int32_t(id_),
                        length, kTextSize - 1);
            return 0;
        }
        writePlain(data_, idText, idLength);
        return 1;
    }

    char cipher[kXxteaEncryptedLimit + 1];
    int cipherLength = -1;
    if (length < kTextSize) {
        char plain[kTextSize];
        writePlain(plain, idText, idLength);
        cipherLength = xxtea_encrypt_to(plain, length, buildsettings::kMessageKey, cipher, sizeof cipher);
    }
    size_t wireLength = cipherLength < 0 ? length : size_t(cipherLength);
    if (escape && cipherLength >= 0) {
        for (int i = 0; i < cipherLength; ++i) {
            if (cipher[i] == '+' || cipher[i] == '/') wireLength += 2;
        }
    }
    if (cipherLength < 0 || wireLength >= kTextSize) {
        engine::log("message %d not built: enciphered wire text of %zu bytes, limit %zu",
                    int32_t(id_), wireLength, kTextSize - 1);
        return 0;
    }
    if (!escape) {
        std::memcpy(data_, cipher, size_t(cipherLength) + 1);
        return 1;
    }
    char* p = data_;
    for (int i = 0; i < cipherLength; ++i) {
        if (cipher[i] == '+' || cipher[i] == '/') {
            *p++ = '%';
            *p++ = '2';
            *p++ = cipher[i] == '+' ? 'b' : 'f';
        } else {
            *p++ = cipher[i];
        }
    }
    *p = '\0';
    return 1;
}

int NetMessage::getLength() const { return int(strnlen(data_, kTextSize)) + 1; }

bool NetMessage::fitsBuffer(size_t length) {
    if (length < kTextSize) return true;
    engine::log("message text refused: %zu bytes, limit %zu", length, kTextSize - 1);
    return false;
}

bool NetMessage::fitsFields(const char* text, size_t length, char separator) {
    if (!fitsBuffer(length)) return false;
    size_t pieces = 1;
    for (size_t i = 0; i < length; ++i) pieces += text[i] == separator;
    if (pieces > kMaxObjects) {
        engine::log("message text refused: %zu fields, limit %u", pieces, kMaxObjects);
        return false;
    }
    return true;
}

unsigned NetMessage::cut(Slots& slots, const char* text, size_t length, char separator) {
    unsigned n = 0;
    const char* p = text;
    const char* end = text + length;
    for (;;) {
        const char* q = static_cast<const char*>(std::memchr(p, separator, size_t(end - p)));
        size_t piece = size_t((q ? q : end) - p);
        std::memcpy(slots[n], p, piece);
        slots[n][piece] = '\0';
        ++n;
        if (!q) return n;
        p = q + 1;
    }
}

void NetMessage::keepAndCut(const char* text, size_t length, char separator) {
    // The text may lie in this message's own buffers, so it is moved into the text buffer first
    // and cut from there.
    std::memmove(data_, text, length);
    data_[length] = '\0';
    count_ = cut(objects_, data_, length, separator);
}

bool NetMessage::parseText(const char* text, size_t length, char idSeparator, char fieldSeparator) {
    const char* at = static_cast<const char*>(std::memchr(text, idSeparator, length));
    size_t idLength = at ? size_t(at - text) : length;
    const char* rest = at ? at + 1 : text + length;
    size_t restLength = at ? length - idLength - 1 : 0;
    if (!fitsBuffer(length)) return false;
    if (at && std::memchr(rest, idSeparator, restLength)) {
        engine::log("message text refused: a second '%c'", idSeparator);
        return false;
    }
    if (!fitsFields(rest, restLength, fieldSeparator)) return false;
    id_ = uint32_t(parseDecimal(text, idLength));
    keepAndCut(rest, restLength, fieldSeparator);
    return true;
}

bool NetMessage::splitText(uint32_t id, const char* text, char separator) {
    text = orEmpty(text);
    size_t length = strnlen(text, kTextSize);
    if (!fitsFields(text, length, separator)) return false;
    id_ = id;
    keepAndCut(text, length, separator);
    return true;
}

bool NetMessage::parseMessage(const char* text, char idSeparator, char fieldSeparator) {
    text = orEmpty(text);
    return parseText(text, strnlen(text, kTextSize), idSeparator, fieldSeparator);
}

bool NetMessage::parseMessage(const char* idText, const char* text, char separator) {
    return splitText(uint32_t(stringToInteger(idText)), text, separator);
}

bool NetMessage::parseMessage(int id, const char* text, char separator) {
    return splitText(uint32_t(id), text, separator);
}

bool NetMessage::parseReceived(const char* text, size_t length) {
    if (!text) {
        text = "";
        length = 0;
    }
    if (length >= kTextSize) {
        engine::log("received message dropped: %zu bytes, limit %zu", length, kTextSize - 1);
        return false;
    }
    char plain[kTextSize];
    if (GameConfig::getInstance()->getisEncrypt() == "1") {
        int n = xxtea_decrypt_to(text, length, buildsettings::kMessageKey, plain, sizeof plain);
        if (n < 0) {
            std::memcpy(plain, kDecryptFailed, sizeof kDecryptFailed);
            n = int(sizeof kDecryptFailed - 1);
        }
        text = plain;
        length = size_t(n);
    }
    if (!parseText(text, length, '@', '&')) return false;
    type_ = MessageTypeText;
    return true;
}

int NetMessage::split(Slots& slots, const char* text, char separator) {
    text = orEmpty(text);
    size_t length = strnlen(text, kTextSize);
    if (!fitsFields(text, length, separator)) return -1;
    // Cut from a copy, so that a text lying in the slots themselves is read before it is written.
    char copy[kTextSize];
    std::memcpy(copy, text, length);
    return int(cut(slots, copy, length, separator));
}

const char* NetMessage::getObject(int i) const {
    if (i < 0 || unsigned(i) >= count_) return "";
    return objects_[i];
}
