/*
 * Pins the text formats exchanged with the operator service: the credential block, its encrypted
 * and escaped form, the request bodies, and the readers that turn replies into values. The tests
 * call the functions directly on literal text, so no server takes part. The credential builder,
 * the login body and the readers return a bool and fill an output argument. The credential and
 * room list tests also check that a refusal leaves the earlier value in place.
 */
#include "lobby/OperatorService.h"

#include <gtest/gtest.h>

#include "core/util/Base64.h"
#include "core/util/MD5.h"
#include "core/util/Xxtea.h"
#include "lobby/LobbySettings.h"

using namespace operator_service;

namespace {
const std::string kGuid = "abcdefghijABCDEFGHIJ0123456789xy";  // 32 characters
}

TEST(OperatorService, CredentialTextLayout) {
    std::string text;
    ASSERT_TRUE(buildCredentialText("player1", "secret", "device-1", kGuid, text));
    // The head is 11 characters: a leading 1, then the two-digit lengths of the five parts in the
    // order they follow, account 07, password digest 32, version 05, device digest 32 and guid 32.
    std::string expected = "1" "07" "32" "05" "32" "32" "player1" + upperMd5("secret") + "1.0.1" +
                           upperMd5("device-1") + kGuid;
    EXPECT_EQ(text, expected);
    // 112 is the share that does not grow with the account: 11 of head plus 32 + 5 + 32 + 32.
    EXPECT_EQ(text.size(), 112u + 7u);
    EXPECT_EQ(upperMd5(""), "D41D8CD98F00B204E9800998ECF8427E");
    // 37 characters of account fill the 149 characters exactly; one more is refused, nothing built.
    std::string untouched = "old";
    EXPECT_TRUE(buildCredentialText(std::string(37, 'a'), "p", "d", kGuid, untouched));
    EXPECT_EQ(untouched.size(), 149u);
    untouched = "old";
    EXPECT_FALSE(buildCredentialText(std::string(38, 'a'), "p", "d", kGuid, untouched));
    EXPECT_EQ(untouched, "old");
}

TEST(OperatorService, EncodedCredentialsEscapeOnlyPlusAndCarryThePrefix) {
    std::string text;
    bool sawPlus = false;
    // Try accounts until the Base64 text has a plus sign, so the escape is really exercised.
    for (int i = 0; i < 200 && !sawPlus; ++i) {
        ASSERT_TRUE(buildCredentialText("user" + std::to_string(i), "pw", "dev", kGuid, text));
        // The bare encrypted text is the reference: the encoded form must come back to it once
        // prefix and escapes are gone.
        std::string plainB64 = xxtea_encrypt(text, buildsettings::kCredentialKey);
        if (plainB64.find('+') == std::string::npos) continue;
        sawPlus = true;
        std::string encoded = encodeCredentials(text);
        // A reverse search from position 0 can match at 0 alone, so this reads as "starts with".
        ASSERT_EQ(encoded.rfind(buildsettings::kCredentialPrefix, 0), 0u);
        std::string body = encoded.substr(std::string(buildsettings::kCredentialPrefix).size());
        EXPECT_EQ(body.find('+'), std::string::npos);
        std::string unescaped;
        for (size_t k = 0; k < body.size(); ++k) {
            // Just the lower-case escape is undone, so an upper-case %2B would fail the comparison
            // below. The 2 added here and the loop's own step pass all three characters.
            if (body.compare(k, 3, "%2b") == 0) {
                unescaped += '+';
                k += 2;
            } else {
                unescaped += body[k];
            }
        }
        EXPECT_EQ(unescaped, plainB64);  // '/' and '=' stay as they are
        EXPECT_EQ(xxtea_decrypt(unescaped, buildsettings::kCredentialKey), text);
    }
    // Fails the test when no account gave a plus sign; otherwise the loop could end with nothing
    // checked.
    EXPECT_TRUE(sawPlus);
    std::string login;
    ASSERT_TRUE(loginBody("u", "p", "d", kGuid, login));
    EXPECT_EQ(login.rfind(std::string("p=") + buildsettings::kCredentialPrefix, 0), 0u);
}

// Whole strings are compared, so the order of the fields counts. The last two bodies differ by the
// trailing 2 alone, which makes one a prefix of the other; code that tells them apart must look
// past the prefix.
TEST(OperatorService, RequestBodies) {
    EXPECT_EQ(coinsBody("acc", "KEY"), "action=getuserinfo&uid=acc&key=KEY");
    EXPECT_EQ(roomsBody("niuniu", "acc", "KEY"), "action=getrooms&gid=niuniu&uid=acc&key=KEY");
    EXPECT_EQ(userNoticeBody("acc"), "action=getusernotice&uid=acc");
    EXPECT_EQ(gameIpBody("texas"), "action=getserip&gid=texas");
    EXPECT_EQ(noticeBody(), "action=getnotice2");
    EXPECT_EQ(hallNoticeBody(), "action=getnotice");
}

