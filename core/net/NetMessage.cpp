#include "core/net/NetMessage.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether a text of `length` bytes fits a text buffer (else a log line).
bool fitsBuffer(size_t length) {
    if (length < NetMessage::kTextSize) return true;
    engine::log("message text refused: %zu bytes, limit %zu", length, NetMessage::kTextSize - 1);
    return false;
}

// Where a text cut at a separator ends each piece: at its separator, or at the text's end.
struct Pieces {
    unsigned count = 0;
    uint16_t ends[NetMessage::kMaxObjects];
};

bool tooManyPieces() {
    engine::log("message text refused: more than %u fields", NetMessage::kMaxObjects);
    return false;
}

// Finds the pieces of a text that fits a buffer in one pass over it; false (with a log line) when
// there are more than 30 of them. With SSE2, sixteen bytes are compared at once.
bool findPieces(const char* text, size_t length, char separator, Pieces& pieces) {
    unsigned count = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i separators = _mm_set1_epi8(separator);
    for (; i + 16 <= length; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        for (unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separators))); found != 0;
             found &= found - 1) {
            if (count == NetMessage::kMaxObjects - 1) return tooManyPieces();
            pieces.ends[count++] = uint16_t(i + unsigned(__builtin_ctz(found)));
        }
    }
#endif
    for (; i < length; ++i) {
        if (text[i] != separator) continue;
        if (count == NetMessage::kMaxObjects - 1) return tooManyPieces();
        pieces.ends[count++] = uint16_t(i);
    }
    pieces.ends[count++] = uint16_t(length);
    pieces.count = count;
    return true;
}

// The received form in one pass: where the first id separator is (`at`, the length when there is
// none), the pieces of the text after it, and whether a second id separator follows (the caller
// refuses the text then). False (with a log line) when there are more than 30 pieces.
bool scanReceived(const char* text, size_t length, char idSeparator, char fieldSeparator, size_t& at,
                  Pieces& pieces, bool& secondId) {
    unsigned count = 0;
    bool seen = false;
    at = length;
    secondId = false;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i ids = _mm_set1_epi8(idSeparator);
    const __m128i separators = _mm_set1_epi8(fieldSeparator);
    for (; i + 16 <= length; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const unsigned idBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, ids)));
        unsigned found = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, separators)));
        if (idBits != 0) {
            if (seen || (idBits & (idBits - 1)) != 0) {
                secondId = true;
                return true;
            }
            const unsigned first = unsigned(__builtin_ctz(idBits));
            seen = true;
            at = i + first;
            found &= ~((2u << first) - 1);  // only the separators after it
        }
        if (!seen) continue;
        for (; found != 0; found &= found - 1) {
            if (count == NetMessage::kMaxObjects - 1) return tooManyPieces();
            pieces.ends[count++] = uint16_t(i + unsigned(__builtin_ctz(found)) - at - 1);
        }
    }
#endif
    for (; i < length; ++i) {
        if (text[i] == idSeparator) {
            if (seen) {
                secondId = true;
                return true;
            }
            seen = true;
            at = i;
        } else if (seen && text[i] == fieldSeparator) {
            if (count == NetMessage::kMaxObjects - 1) return tooManyPieces();
            pieces.ends[count++] = uint16_t(i - at - 1);
        }
    }
    pieces.ends[count++] = uint16_t(seen ? length - at - 1 : 0);
    pieces.count = count;
    return true;
}

// Copies each piece into the next slot, ended by a zero byte.
void cut(NetMessage::Slots& slots, const char* text, const uint16_t* ends, unsigned count) {
    size_t begin = 0;
    for (unsigned i = 0; i < count; ++i) {
        size_t length = ends[i] - begin;
        std::memcpy(slots[i], text + begin, length);
        slots[i][length] = '\0';
        begin = ends[i] + 1u;
    }
}

}  // namespace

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
    // 30 fields below 1024 bytes each always fit; the text may be one of this message's fields.
    std::memmove(fields_ + fieldsEnd_, text, length);
    fields_[fieldsEnd_ + length] = '\0';
    starts_[count_++] = uint16_t(fieldsEnd_);
    fieldsEnd_ += uint32_t(length + 1);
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
    // The fields lie one after another, each ended by a zero byte: the zero bytes between them
    // become the separators.
    const size_t fieldBytes = fieldsEnd_ > 0 ? fieldsEnd_ - 1 : 0;
    std::memcpy(p, fields_, fieldBytes);
    for (unsigned i = 1; i < count_; ++i) p[starts_[i] - 1] = '&';
    p += fieldBytes;
    std::memcpy(p, "$$", 3);
}

