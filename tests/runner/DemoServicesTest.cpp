// The demo services on free ports of 127.0.0.1: the operator service answers the client's own
// requests in the forms the client reads, the game server answers the login and the heartbeat,
// both keep a record, and a taken port is refused.
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <sstream>

#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"
#include "runner/DemoServices.h"
#include "runner/DemoTables.h"
#include "tests/support/LoopbackSockets.h"

namespace {

namespace os = operator_service;

class DemoServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(demo.start(0, error)) << error;
    }

    // The reply body to a POST as the client sends it; "404" when the service does not answer.
    std::string post(const std::string& path, const std::string& body) {
        httplib::Client client("127.0.0.1", demo.operatorPort());
        auto result = client.Post(("/" + path).c_str(), body, "application/x-www-form-urlencoded");
        if (!result) return "no reply";
        return result->status == 200 ? result->body : std::to_string(result->status);
    }
    std::string login(const std::string& account) {
        std::string body;
        EXPECT_TRUE(os::loginBody(account, "secret1", "device-7", std::string(32, 'a'), body));
        return post(os::kLoginPath, body);
    }

    runner::DemoServices demo;
};

TEST_F(DemoServicesTest, LoginGivesEachAccountItsKeyAndRefusesNone) {
    os::LoginReply first, second, again;
    ASSERT_TRUE(os::readLoginReply(login("demo01"), first));
    ASSERT_TRUE(os::readLoginReply(login("player2"), second));
    ASSERT_TRUE(os::readLoginReply(login("demo01"), again));
    EXPECT_TRUE(first.success);
    EXPECT_EQ(first.msg.size(), 32u);
    EXPECT_EQ(first.msg, again.msg);
    EXPECT_NE(first.msg, second.msg);

    const struct {
        std::string reply;
        const char* says;
    } refusals[] = {
        {login(""), "needs an account name"},
        {post(os::kLoginPath, "p="), "cannot read these credentials"},
        {post(os::kLoginPath, "p=garbage"), "cannot read these credentials"},
        {post(os::kLoginPath, ""), "cannot read these credentials"},
    };
    for (const auto& r : refusals) {
        os::LoginReply reply;
        ASSERT_TRUE(os::readLoginReply(r.reply, reply)) << r.reply;
        EXPECT_FALSE(reply.success);
        EXPECT_NE(reply.msg.find(r.says), std::string::npos) << reply.msg;
    }
}

TEST_F(DemoServicesTest, HallRepliesReadAsTheClientReadsThem) {
    os::CoinsReply coins;
    EXPECT_TRUE(os::readCoinsReply(post(os::kClientDataPath, os::coinsBody("demo01", "KEY")), coins));
    EXPECT_EQ(coins.nick, 1234);
    EXPECT_FLOAT_EQ(coins.qpcoin, 10000.0f);

    std::string notice;
    EXPECT_TRUE(os::readUserNotice(post(os::kClientDataPath, os::userNoticeBody("demo01")), notice));
    EXPECT_NE(notice.find("Hello demo01"), std::string::npos);
    EXPECT_TRUE(os::readUserNotice(post(os::kClientDataPath, os::userNoticeBody("a\"b")), notice));
    EXPECT_NE(notice.find("Hello a\"b"), std::string::npos);

    for (const std::string& body : {os::noticeBody(), os::regPageBody(), os::hallNoticeBody()}) {
        const std::string reply = post(os::kClientDataPath, body);
        EXPECT_FALSE(reply.empty()) << body;
        EXPECT_NE(reply, "404") << body;
    }
    EXPECT_NE(post(os::kClientDataPath, os::noticeBody()), post(os::kClientDataPath, os::hallNoticeBody()));

    std::string ip;
    int port = 0;
    EXPECT_TRUE(os::readGameIp(post(os::kClientDataPath, os::gameIpBody("niuniu")), ip, port));
    EXPECT_EQ(ip, "127.0.0.1");
    EXPECT_EQ(port, demo.gameServerPort());

    EXPECT_EQ(post(os::kClientDataPath, os::activityBody()), "404");
    EXPECT_EQ(post("data/other.ashx?", os::noticeBody()), "404");
}