TEST(OperatorService, LoginAndCoinsRepliesNeedTheirTypes) {
    LoginReply login;
    EXPECT_TRUE(readLoginReply(R"({"success":true,"msg":"ABC"})", login));
    EXPECT_TRUE(login.success);
    EXPECT_EQ(login.msg, "ABC");
    // Well-formed JSON is not enough: success must be a boolean and msg a string, and both must be
    // present.
    for (const char* bad : {R"({"success":"true","msg":"x"})", R"({"success":true})", R"({"success":true,"msg":5})",
                            "[]", "not json", ""}) {
        EXPECT_FALSE(readLoginReply(bad, login)) << bad;
    }
    CoinsReply coins;
    // The amounts arrive as JSON strings. Text that is no number, such as "x", reads as 0 and does
    // not refuse the reply, while a bare number in place of the string does.
    ASSERT_TRUE(readCoinsReply(R"({"nick":"1234","bank":"10.5","qpcoin":"x","dwcoin":"7"})", coins));
    EXPECT_EQ(coins.nick, 1234);
    EXPECT_FLOAT_EQ(coins.bank, 10.5f);
    EXPECT_FLOAT_EQ(coins.qpcoin, 0);
    EXPECT_FLOAT_EQ(coins.dwcoin, 7);
    ASSERT_TRUE(readCoinsReply(R"({"nick":"abc","bank":"","qpcoin":"1","dwcoin":"1"})", coins));
    EXPECT_EQ(coins.nick, 0);
    EXPECT_FALSE(readCoinsReply(R"({"nick":1234,"bank":"1","qpcoin":"1","dwcoin":"1"})", coins));
}

TEST(OperatorService, RoomListRules) {
    // A bad element is dropped and the list still succeeds. antes has to be written as a
    // floating-point number: 5.0 and 5e0 are kept, 5 is not. race_status may be absent.
    const std::string good =
        R"({"id":3,"name":"A","antes":5.0,"limitpoint":100.0,"roomtype":0,"race_time":"","Port":9093,"IP":"127.0.0.1"})";
    struct Case {
        std::string element;
        bool kept;
    } cases[] = {
        {good, true},
        {R"({"id":3,"name":"A","antes":5,"limitpoint":100.0,"roomtype":0,"race_time":"","Port":9093,"IP":"1.1.1.1"})", false},
        {R"({"id":"3","name":"A","antes":5.0,"limitpoint":1.0,"roomtype":0,"race_time":"","Port":9093,"IP":"1.1.1.1"})", false},
        {R"({"name":"A","antes":5.0,"limitpoint":1.0,"roomtype":0,"race_time":"","Port":9093,"IP":"1.1.1.1"})", false},
        {R"({"id":3,"name":"A","antes":5.0,"limitpoint":1.0,"roomtype":0,"race_time":"","Port":9093,"IP":7})", false},
        {R"({"id":3,"name":"A","antes":5e0,"limitpoint":1.0,"roomtype":0,"race_time":"x","Port":1,"IP":"a","race_status":2})", true},
        {"5", false},
    };
    for (const auto& c : cases) {
        std::vector<Room> rooms;
        // The reader skips the first character of the reply, whatever it is, so the x stands in
        // front of the real list.
        ASSERT_TRUE(readRoomList("x[" + c.element + "]", rooms)) << c.element;
        EXPECT_EQ(rooms.size(), c.kept ? 1u : 0u) << c.element;
    }
    std::vector<Room> rooms;
    ASSERT_TRUE(readRoomList("x[" + good + "]", rooms));
    EXPECT_EQ(rooms[0].raceStatus, 3);  // absent: 3
    EXPECT_EQ(rooms[0].port, 9093);
    // The list still holds the room read above, so this shows that a successful read replaces the
    // old content.
    EXPECT_TRUE(readRoomList("x[]", rooms));
    EXPECT_TRUE(rooms.empty());
    rooms.push_back(Room{});
    EXPECT_FALSE(readRoomList("[" + good + "]", rooms));  // the opening bracket is lost
    EXPECT_EQ(rooms.size(), 1u);                         // nothing changed
    EXPECT_FALSE(readRoomList("", rooms));
}

TEST(OperatorService, NoticeAndServerAddressReplies) {
    std::string content = "old";
    EXPECT_TRUE(readUserNotice(R"({"content":""})", content));
    EXPECT_EQ(content, "");
    EXPECT_FALSE(readUserNotice(R"({"content":1})", content));
    std::string ip;
    int port = 0;
    // The address is the member's name and the port its value, a string; the numeric port below is
    // refused.
    EXPECT_TRUE(readGameIp(R"({"127.0.0.1":"9093"})", ip, port));
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_EQ(port, 9093);
    EXPECT_FALSE(readGameIp("{}", ip, port));
    EXPECT_FALSE(readGameIp(R"({"a":1})", ip, port));
}

// A reply nested far deeper than a recursive parse has stack for is refused by every reader, and
// a deep but well-formed room list is read as a list without rooms.
TEST(OperatorService, DeeplyNestedRepliesAreRefusedWithoutExhaustingTheStack) {
    const std::string deepArray(200000, '[');
    std::string deepObject;
    for (int i = 0; i < 100000; ++i) deepObject += "{\"msg\":";
    // The last two bodies carry one extra leading character for the room list reader, which drops
    // it and so still meets the full depth.
    for (const std::string& body : {deepArray, deepObject, "[" + deepArray, "x" + deepObject}) {
        LoginReply login;
        EXPECT_FALSE(readLoginReply(body, login));
        CoinsReply coins;
        EXPECT_FALSE(readCoinsReply(body, coins));
        std::vector<Room> rooms;
        EXPECT_FALSE(readRoomList(body, rooms));
        std::string content;
        EXPECT_FALSE(readUserNotice(body, content));
        std::string ip;
        int port = 0;
        EXPECT_FALSE(readGameIp(body, ip, port));
    }
    // Starts with one room so that the clearing shows. After the x comes an array whose single
    // element is another array, not a room object, so it is dropped and the read succeeds.
    std::vector<Room> rooms{Room{}};
    EXPECT_TRUE(readRoomList("x" + std::string(100000, '[') + std::string(100000, ']'), rooms));
    EXPECT_TRUE(rooms.empty());
}
