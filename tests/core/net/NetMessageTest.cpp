#include "core/net/NetMessage.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "core/BuildSettings.h"
#include "core/config/GameConfig.h"
#include "core/util/Xxtea.h"
#include "engine/base/Log.h"
#include "tests/core/AllocationCounter.h"
#include "tests/support/ClientSettingsReset.h"

namespace {

// Messages are about 31 KB each; tests keep them on the heap. The message class is a plain value
// without a virtual destructor, so the heap copy is held through a final type of its own.
struct HeapMessage final : NetMessage {};
std::unique_ptr<HeapMessage> newMessage() { return std::make_unique<HeapMessage>(); }
struct SlotsBox {
    NetMessage::Slots slots;
};

std::vector<std::string> fieldsOf(const NetMessage& m) {
    std::vector<std::string> fields;
    for (unsigned i = 0; i < m.getObjcetCount(); ++i) fields.push_back(m.getObject(int(i)));
    return fields;
}

std::string built(uint32_t id, const std::vector<std::string>& fields) {
    auto m = newMessage();
    m->setMessageID(id);
    for (const auto& f : fields) EXPECT_TRUE(m->addObject(f));
    EXPECT_EQ(m->createPackage(), 1);
    EXPECT_EQ(size_t(m->getLength()), std::strlen(m->getMessageData()) + 1);
    return m->getMessageData();
}

// A list of `n` short fields joined by `separator`.
std::string joined(unsigned n, char separator) {
    std::string text;
    for (unsigned i = 0; i < n; ++i) text += (i ? std::string(1, separator) : "") + std::to_string(i);
    return text;
}

// Every test starts and ends with a fresh settings instance (mode "0").
class NetMessageTest : public ::testing::Test {
protected:
    void TearDown() override { gctest::dropClientSettings(); }
    static void setMode(const char* mode) { GameConfig::getInstance()->setisEncrypt(mode); }
};

}  // namespace

TEST_F(NetMessageTest, ANewMessageHasNoIdAndReadsEmpty) {
    auto m = newMessage();
    EXPECT_EQ(m->getmMessageType(), MessageTypeText);
    EXPECT_EQ(m->getMessageID(), NetMessage::kUnsetID);
    EXPECT_EQ(m->getObjcetCount(), 0u);
    EXPECT_STREQ(m->getMessageData(), "");
    EXPECT_EQ(m->getLength(), 1);
    for (int i : {-1, 0, 29, 30, 1000}) EXPECT_STREQ(m->getObject(i), "");
    EXPECT_EQ(m->createPackage(), 0);
    EXPECT_STREQ(m->getMessageData(), "");
}

TEST_F(NetMessageTest, BuildsThePlainWireText) {
    EXPECT_EQ(built(5, {"1", "", "x"}), "!^^!5@1&&x$$");
    EXPECT_EQ(built(250, {}), "!^^!250@$$");
    EXPECT_EQ(built(7, {""}), "!^^!7@$$");
    EXPECT_EQ(built(uint32_t(-2), {"a"}), "!^^!-2@a$$");
    EXPECT_EQ(built(1, {"12", "player", "k3y"}), "!^^!1@12&player&k3y$$");
    auto m = newMessage();
    m->setMessageID(5);
    m->addObject("1");
    m->addObject("");
    m->addObject("x");
    m->createPackage();
    EXPECT_EQ(m->getLength(), 13);
}

TEST_F(NetMessageTest, CreatePackageWithoutIdKeepsTheEarlierText) {
    auto m = newMessage();
    m->setMessageID(3);
    m->createPackage();
    m->setMessageID(NetMessage::kUnsetID);
    m->addObject("more");
    EXPECT_EQ(m->createPackage(), 0);
    EXPECT_STREQ(m->getMessageData(), "!^^!3@$$");
}