TEST_F(DemoServicesTest, EveryGameHasTwoRoomsOnTheDemoGameServer) {
    for (int game = kFirstGameId; game <= kLastGameId; ++game) {
        std::vector<os::Room> rooms;
        ASSERT_TRUE(os::readRoomList(post(os::kClientDataPath, os::roomsBody(gameKeyOf(game), "demo01", "KEY")), rooms));
        ASSERT_EQ(rooms.size(), 2u) << gameKeyOf(game);
        EXPECT_EQ(rooms[0].id, runner::demo::firstRoomOf(game));
        for (const os::Room& r : rooms) {
            EXPECT_EQ(r.ip, "127.0.0.1");
            EXPECT_EQ(r.port, demo.gameServerPort());
            EXPECT_EQ(r.roomtype, 0);
            EXPECT_EQ(runner::demo::gameOfRoom(r.id), game) << r.id;
        }
    }
    std::vector<os::Room> rooms = {os::Room{}};
    EXPECT_TRUE(os::readRoomList(post(os::kClientDataPath, os::roomsBody("chess", "demo01", "KEY")), rooms));
    EXPECT_TRUE(rooms.empty());
}

// The zero-ended texts that arrive within 2 s, up to `count`.
std::vector<std::string> readTexts(int fd, size_t count) {
    std::vector<std::string> texts;
    std::string pending;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (texts.size() < count && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        char buffer[2048];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        pending.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = pending.find('\0')) != std::string::npos; pending.erase(0, end + 1))
            texts.push_back(pending.substr(0, end));
    }
    return texts;
}

TEST_F(DemoServicesTest, TheGameServerAnswersLoginAndHeartbeatAndKeepsARecord) {
    const int fd = gcfake::startLoopbackConnect(demo.gameServerPort());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(gcfake::awaitConnect(fd, 2000), gcfake::ConnectState::Completed);
    const std::string loginText = std::string("!^^!1@51&demo01&KEY$$") + '\0';
    ASSERT_EQ(::send(fd, loginText.data(), loginText.size(), MSG_NOSIGNAL), static_cast<ssize_t>(loginText.size()));
    const std::vector<std::string> replies = readTexts(fd, 4);
    ASSERT_EQ(replies.size(), 4u);
    EXPECT_EQ(replies[0].rfind("1@51&demo01&", 0), 0u) << replies[0];
    EXPECT_EQ(replies[1].rfind("10@", 0), 0u) << replies[1];  // niuniu's table, then its first hand

    const std::string heartbeat = std::string("!^^!250@$$") + '\0';
    ASSERT_EQ(::send(fd, heartbeat.data(), heartbeat.size(), MSG_NOSIGNAL), static_cast<ssize_t>(heartbeat.size()));
    EXPECT_EQ(readTexts(fd, 1), std::vector<std::string>{"250@1"});
    ::close(fd);

    login("demo01");
    std::ostringstream record;
    demo.printRecord(record);
    EXPECT_NE(record.str().find("1 connection(s) and got 2 message(s):\n  !^^!1@51&demo01&(hidden)$$\n  !^^!250@$$\n"),
              std::string::npos)
        << record.str();
    EXPECT_NE(record.str().find("POST /data/login.ashx p=(credentials, "), std::string::npos) << record.str();
    ASSERT_EQ(demo.requests().size(), 1u);
    EXPECT_EQ(record.str().find(demo.requests()[0].body.substr(2)), std::string::npos) << "credentials in the record";
}

