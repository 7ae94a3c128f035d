// The message format on hostile text: the received path in the three encryption modes ("0" plain,
// "1" enciphered, "9" enciphered with escapes), the id/field parse, the nested-list splits the
// games make (into a message and into slots, also from the message's own buffers), the number
// readers, and the outgoing build of what was read.
//
// Input: byte 0 picks the mode (bits 0-1) and the list separator (bits 2-4); the rest, up to its
// first zero byte (the connection never hands over a zero byte), is the received text.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/net/NetMessage.h"
#include "core/util/Xxtea.h"
#include "fuzz/FuzzSupport.h"

namespace {

const char* const kModes[] = {"0", "1", "9", "0"};
const char kSeparators[] = {';', ',', '#', '&', '@', '|', ':', '%'};

// Every parse leaves a message within the documented limits.
void checkLimits(const NetMessage& m) {
    if (m.getObjcetCount() > NetMessage::kMaxObjects) gcfuzz::fault("more than 30 fields");
    for (unsigned i = 0; i < m.getObjcetCount(); ++i) {
        if (strnlen(m.getObject(int(i)), NetMessage::kTextSize) >= NetMessage::kTextSize) gcfuzz::fault("field unterminated");
    }
    if (*m.getObject(int(m.getObjcetCount())) != '\0' || *m.getObject(-1) != '\0') gcfuzz::fault("field past the end not empty");
}

// The fields joined by the separator give back the text they were cut from.
void checkJoin(const NetMessage& m, const std::string& text, char separator) {
    std::string joined;
    for (unsigned i = 0; i < m.getObjcetCount(); ++i) {
        if (i > 0) joined += separator;
        joined += m.getObject(int(i));
    }
    if (joined != text) gcfuzz::fault("fields do not join to the text");
}

void readNumbers(const NetMessage& m) {
    for (unsigned i = 0; i < m.getObjcetCount(); ++i) {
        const char* field = m.getObject(int(i));
        (void)NetMessage::stringToInteger(field);
        (void)NetMessage::stringToFloat(field);
        (void)NetMessage::stringToDouble(field);
        (void)NetMessage::stringToByte(field);
        (void)NetMessage::stringToBool(field);
    }
}

// What was read, built again as an outgoing message; in the enciphered modes the wire text must
// decipher (after the escapes are undone) to the plain wire text.
void rebuild(const NetMessage& received, const std::string& mode) {
    static NetMessage out;
    out = NetMessage();
    out.setMessageID(received.getMessageID());
    for (unsigned i = 0; i < received.getObjcetCount(); ++i) out.addObject(received.getObject(int(i)));
    GameConfig::getInstance()->setisEncrypt("0");
    const bool builtPlain = out.createPackage() == 1;
    const std::string plain = builtPlain ? out.getMessageData() : "";
    GameConfig::getInstance()->setisEncrypt(mode);
    if (mode == "0" || !builtPlain) return;
    if (out.createPackage() != 1) return;  // the enciphered text may exceed the limit
    std::string wire = out.getMessageData();
    if (mode == "9") {
        std::string unescaped;
        for (size_t i = 0; i < wire.size(); ++i) {
            if (wire.compare(i, 3, "%2b") == 0) {
                unescaped += '+';
                i += 2;
            } else if (wire.compare(i, 3, "%2f") == 0) {
                unescaped += '/';
                i += 2;
            } else {
                unescaped += wire[i];
            }
        }
        wire = unescaped;
    }
    char back[NetMessage::kTextSize + 8];
    const int n = xxtea_decrypt_to(wire.data(), wire.size(), buildsettings::kMessageKey, back, sizeof back);
    if (n < 0 || std::string(back, size_t(n)) != plain) gcfuzz::fault("enciphered wire text does not decipher to the plain one");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string mode = kModes[data[0] & 3];
    const char separator = kSeparators[(data[0] >> 2) & 7];
    const char* begin = reinterpret_cast<const char*>(data + 1);
    const std::string text(begin, strnlen(begin, size - 1));
    GameConfig::getInstance()->setisEncrypt(mode);

    static NetMessage m;
    m = NetMessage();
    if (m.parseReceived(text.data(), text.size())) {
        checkLimits(m);
        if (mode != "1") {  // only "1" deciphers what it receives
            const size_t at = text.find('@');
            checkJoin(m, at == std::string::npos ? "" : text.substr(at + 1), '&');
            if (std::string(m.getMessageData()) != (at == std::string::npos ? "" : text.substr(at + 1)))
                gcfuzz::fault("message text is not the text after the id");
        }
        readNumbers(m);
        rebuild(m, mode);
        // A game splits a field of the message into a nested list, from the message's own buffer.
        for (unsigned i = 0; i < m.getObjcetCount() && i < 4; ++i) {
            static NetMessage nested;
            nested = NetMessage();
            const std::string field = m.getObject(int(i));
            if (nested.parseMessage(-1, field.c_str(), separator)) {
                checkLimits(nested);
                checkJoin(nested, field, separator);
            }
        }
        const std::string whole = m.getMessageData();
        if (m.parseMessage(-1, m.getMessageData(), separator)) {
            checkLimits(m);
            checkJoin(m, whole, separator);
        }
    }

    // The other forms on the raw text.
    static NetMessage other;
    other = NetMessage();
    if (other.parseMessage(text.c_str(), '@', separator)) checkLimits(other);
    other = NetMessage();
    if (other.parseMessage("7", text.c_str(), separator)) {
        checkLimits(other);
        checkJoin(other, text, separator);
        if (other.getMessageID() != 7) gcfuzz::fault("id text not kept");
    }

    static NetMessage::Slots slots;
    const int pieces = NetMessage::split(slots, text.c_str(), separator);
    if (pieces >= 0) {
        std::string joined;
        for (int i = 0; i < pieces; ++i) {
            if (strnlen(slots[i], NetMessage::kTextSize) >= NetMessage::kTextSize) gcfuzz::fault("slot unterminated");
            if (i > 0) joined += separator;
            joined += slots[i];
        }
        if (joined != text) gcfuzz::fault("slots do not join to the text");
        // Splitting a slot's own text again into the slots reads it before writing over it.
        const char inner = separator == ';' ? ',' : ';';
        const std::string first = slots[0];
        const int again = NetMessage::split(slots, slots[0], inner);
        const long cuts = std::count(first.begin(), first.end(), inner);
        if ((again < 0) != (cuts >= long(NetMessage::kMaxObjects))) gcfuzz::fault("a slot's own text split wrongly");
        if (again >= 0 && std::string(slots[0]) != first.substr(0, first.find(inner))) gcfuzz::fault("a slot's own text split wrongly");
    }
    GameConfig::getInstance()->setisEncrypt("0");
    return 0;
}