TEST_F(NetMessageTest, AddObjectKeepsToTheFieldLimits) {
    auto m = newMessage();
    EXPECT_TRUE(m->addObject(std::string(1023, 'a')));
    EXPECT_FALSE(m->addObject(std::string(1024, 'b')));
    EXPECT_FALSE(m->addObject(static_cast<const char*>(nullptr)));
    for (int i = 1; i < 30; ++i) EXPECT_TRUE(m->addObject("f"));
    EXPECT_FALSE(m->addObject("31st"));
    EXPECT_EQ(m->getObjcetCount(), 30u);
    EXPECT_EQ(std::strlen(m->getObject(0)), 1023u);
    EXPECT_STREQ(m->getObject(29), "f");
}

// The wire text must stay below 1024 bytes: 1023 is built, 1024 is refused with a log line and
// the earlier text is kept.
TEST_F(NetMessageTest, WireTextOverTheLimitIsNotBuilt) {
    auto m = newMessage();
    m->setMessageID(9);
    m->createPackage();
    m->addObject(std::string(1023 - 10, 'a'));  // "!^^!9@" + field + "$$" = 1021 bytes
    m->addObject("b");                          // + "&b" = 1023 bytes
    ASSERT_EQ(m->createPackage(), 1);
    EXPECT_EQ(m->getLength(), 1024);
    m->addObject("");  // + "&" = 1024 bytes
    engine::LogCapture log;
    EXPECT_EQ(m->createPackage(), 0);
    EXPECT_TRUE(log.contains("message 9 not built"));
    EXPECT_EQ(m->getLength(), 1024);
}

TEST_F(NetMessageTest, ParsesReceivedTexts) {
    struct Case {
        const char* text;
        uint32_t id;
        std::vector<std::string> fields;
        const char* data;
    } cases[] = {
        {"22@a&b", 22, {"a", "b"}, "a&b"},
        {"22@", 22, {""}, ""},
        {"x@1", 0, {"1"}, "1"},
        {"false_false", 0, {""}, ""},
        {"250", 250, {""}, ""},
        {"-3@q", uint32_t(-3), {"q"}, "q"},
        {" 12x@&&", 12, {"", "", ""}, "&&"},
        {"5@\xe4\xbd\xa0&\xe5\xa5\xbd", 5, {"\xe4\xbd\xa0", "\xe5\xa5\xbd"}, "\xe4\xbd\xa0&\xe5\xa5\xbd"},
        // Separators before the id separator belong to the id; texts past 16 bytes, with the id
        // separator and the fields' ends on both sides of every 16-byte step.
        {"1&2@a&b", 1, {"a", "b"}, "a&b"},
        {"000000000000045@x&&yy", 45, {"x", "", "yy"}, "x&&yy"},
        {"1234567890123456@q", 2147483647, {"q"}, "q"},
        {"9&&&&&&&&&&&&&&&&&&@0123456789abcde&0123456789abcdef&&z", 9,
         {"0123456789abcde", "0123456789abcdef", "", "z"}, "0123456789abcde&0123456789abcdef&&z"},
        {"77&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&", 77, {""}, ""},
    };
    for (const auto& c : cases) {
        auto m = newMessage();
        ASSERT_TRUE(m->parseReceived(c.text, std::strlen(c.text))) << c.text;
        EXPECT_EQ(m->getMessageID(), c.id) << c.text;
        EXPECT_EQ(fieldsOf(*m), c.fields) << c.text;
        EXPECT_STREQ(m->getMessageData(), c.data);
        EXPECT_EQ(m->getmMessageType(), MessageTypeText);
    }
    // The connection hands over a length within its read buffer: bytes after it are not read.
    auto m = newMessage();
    ASSERT_TRUE(m->parseReceived("22@a&bXYZ", 6));
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"a", "b"}));
    // The general form with the separators of the connection.
    ASSERT_TRUE(m->parseMessage("31@o&k", '@', '&'));
    EXPECT_EQ(m->getMessageID(), 31u);
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"o", "k"}));
}