TEST(DemoGameServerReplies, EachGameGetsItsLoginReplyAndTheSeatGamesTheirTable) {
    namespace demo = runner::demo;
    const struct {
        const char* received;
        std::vector<std::string> prefixes;
    } cases[] = {
        {"!^^!1@51&demo01&KEY$$", {"1@51&demo01&0&", "10@0&0&0&", "11@3&", "12@10&0"}},  // niuniu: a hand begins
        // Texas hold'em: gold, nickname, -, room name, house cut; then the table and a hand up to
        // the player's first turn (after the button's call).
        {"!^^!1@11&demo01&KEY$$",
         {"1@10000.00&demo01&0&Demo room 11&0.05", "10@", "11@3&9,9,9", "30@", "12@2&0&1&", "16@15&2&", "17@2&2&",
          "16@15&0&"}},
        // Show hand: the player shows best and acts first.
        {"!^^!1@21&demo01&KEY$$",
         {"1@21&demo01&0&10000.00&Demo room 21&0.05&1.00&100.00", "10@", "11@3&1,1,1", "51@", "12@", "16@15&0&"}},
        {"!^^!1@111&demo01&KEY$$", {"1@111&demo01&0&", "10@0&0&0&", "11@3&", "12@10&0"}},  // three-card points
        // Fishing: the coins in field 1, then the room: price 1, levels to 10, a permit every 0.3 s.
        {"!^^!1@61&demo01&KEY$$", {"1@61&10000.00&demo01&0&Demo room 61&0.05", "5@61&Demo room 61&1&10&0.3"}},
        // Dou dizhu: a table reset, the table, the start, the deal and the own cards, the call prompt.
        {"!^^!1@31&demo01&KEY$$",
         {"1@31&demo01&0&", "9@", "10@DDZ1&1&0&", "11@3&1,1,1", "12@", "51@1&17&", "15@15&0&0&3"}},
        {"!^^!1@7&demo01&KEY$$", {"1@7&demo01&0&"}},    // not a demo room
        {"!^^!250@$$", {"250@1"}},
        {"!^^!91@$$", {"91@"}},
        {"!^^!8@$$", {}},
        {"!^^!102@$$", {}},
        {"garbage", {}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> replies = demo::GameServerReplies().answer(c.received);
        ASSERT_EQ(replies.size(), c.prefixes.size()) << c.received;
        for (size_t i = 0; i < replies.size(); ++i) EXPECT_EQ(replies[i].rfind(c.prefixes[i], 0), 0u) << replies[i];
    }
    // Five seats of nine fields; the own one (seat 0) carries the account.
    const std::string table = demo::GameServerReplies().answer("!^^!1@51&demo01&KEY$$").at(1);
    const std::string seats = table.substr(table.rfind('&') + 1);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), ';'), 4);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), '#'), 5 * 8);
    EXPECT_EQ(seats.rfind("demo-seat-0#demo01#", 0), 0u) << seats;
}

TEST(DemoFishingRoom, HitReportsAreJudgedByTheSerialAndEveryFifthTakesACoin) {
    runner::demo::GameServerReplies server;
    server.answer("!^^!1@61&demo01&KEY$$");
    const struct {
        const char* report;
        std::vector<std::string> replies;
    } cases[] = {
        {"!^^!10@7&17&2&0.5$$", {"10@1&7&1.00&69.00&0"}},  // odd: caught, 2 x 0.5 x 70 in all
        {"!^^!10@8&1&1&1$$", {"10@1&8&1.00&0&0"}},         // even: no catch
        {"!^^!10@9&1&3&1$$", {"10@1&9&3.00&3.00&0"}},
        {"!^^!10@9&99&1&1$$", {}},                         // no such fish type
        {"!^^!10@3$$", {}},
        {"!^^!10@10&2&1&1$$", {"10@1&10&1.00&0&0"}},
        {"!^^!10@11&2&1&1$$", {"10@1&11&1.00&1.00&0", "15@0&1", "91@The demo sea pays on every odd fish#1"}},
    };
    for (const auto& c : cases) EXPECT_EQ(server.answer(c.report), c.replies) << c.report;
    EXPECT_EQ(server.fishing().reports(), 5);
    EXPECT_EQ(server.fishing().catches(), 3);
}