int NetMessage::createPackage() {
    if (id_ == kUnsetID) return 0;
    char idText[12];
    size_t idLength = formatSigned(int32_t(id_), idText);
    size_t length = 4 + idLength + 1 + 2 + (fieldsEnd_ > 0 ? fieldsEnd_ - 1 : 0);
    if (length >= kTextSize) {
        engine::log("message %d not built: wire text of %zu bytes, limit %zu", int32_t(id_), length,
                    kTextSize - 1);
        return 0;
    }

    const std::string mode = GameConfig::getInstance()->getisEncrypt();
    bool escape = mode == "9";
    if (!escape && mode != "1") {
        parsedPending_ = false;  // the wire text replaces the parsed text
        writePlain(data_, idText, idLength);
        return 1;
    }

    // A plain text below 1024 bytes always fits the cipher buffer.
    char plain[kTextSize];
    writePlain(plain, idText, idLength);
    char cipher[kXxteaEncryptedLimit + 1];
    int cipherLength = xxtea_encrypt_to(plain, length, buildsettings::kMessageKey, cipher, sizeof cipher);
    size_t wireLength = size_t(cipherLength);
    if (escape) {
        for (int i = 0; i < cipherLength; ++i) wireLength += cipher[i] == '+' || cipher[i] == '/' ? 2 : 0;
    }
    if (cipherLength < 0 || wireLength >= kTextSize) {
        engine::log("message %d not built: enciphered wire text of %zu bytes, limit %zu",
                    int32_t(id_), wireLength, kTextSize - 1);
        return 0;
    }
    parsedPending_ = false;  // the wire text replaces the parsed text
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

const char* NetMessage::getMessageData() const {
    showParsedText();
    return data_;
}

int NetMessage::getLength() const { return int(strnlen(getMessageData(), kTextSize)) + 1; }

void NetMessage::showParsedText() const {
    if (!parsedPending_) return;
    parsedPending_ = false;
    const size_t length = starts_[parsedCount_ - 1] + std::strlen(fields_ + starts_[parsedCount_ - 1]);
    std::memcpy(data_, fields_, length);
    data_[length] = '\0';
    for (unsigned i = 1; i < parsedCount_; ++i) data_[starts_[i] - 1] = parsedSeparator_;
}

void NetMessage::keepAndCut(const char* text, const uint16_t* ends, unsigned count, char separator) {
    // The text may lie in this message's own fields (memmove), or in its text buffer, which shows
    // the text when a caller holds a pointer into it.
    size_t length = ends[count - 1];
    std::memmove(fields_, text, length);
    size_t begin = 0;
    for (unsigned i = 0; i < count; ++i) {
        starts_[i] = uint16_t(begin);
        fields_[ends[i]] = '\0';
        begin = ends[i] + 1u;
    }
    count_ = count;
    fieldsEnd_ = uint32_t(length + 1);
    parsedCount_ = uint16_t(count);
    parsedSeparator_ = separator;
    parsedPending_ = true;
}

bool NetMessage::parseText(const char* text, size_t length, char idSeparator, char fieldSeparator) {
    if (!fitsBuffer(length)) return false;
    Pieces pieces;
    size_t idLength = length;
    bool secondId = false;
    if (idSeparator != fieldSeparator) {
        if (!scanReceived(text, length, idSeparator, fieldSeparator, idLength, pieces, secondId)) return false;
    } else {
        // Every further separator is a second id separator.
        const char* at = static_cast<const char*>(std::memchr(text, idSeparator, length));
        idLength = at ? size_t(at - text) : length;
        const size_t restLength = at ? length - idLength - 1 : 0;
        secondId = at && std::memchr(at + 1, idSeparator, restLength);
        pieces.count = 1;
        pieces.ends[0] = uint16_t(restLength);
    }
    if (secondId) {
        engine::log("message text refused: a second '%c'", idSeparator);
        return false;
    }
    id_ = uint32_t(parseDecimal(text, idLength));
    keepAndCut(idLength < length ? text + idLength + 1 : text + length, pieces.ends, pieces.count, fieldSeparator);
    return true;
}

bool NetMessage::splitText(uint32_t id, const char* text, char separator) {
    text = orEmpty(text);
    size_t length = strnlen(text, kTextSize);
    Pieces pieces;
    if (!fitsBuffer(length) || !findPieces(text, length, separator, pieces)) return false;
    id_ = id;
    keepAndCut(text, pieces.ends, pieces.count, separator);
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

bool NetMessage::receivedTextsEnciphered() { return GameConfig::getInstance()->getisEncrypt() == "1"; }

bool NetMessage::parseReceived(const char* text, size_t length) {
    return parseReceived(text, length, receivedTextsEnciphered());
}

bool NetMessage::parseReceived(const char* text, size_t length, bool enciphered) {
    if (!text) {
        text = "";
        length = 0;
    }
    if (length >= kTextSize) {
        engine::log("received message dropped: %zu bytes, limit %zu", length, kTextSize - 1);
        return false;
    }
    char plain[kTextSize];
    if (enciphered) {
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
    Pieces pieces;
    if (!fitsBuffer(length) || !findPieces(text, length, separator, pieces)) return -1;
    // Cut from a copy, so that a text lying in the slots themselves is read before it is written.
    char copy[kTextSize];
    std::memcpy(copy, text, length);
    cut(slots, copy, pieces.ends, pieces.count);
    return int(pieces.count);
}

const char* NetMessage::getObject(int i) const {
    if (i < 0 || unsigned(i) >= count_) return "";
    return fields_ + starts_[i];
}