TEST_F(NetMessageTest, SplitsFieldsAtASeparator) {
    const std::tuple<const char*, char, std::vector<std::string>> cases[] = {
        {"a;;b", ';', {"a", "", "b"}},
        {"", ';', {""}},
        {"a;", ';', {"a", ""}},
        {";", ';', {"", ""}},
        {"1#2#3", '#', {"1", "2", "3"}},
        {"1,2;3,4", ';', {"1,2", "3,4"}},
        {"no separator", ',', {"no separator"}},
    };
    for (const auto& [text, separator, fields] : cases) {
        auto m = newMessage();
        ASSERT_TRUE(m->parseMessage(-1, text, separator)) << text;
        EXPECT_EQ(m->getMessageID(), NetMessage::kUnsetID);
        EXPECT_EQ(fieldsOf(*m), fields) << text;
        EXPECT_STREQ(m->getMessageData(), text);

        auto box = std::make_unique<SlotsBox>();
        ASSERT_EQ(NetMessage::split(box->slots, text, separator), int(fields.size()));
        for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(box->slots[i], fields[i]);
    }
    auto m = newMessage();
    ASSERT_TRUE(m->parseMessage("77", "p#q", '#'));
    EXPECT_EQ(m->getMessageID(), 77u);
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"p", "q"}));
}

// A later parse replaces every earlier field: slots above the new count read as empty.
TEST_F(NetMessageTest, ReparsingReplacesEarlierFields) {
    auto m = newMessage();
    m->parseMessage(-1, "a,b,c,d,e", ',');
    m->parseMessage(-1, "x,y", ',');
    EXPECT_EQ(m->getObjcetCount(), 2u);
    EXPECT_STREQ(m->getObject(1), "y");
    EXPECT_STREQ(m->getObject(3), "");
}

// Splitting a text that lies in the message itself (one of its fields, or its text) reads the
// text before writing over it.
TEST_F(NetMessageTest, SplittingItsOwnFieldIsSafe) {
    auto m = newMessage();
    ASSERT_TRUE(m->parseReceived("8@1,2,3&head;tail", 17));
    ASSERT_TRUE(m->parseMessage(-1, m->getObject(0), ','));
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"1", "2", "3"}));
    ASSERT_TRUE(m->parseMessage(-1, m->getMessageData() + 2, ','));  // "2,3", moved over itself
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"2", "3"}));

    auto box = std::make_unique<SlotsBox>();
    std::strcpy(box->slots[1], "r;stuvw;x");  // the second piece is written over its own source
    ASSERT_EQ(NetMessage::split(box->slots, box->slots[1], ';'), 3);
    EXPECT_STREQ(box->slots[0], "r");
    EXPECT_STREQ(box->slots[1], "stuvw");
    EXPECT_STREQ(box->slots[2], "x");
}