TEST(DemoNiuniuTable, HandsAreJudgedAsTheServerOfTheGameJudgesThem) {
    using Table = runner::demo::NiuniuTable;
    EXPECT_EQ(runner::demo::cardsOf("AC KS 5D 1X"), (std::vector<int>{1, 52, 18, 0}));
    const struct {
        const char* hand;
        int type;
        const char* deciding;
    } cases[] = {
        {"KS QH 5D 3C 2C", 10, "KS"},  // 5 + 3 + 2, and the two kings' points end in 0: niuniu
        {"7H 6S 4D 9C 8H", 4, "9C"},   // 7 + 4 + 9, then 6 + 8
        {"AH 3S 5D 7H 9S", 0, "9S"},   // no three make a multiple of ten
        {"JC QD KH JS QS", 11, "KH"},  // all court cards: gold niu
        {"JC QD KH JS TS", 10, "KH"},  // a ten among them: only niuniu
    };
    for (const auto& c : cases) {
        const Table::Judged j = Table::judge(runner::demo::cardsOf(c.hand));
        EXPECT_EQ(j.type, c.type) << c.hand;
        EXPECT_EQ(j.deciding, runner::demo::cardsOf(c.deciding).at(0)) << c.hand;
    }
    // One type: the higher deciding card wins, by rank and then by suit.
    EXPECT_TRUE(Table::beats({4, 9}, {4, 8}));
    EXPECT_TRUE(Table::beats({4, 9 + 39}, {4, 9}));
    EXPECT_FALSE(Table::beats({3, 52}, {4, 1}));
}

TEST(DemoNiuniuTable, AHandFromTheLoginToTheNextHandInTheTextsOfTheWire) {
    runner::demo::GameServerReplies server;
    using Texts = std::vector<std::string>;
    ASSERT_EQ(server.answer("!^^!1@51&demo01&KEY$$").size(), 4u);
    EXPECT_EQ(server.answer("!^^!19@$$"), Texts{}) << "no show before the deal";
    EXPECT_EQ(server.answer("!^^!12@1$$"), (Texts{"13@0&1", "12@10&1", "13@1&0", "12@10&2", "13@2&1",
                                                  "14@10&1,2,5,10,20", "15@1&2.00"}));
    EXPECT_EQ(server.answer("!^^!12@0$$"), Texts{}) << "one grab a hand";
    EXPECT_EQ(server.answer("!^^!15@3.00$$"), Texts{}) << "not a stake on offer";
    EXPECT_EQ(server.answer("!^^!15@5.00$$"), (Texts{"15@0&5.00", "51@1#0#52,38,18,3,2#10#52", "17@", "18@15"}));
    EXPECT_EQ(server.answer("!^^!101@$$"), Texts{}) << "no continue before the settlement";
    // The player's niuniu beats the banker's niu five: three stakes; the robot's niu four loses one.
    EXPECT_EQ(server.answer("!^^!19@$$"),
              (Texts{"19@0#52,38,18,3,2#10#52", "20@1#0#33,45,17,9,34#4#9;2#0#48,21,29,24,5#5#24",
                     "22@0#0#52,38,18,3,2#10#52;1#0#33,45,17,9,34#4#9;2#0#48,21,29,24,5#5#24",
                     "60@1&0#demo01#0#5.00#15.00#10;1#Robot Ann#0#2.00#-2.00#4;2#Robot Max#1#0.00#-13.00#5"}));
    const Texts next = server.answer("!^^!101@$$");
    ASSERT_EQ(next.size(), 4u);
    EXPECT_EQ(next[0], "9@");
    EXPECT_EQ(next[1].rfind("10@0&0&0&10015.00&10&-1&demo-seat-0#demo01#", 0), 0u) << next[1];
    EXPECT_EQ(next[2], "11@3&1,1,1");
    EXPECT_EQ(next[3], "12@10&0");
    EXPECT_EQ(server.niuniu().handsDealt(), 2);
}

TEST(DemoPointsTable, HandsAreJudgedByTheirPointsFaceCardsAndBombs) {
    using Table = runner::demo::PointsTable;
    const struct {
        const char* hand;
        int type;
        const char* deciding;
    } cases[] = {
        {"7H 6S 4D", 7, "7H"},   // 17 points: 7
        {"AH 3S 5D", 9, "5D"},   // 9
        {"9S 8D 3H", 0, "9S"},   // 20: the points end in 0, none
        {"6C 4H TD", 0, "TD"},   // a ten counts nothing
        {"AD 7C KH", 8, "KH"},   // a face card counts nothing
        {"KS QH JD", 11, "KS"},  // three face cards
        {"KS QH TD", 0, "KS"},   // a ten is no face card
        {"9H 9C 9D", 12, "9H"},  // three of a rank: a bomb
        {"KH KC KD", 12, "KH"},  // three kings: a bomb before three faces
    };
    for (const auto& c : cases) {
        const Table::Judged j = Table::judge(runner::demo::cardsOf(c.hand));
        EXPECT_EQ(j.type, c.type) << c.hand;
        EXPECT_EQ(j.deciding, runner::demo::cardsOf(c.deciding).at(0)) << c.hand;
    }
}

// The points table plays the road of niuniu's with three cards; the amounts of a settlement sum
// to nothing and the player's coins follow them.
TEST(DemoPointsTable, HandsFromTheLoginOnInTheTextsOfTheWire) {
    runner::demo::GameServerReplies server;
    using Texts = std::vector<std::string>;
    const Texts sat = server.answer("!^^!1@111&demo01&KEY$$");
    ASSERT_EQ(sat.size(), 4u);
    EXPECT_NE(sat[1].find("demo-seat-0#demo01#0#0#0,0,0#"), std::string::npos) << sat[1];
    EXPECT_EQ(server.answer("!^^!12@1$$"), (Texts{"13@0&1", "12@10&1", "13@1&0", "12@10&2", "13@2&1",
                                                  "14@10&1,2,5,10,20", "15@1&2.00"}));
    EXPECT_EQ(server.answer("!^^!15@5.00$$"), (Texts{"15@0&5.00", "51@1#0#52,38,24#11#52", "17@", "18@15"}));
    // The player's three faces beat the banker's no points: three stakes; the robot's 7 points one.
    EXPECT_EQ(server.answer("!^^!19@$$"),
              (Texts{"19@0#52,38,24#11#52", "20@1#0#33,45,17#7#33;2#0#48,21,29#0#48",
                     "22@0#0#52,38,24#11#52;1#0#33,45,17#7#33;2#0#48,21,29#0#48",
                     "60@1&0#demo01#0#5.00#15.00#11;1#Robot Ann#0#2.00#2.00#7;2#Robot Max#1#0.00#-17.00#0"}));
    EXPECT_DOUBLE_EQ(server.points().coins(), 10015);
    // The second deal: the banker's bomb takes five stakes of each.
    ASSERT_EQ(server.answer("!^^!101@$$").size(), 4u);
    server.answer("!^^!12@0$$");
    server.answer("!^^!15@2.00$$");
    const Texts second = server.answer("!^^!19@$$");
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[3], "60@1&0#demo01#0#2.00#-10.00#3;1#Robot Ann#0#2.00#-10.00#9;2#Robot Max#1#0.00#20.00#12");
    EXPECT_DOUBLE_EQ(server.points().coins(), 10005);
    EXPECT_EQ(server.points().handsDealt(), 2);
    EXPECT_EQ(server.niuniu().handsDealt(), 0);
}

TEST(DemoServicesPort, ATakenOperatorPortIsRefusedAndNothingIsLeftRunning) {
    runner::DemoServices first, second;
    std::string error;
    ASSERT_TRUE(first.start(0, error)) << error;
    EXPECT_FALSE(second.start(first.operatorPort(), error));
    EXPECT_EQ(error, "the demo operator service cannot listen on 127.0.0.1:" + std::to_string(first.operatorPort()) +
                         " (is the port taken by another program?)");
    const int fd = gcfake::startLoopbackConnect(second.gameServerPort());
    EXPECT_EQ(gcfake::awaitConnect(fd, 500), gcfake::ConnectState::Failed);
    if (fd >= 0) ::close(fd);
}

}  // namespace

namespace {

TEST(DemoServicesPort, ATakenOperatorPortGivesWayToAFreeOneWhenAskedTo) {
    runner::DemoServices first, second;
    std::string error;
    ASSERT_TRUE(first.start(0, error)) << error;
    ASSERT_TRUE(second.start(first.operatorPort(), error, true)) << error;
    EXPECT_GT(second.operatorPort(), 0);
    EXPECT_NE(second.operatorPort(), first.operatorPort());
    EXPECT_NE(second.gameServerPort(), first.gameServerPort());
}

}  // namespace