// The rule for texts beyond the limits: the whole text is refused with a log line and the message
// is left as it was; a received one is not delivered. Texts at the limits are taken whole.
TEST_F(NetMessageTest, TextsBeyondTheLimitsAreRefusedWhole) {
    const std::string atLimit = "7@" + std::string(1021, 'z');
    const std::string thirtyFields = "7@" + joined(30, '&');
    const std::pair<std::string, const char*> refused[] = {
        {atLimit + "z", "1024 bytes"},
        {"7@a@b", "a second '@'"},
        {"7@0123456789abcdef0123456789@b", "a second '@' sixteen bytes on"},
        {"7@012345678901@@", "a second '@' in the same sixteen bytes"},
        {"7&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&&@" + joined(31, '&'), "31 fields after separators in the id"},
        {"7@" + joined(31, '&'), "31 fields"},
    };
    for (const auto& [text, why] : refused) {
        auto m = newMessage();
        m->parseReceived("1@kept", 6);
        engine::LogCapture log;
        EXPECT_FALSE(m->parseReceived(text.data(), text.size())) << why;
        EXPECT_FALSE(m->parseMessage(text.c_str(), '@', '&')) << why;
        EXPECT_TRUE(log.contains("refused") || log.contains("dropped")) << why;
        EXPECT_EQ(m->getMessageID(), 1u);
        EXPECT_EQ(fieldsOf(*m), std::vector<std::string>{"kept"});
    }
    auto m = newMessage();
    ASSERT_TRUE(m->parseReceived(atLimit.data(), atLimit.size()));
    EXPECT_EQ(std::strlen(m->getObject(0)), 1021u);
    ASSERT_TRUE(m->parseReceived(thirtyFields.data(), thirtyFields.size()));
    EXPECT_EQ(m->getObjcetCount(), 30u);
    EXPECT_STREQ(m->getObject(29), "29");

    // Field splits keep to the same limits.
    engine::LogCapture log;
    EXPECT_FALSE(m->parseMessage(-1, joined(31, ';').c_str(), ';'));
    EXPECT_EQ(m->getObjcetCount(), 30u);
    auto box = std::make_unique<SlotsBox>();
    box->slots[0][0] = 'k';
    EXPECT_EQ(NetMessage::split(box->slots, joined(31, ';').c_str(), ';'), -1);
    EXPECT_EQ(NetMessage::split(box->slots, std::string(1024, 'w').c_str(), ';'), -1);
    EXPECT_EQ(box->slots[0][0], 'k');
    EXPECT_EQ(NetMessage::split(box->slots, joined(30, ';').c_str(), ';'), 30);
}

TEST_F(NetMessageTest, ConvertsFieldTexts) {
    const std::pair<const char*, int> integers[] = {
        {"42", 42}, {"-7", -7}, {"  +8", 8}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"2147483647", INT_MAX}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : integers) EXPECT_EQ(NetMessage::stringToInteger(text), value) << text;
    EXPECT_EQ(NetMessage::stringToInteger(nullptr), 0);
    EXPECT_FALSE(NetMessage::stringToBool("0"));
    EXPECT_FALSE(NetMessage::stringToBool("x"));
    EXPECT_TRUE(NetMessage::stringToBool("2"));
    EXPECT_EQ(NetMessage::stringToByte("300"), 44);
    EXPECT_EQ(NetMessage::stringToByte("-1"), 255);
    EXPECT_FLOAT_EQ(NetMessage::stringToFloat("12.50"), 12.5f);
    EXPECT_DOUBLE_EQ(NetMessage::stringToDouble("-0.25x"), -0.25);
    EXPECT_EQ(NetMessage::stringToFloat("junk"), 0.0f);
    EXPECT_TRUE(std::isinf(NetMessage::stringToFloat("1e300")));
    EXPECT_LT(NetMessage::stringToFloat("-1e300"), 0.0f);
}

// Mode "1": the wire text is the XXTEA+Base64 form of the plain text under the message key.
// Mode "9": the same with "+" and "/" escaped. Any other mode sends plain text.
TEST_F(NetMessageTest, OutgoingTextFollowsTheEncryptionMode) {
    const std::string plain = built(5, {"1", "", "x"});
    for (const char* mode : {"0", "2", "", "11"}) {
        setMode(mode);
        EXPECT_EQ(built(5, {"1", "", "x"}), plain) << '"' << mode << '"';
    }
    setMode("1");
    const std::string cipher = built(5, {"1", "", "x"});
    EXPECT_EQ(cipher, xxtea_encrypt(plain, buildsettings::kMessageKey));
    EXPECT_EQ(xxtea_decrypt(cipher, buildsettings::kMessageKey), plain);

    // Find a message whose Base64 text holds both characters that mode "9" escapes.
    for (uint32_t id = 1; id < 1000; ++id) {
        setMode("1");
        std::string base64 = built(id, {"coins", "9.50"});
        size_t escaped = 0;
        for (char c : base64) escaped += c == '+' || c == '/';
        if (base64.find('+') == std::string::npos || base64.find('/') == std::string::npos) continue;
        setMode("9");
        std::string wire = built(id, {"coins", "9.50"});
        EXPECT_EQ(wire.find_first_of("+/"), std::string::npos);
        EXPECT_EQ(wire.size(), base64.size() + 2 * escaped);
        std::string back;
        for (size_t i = 0; i < wire.size(); ++i) {
            if (wire.compare(i, 3, "%2b") == 0) back += '+', i += 2;
            else if (wire.compare(i, 3, "%2f") == 0) back += '/', i += 2;
            else back += wire[i];
        }
        EXPECT_EQ(back, base64);
        return;
    }
    FAIL() << "no id gave both '+' and '/'";
}

TEST_F(NetMessageTest, EncipheredWireTextOverTheLimitIsNotBuilt) {
    setMode("1");
    auto m = newMessage();
    m->setMessageID(4);
    m->addObject(std::string(760, 'a'));  // 769 plain bytes: 776 cipher bytes, 1036 in Base64
    engine::LogCapture log;
    EXPECT_EQ(m->createPackage(), 0);
    EXPECT_TRUE(log.contains("message 4 not built"));
    EXPECT_STREQ(m->getMessageData(), "");
}

// Only mode "1" deciphers received texts; a text that fails to decipher arrives as
// "false_false", that is id 0 with one empty field.
TEST_F(NetMessageTest, IncomingTextFollowsTheEncryptionMode) {
    setMode("1");
    const std::string cipher = xxtea_encrypt("22@a&b", buildsettings::kMessageKey);
    auto m = newMessage();
    ASSERT_TRUE(m->parseReceived(cipher.data(), cipher.size()));
    EXPECT_EQ(m->getMessageID(), 22u);
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"a", "b"}));

    for (const std::string& bad : {std::string("22@a&b"), cipher.substr(0, cipher.size() - 8),
                                   xxtea_encrypt("22@a&b", "otherkey0000")}) {
        auto failed = newMessage();
        ASSERT_TRUE(failed->parseReceived(bad.data(), bad.size()));
        EXPECT_EQ(failed->getMessageID(), 0u) << bad;
        EXPECT_EQ(fieldsOf(*failed), std::vector<std::string>{""});
    }

    setMode("9");
    ASSERT_TRUE(m->parseReceived("22@a&b", 6));
    EXPECT_EQ(fieldsOf(*m), (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(m->parseReceived(cipher.data(), cipher.size()));
    EXPECT_EQ(m->getMessageID(), 0u);
}

// Building, parsing and splitting never touch the heap, in every encryption mode.
TEST_F(NetMessageTest, NoHeapAllocation) {
    auto m = newMessage();
    auto box = std::make_unique<SlotsBox>();
    const std::string received = "30@" + joined(30, '&');
    for (const char* mode : {"0", "1", "9"}) {
        setMode(mode);
        const std::string incoming = std::string(mode) == "1"
                                         ? xxtea_encrypt(received, buildsettings::kMessageKey)
                                         : received;
        AllocationCounter counter;
        NetMessage local;
        local.setMessageID(12);
        for (int i = 0; i < 10; ++i) local.addObject("field");
        EXPECT_EQ(local.createPackage(), 1);
        EXPECT_TRUE(m->parseReceived(incoming.data(), incoming.size()));
        EXPECT_EQ(m->getObjcetCount(), 30u);
        EXPECT_TRUE(m->parseMessage(-1, "1#2#3;4#5#6", ';'));
        EXPECT_TRUE(m->parseMessage("9", "1,2", ','));
        EXPECT_TRUE(m->parseMessage("9@x&y", '@', '&'));
        EXPECT_EQ(NetMessage::split(box->slots, "a;b;c", ';'), 3);
        EXPECT_EQ(counter.count(), 0u) << "mode " << mode;
    }
}
