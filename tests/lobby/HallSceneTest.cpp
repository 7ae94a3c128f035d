/*
 * Drives the hall screen with taps, the back key and replies from the fake service, then checks
 * the widgets, the requests sent, the log and the stored player state. SetUp stores the account
 * and key and gives replies for the three requests a hall sends on entry; openHall must then run
 * before any helper that uses the screen or hall pointers. The tap helpers return only after every
 * pending request is answered, so a check that follows sees the settled screen. Tests that need a
 * reply under way call the screen's send methods directly instead.
 */
#include "lobby/GameHallScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ui/UIDialog.h"
#include "core/ui/UIGonggao.h"
#include "core/ui/UIMainMenu.h"
#include "core/ui/UINotice.h"
#include "core/ui/UIWarning.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Text.h"
#include "lobby/HALLMainSceneLayer.h"
#include "lobby/LoadingScene.h"
#include "lobby/WebPages.h"
#include "tests/lobby/HallFixture.h"

namespace {

using engine::ui::Button;

constexpr const char* kAccount = "player7";
// Goes out in request bodies, and two tests check that the log does not contain it.
constexpr const char* kLoginKey = "0123456789ABCDEF0123456789ABCDEF";
constexpr const char* kDataPath = "data/client_data.ashx?";
// The amounts show the two-decimal format: 10.5 becomes 10.50 and 3.126 is rounded to 3.13.
constexpr const char* kCoins = R"({"nick":"1234","bank":"10.5","qpcoin":"200","dwcoin":"3.126"})";

// The arcade tab's games, then the card tab's, as their buttons are tagged.
const std::vector<int> kArcadeTags = {10008, 10007, 10006, 10012, 10009, 10010, 10013, 10014};
// Both lists are compared whole with stripTags(), so the order of the buttons counts as well as
// which ones are there.
const std::vector<int> kCardTags = {10003, 10005, 10004, 10011, 10001, 10002};

// The stake is put in without quotes, exactly as spelt, because the hall tells 5 from 5.0. Text
// for extra has to begin with its own comma, as it follows the IP member directly.
std::string room(int id, const char* antes, int roomtype, const char* raceTime, int port, const char* ip = "127.0.0.1",
                 const char* extra = "") {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"room" + std::to_string(id) + "\",\"antes\":" + antes +
           ",\"limitpoint\":100.5,\"roomtype\":" + std::to_string(roomtype) + ",\"race_time\":\"" + raceTime +
           "\",\"Port\":" + std::to_string(port) + ",\"IP\":\"" + ip + "\"" + extra + "}";
}
// One character stands before the array because the hall takes a room list only in that form;
// RoomListRules has the case without it. Two rooms give x[{...},{...}].
std::string roomList(const std::vector<std::string>& rooms) {
    std::string body = "x[";
    for (size_t i = 0; i < rooms.size(); ++i) body += (i ? "," : "") + rooms[i];
    return body + "]";
}

class HallSceneTest : public halltest::HallFixture {
protected:
    // The account and key have to be in PlatformInfo before a hall opens, since its entry requests
    // carry them. A test that wants other entry replies sets them before openHall.
    void SetUp() override {
        HallFixture::SetUp();
        loadSheets({"GameHallRes", "PublicRes"});
        PlatformInfo::getInstance()->setAccount(kAccount);
        PlatformInfo::getInstance()->setSerialID(kLoginKey);
        service.onPost(kDataPath, "action=getuserinfo", kCoins);
        service.onPost(kDataPath, "action=getnotice", "rolling notice");
        service.onPost(kDataPath, "action=getusernotice", R"({"content":""})");
    }

    // A new hall on the stage, its entry requests answered.
    void openHall() {
        // show() also steps a frame, in which the new scene enters and sends its requests; only
        // then is there something for answerAll to wait for. The screen is the first child of the
        // scene that createScene returns.
        show(GameHallScene::createScene());
        ASSERT_TRUE(answerAll());
        screen = dynamic_cast<GameHallScene*>(running()->getChildren().at(0));
        ASSERT_NE(screen, nullptr);
        hall = screen->getHallLayer();
        ASSERT_NE(hall, nullptr);
    }
    // The room list the service gives for the next room-list request.
    void roomsReply(const std::string& body) {
        // Every call uses the same rule name, and RoomListRules calls this once per case, counting
        // on the latest body being the one served. The rule matches any game's room-list request.
        gcfake::HttpRule rule{"POST", kDataPath, "action=getrooms", 200, body};
        rule.name = "rooms";
        service.addRule(rule);
    }
    // Taps a button of the strip and waits for the answers.
    void tapStrip(int tag) {
        // Game buttons are tagged 10001 to 10014 and room buttons 20000 plus the room id, so
        // tapStrip(20005) chooses room 5. A tag that is not on the strip fails in tapOn's null
        // check.
        tapOn(hall->getStrip()->getChildByTag(tag));
        ASSERT_TRUE(answerAll());
    }
    void tapHallButton(int tag) {
        tapOn(hall->getLayoutRoot()->findDescendantByName("Panel_buttons")->getChildByTag(tag));
        ASSERT_TRUE(answerAll());
    }
    // Unlike the taps, this does not wait for replies.
    void pressBack() { view()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false); }

    // Reads the buttons in the order the hall keeps them, which is the order the tests expect on
    // the strip.
    std::vector<int> stripTags() const {
        std::vector<int> tags;
        for (Button* b : hall->getStripButtons()) tags.push_back(b->getTag());
        return tags;
    }
    std::string text(engine::Node* under, const char* name) const {
        auto* t = dynamic_cast<engine::ui::Text*>(under->findDescendantByName(name));
        return t ? t->getString() : "<none>";
    }
    // Holds the entry requests too, so tests read back() for the request their last tap caused.
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        for (const auto& r : service.requests()) out.push_back(r.body);
        return out;
    }
    // Looks at direct children only and returns the first match. Null means there is none, which
    // the tests use to show that no dialog is open.
    template <typename T>
    static T* childOfType(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // A replaced scene enters the stage at the next frame, so one is stepped before looking for
    // the loading screen.
    bool loadingFor(int target) {
        frame();
        auto* loading = childOfType<LoadingScene>(running());
        return loading && loading->getTarget() == target;
    }
    // Null when no web page is open.
    HALLWebPageNode* openPage() const {
        return dynamic_cast<HALLWebPageNode*>(hall->getWebPageLayer()->getChildByTag(HALLWebPageLayer::kPopupTag));
    }

    // Both belong to the running scene, not to the test. Each openHall replaces that scene and
    // sets them anew, so a pointer taken from an earlier hall must not be kept.
    GameHallScene* screen = nullptr;
    HALLMainSceneLayer* hall = nullptr;
};

TEST_F(HallSceneTest, EntryAsksForBalancesAndNotices) {
    // SetUp's rules are dropped so that the player's notice can have a text, which brings up the
    // notice box.
    service.clearRules();
    service.onPost(kDataPath, "action=getuserinfo", kCoins);
    service.onPost(kDataPath, "action=getnotice", "rolling notice");
    service.onPost(kDataPath, "action=getusernotice", R"({"content":"your own notice"})");
    // Created before the hall opens, so that the lines logged on entry are captured.
    engine::LogCapture log;
    openHall();

    // Sent together, so they may reach the service in any order.
    std::vector<std::string> sent = bodies();
    // The expected list is in alphabetical order to match: getnotice, getuserinfo, getusernotice.
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"action=getnotice", "action=getuserinfo&uid=player7&key=" + std::string(kLoginKey),
                                              "action=getusernotice&uid=player7"}));
    for (const auto& r : service.requests()) EXPECT_EQ(r.path, "/data/client_data.ashx");
    engine::Node* panel = hall->getLayoutRoot()->findDescendantByName("Panel_text");
    EXPECT_EQ(text(panel, "Text_nickname"), "1234");
    EXPECT_EQ(text(panel, "Text_bankcoin"), "10.50");
    EXPECT_EQ(text(panel, "Text_qipaicoin"), "200.00");
    EXPECT_EQ(text(panel, "Text_dianwancoin"), "3.13");
    EXPECT_EQ(PlatformInfo::getInstance()->getGonggao(), "rolling notice");
    EXPECT_EQ(hall->getNoticeLine()->getLabel()->getString(), "rolling notice");
    EXPECT_EQ(hall->getNoticeLine()->getPassesLeft(), 10);
    EXPECT_EQ(hall->getNoticeLine()->getPosition(), engine::Vec2(275, 505));
    EXPECT_NE(screen->getChildByTag(45000), nullptr) << "the player's notice is shown";
    EXPECT_EQ(screen->getChildByTag(8765), nullptr) << "the busy overlay is gone";
    EXPECT_TRUE(log.contains("GameHall Init()"));
    EXPECT_TRUE(log.contains("request name: post_getcoins"));
    EXPECT_TRUE(log.contains("response data: rolling notice"));
    // A login reply seen by the hall carries a login key: its body stays out of the log.
    screen->onHttpResponse("http_login", true, R"({"success":true,"msg":"FEEDFACEFEEDFACEFEEDFACEFEEDFACE"})");
    EXPECT_TRUE(log.contains("request name: http_login"));
    // Only the first eight characters are looked for, so a shortened copy of the body would be
    // found as well.
    EXPECT_FALSE(log.contains("FEEDFACE"));
    // The balance request above carried this key, so the check covers the logging of requests too.
    EXPECT_FALSE(log.contains(kLoginKey));

    // The refresh button asks for the balances again, once the notice box is closed.
    tapOn(dynamic_cast<UIGonggao*>(screen->getChildByTag(45000))->getCloseButton());
    tapHallButton(HALLMainSceneLayer::BTN_REFRESH);
    EXPECT_EQ(bodies().back(), "action=getuserinfo&uid=player7&key=" + std::string(kLoginKey));
}

// The nickname must be a JSON string, and its leading digits are shown: 77x gives 77 and abc gives
// 0. A missing member, a numeric nick or a body that is not JSON leaves the label as it was.
TEST_F(HallSceneTest, BalanceRepliesThatCannotBeReadChangeNothing) {
    struct Case {
        const char* reply;
        const char* nickname;
    } const cases[] = {
        {R"({"nick":"abc","bank":"1","qpcoin":"2","dwcoin":"3"})", "0"},
        {R"({"nick":"77x","bank":"","qpcoin":"2","dwcoin":"3"})", "77"},
        {R"({"nick":"5","bank":"1","qpcoin":"2"})", "<unchanged>"},
        {R"({"nick":5,"bank":"1","qpcoin":"2","dwcoin":"3"})", "<unchanged>"},
        {"not json", "<unchanged>"},
        {"", "<unchanged>"},
    };
    openHall();
    engine::Node* panel = hall->getLayoutRoot()->findDescendantByName("Panel_text");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Puts -1 in the label before each case, so an ignored reply can be told from one that
        // wrote 0 and nothing carries over from the case before.
        hall->setTextInfo(-1, 0, 0, 0);
        // Handed straight to the screen, with no request behind it, so each reply text is tested
        // alone.
        screen->onHttpResponse("post_getcoins", true, c.reply);
        const std::string expected = std::string(c.nickname) == "<unchanged>" ? "-1" : c.nickname;
        EXPECT_EQ(text(panel, "Text_nickname"), expected);
    }
}

TEST_F(HallSceneTest, TabsShowTheirGamesInOrder) {
    openHall();
    EXPECT_FALSE(hall->isCardTab());
    EXPECT_EQ(stripTags(), kArcadeTags);
    // Game buttons: picture width 300, so 250 apart, at three quarters of their size.
    Button* first = hall->getStripButtons().front();
    // The first button sits half a step in, 250 / 2 = 125, and halfway up the strip's height of
    // 380.
    EXPECT_EQ(first->getPosition(), engine::Vec2(125, 190));
    EXPECT_FLOAT_EQ(first->getScale(), 0.75f);
    EXPECT_EQ(first->getNormalPicture().getName(), "GameHall/dw_shuihuditu.png");
    // Eight games at 250 each make 2000; the card tab's six make 1500.
    EXPECT_EQ(hall->getStrip()->getInnerContainerSize(), engine::Size(2000, 380));
    // The tab buttons glow in turn with their own frames.
    engine::Node* tabs = hall->getLayoutRoot()->findDescendantByName("Panel_buttons");
    for (int tag : {HALLMainSceneLayer::BTN_CARD_TAB, HALLMainSceneLayer::BTN_ARCADE_TAB}) {
        auto* glow = childOfType<engine::Sprite>(tabs->getChildByTag(tag));
        ASSERT_NE(glow, nullptr);
        const std::string frames = tag == HALLMainSceneLayer::BTN_CARD_TAB ? "GameHall/dating_btn_lx_qipai_"
                                                                           : "GameHall/dating_btn_lx_dianwan_";
        // rfind with position 0 tests for a prefix, so whichever frame of the glow is showing will
        // do.
        EXPECT_EQ(glow->getDisplayName().rfind(frames, 0), 0u) << glow->getDisplayName();
    }

    tapHallButton(HALLMainSceneLayer::BTN_CARD_TAB);
    EXPECT_TRUE(hall->isCardTab());
    EXPECT_EQ(stripTags(), kCardTags);
    EXPECT_EQ(hall->getStrip()->getInnerContainerSize(), engine::Size(1500, 380));
    tapHallButton(HALLMainSceneLayer::BTN_ARCADE_TAB);
    EXPECT_EQ(stripTags(), kArcadeTags);
    // The three are the entry requests from openHall.
    EXPECT_EQ(service.requestCount(), 3u);  // tabs ask for nothing
}

// The hall picks its tab from the game id in PlatformInfo when it opens. Card games give the card
// tab; the other ids here, including -1 and the hall's and login's own, give the arcade tab.
TEST_F(HallSceneTest, NewHallOpensTheTabOfTheGameLeft) {
    struct Case {
        int game;
        bool cardTab;
    } const cases[] = {{GAME_JINHUA, true}, {GAME_TEXAS, true}, {GAME_FISHING, false}, {GAME_UUPAN, false},
                       {-1, false},         {GAME_HALL, false}, {GAME_LOGIN, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        // Has to be set before openHall, as the tab is chosen on entry.
        PlatformInfo::getInstance()->setGameID(c.game);
        openHall();
        EXPECT_EQ(hall->isCardTab(), c.cardTab);
        EXPECT_EQ(stripTags(), c.cardTab ? kCardTags : kArcadeTags);
        EXPECT_FALSE(hall->isRoomsShown());
    }
    // Requests add up over all the cases, so this shows that none of the new halls asked for rooms
    // by itself.
    for (const auto& r : service.requests()) EXPECT_EQ(r.body.find("getrooms"), std::string::npos);
}

TEST_F(HallSceneTest, ChoosingAGameAndARoomOpensTheLoadingScreenForTheGame) {
    // Room 4 has roomtype 1 and gets no button. Room 5 has an address of its own and a stake
    // written as 1e1, which must be shown as 10.
    roomsReply(roomList({room(3, "1.5", 0, "", 9200), room(4, "2.0", 1, "", 9201), room(5, "1e1", 0, "", 9202, "10.0.0.8")}));
    engine::LogCapture log;
    openHall();
    tapStrip(10008);  // the reel slot
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), GAME_SHUIHU);
    // The request names the game by a word, shuihu, not by its button tag or numeric id.
    EXPECT_EQ(bodies().back(), "action=getrooms&gid=shuihu&uid=player7&key=" + std::string(kLoginKey));

    ASSERT_TRUE(hall->isRoomsShown());
    EXPECT_EQ(stripTags(), (std::vector<int>{20003, 20005}));
    // Room buttons: picture width 200, 1.2 x 200 apart.
    EXPECT_TRUE(hall->getStripButtons()[0]->getPosition().fuzzyEquals(engine::Vec2(120, 190), 0.01f));
    EXPECT_TRUE(hall->getStripButtons()[1]->getPosition().fuzzyEquals(engine::Vec2(360, 190), 0.01f));
    Button* second = hall->getStripButtons()[1];
    EXPECT_EQ(text(second, "Text_fenfang"), "10");
    EXPECT_EQ(text(second, "Text_incoin"), "100.5");
    EXPECT_EQ(text(second, "Text_time"), HALLMainSceneLayer::kNoRaceTime);
    auto* inGame = dynamic_cast<engine::ui::Widget*>(second->findDescendantByName("Button_ingame"));
    ASSERT_NE(inGame, nullptr);
    // The inner button must neither show nor take touches: the tap on the room below is meant for
    // the room button itself.
    EXPECT_FALSE(inGame->isVisible());
    EXPECT_FALSE(inGame->isTouchEnabled());

    tapStrip(20005);
    auto* info = PlatformInfo::getInstance();
    EXPECT_EQ(info->getRoomID(), "5");
    EXPECT_EQ(info->getPort(), 9202);
    EXPECT_EQ(info->getIp(), "10.0.0.8");
    EXPECT_TRUE(loadingFor(GAME_SHUIHU));
    EXPECT_FALSE(log.contains(kLoginKey)) << "the room-list request carries the login key";
}

// A body that cannot be read as a list leaves the games on the strip, while an unfit room inside a
// readable list is dropped alone and the others stay.
TEST_F(HallSceneTest, RoomListRules) {
    struct Case {
        const char* what;
        // The stake must be a JSON number in floating form: 5 is dropped, 5.0 is kept. Ports 0, -5
        // and 70000, a host name in place of a numeric address, a missing IP and an id given as a
        // string each drop their room.
        std::string body;
        // True even for a list without rooms, which replaces the games with an empty strip.
        bool roomsShown;
        // Tags have to fit an int: id 2147463647 + 20000 is exactly 2147483647, the largest, so
        // that room is kept, while id 2147483647 is dropped, as are 0 and -7.
        std::vector<int> tags;
    } const cases[] = {
        {"one leading character and no rooms", "x[]", true, {}},
        {"no leading character", "[" + room(3, "1.5", 0, "", 9200) + "]", false, kArcadeTags},
        {"not json", "x{oops", false, kArcadeTags},
        {"integral stake", roomList({room(3, "5", 0, "", 9200), room(4, "5.0", 0, "", 9200)}), true, {20004}},
        {"room types", roomList({room(3, "1.5", 0, "", 9200), room(4, "1.5", 2, "", 9200), room(5, "1.5", 0, "", 9200)}),
         true, {20003, 20005}},
        {"no port", roomList({room(3, "1.5", 0, "", 0), room(4, "1.5", 0, "", 9200)}), true, {20004}},
        {"ids outside the room range",
         roomList({room(0, "1.5", 0, "", 9200), room(-7, "1.5", 0, "", 9200), room(2147483647, "1.5", 0, "", 9200),
                   room(2147463647, "1.5", 0, "", 9200)}),
         true, {2147483647}},
        {"ports and addresses",
         roomList({room(3, "1.5", 0, "", 70000), room(4, "1.5", 0, "", -5), room(5, "1.5", 0, "", 9200, "game.host"),
                   room(6, "1.5", 0, "", 9200, "10.1.2.3")}),
         true, {20006}},
        {"missing or mistyped members",
         roomList({R"({"id":3,"name":"a","antes":1.5,"limitpoint":1.5,"roomtype":0,"race_time":"","Port":9200})",
                   R"({"id":"4","name":"a","antes":1.5,"limitpoint":1.5,"roomtype":0,"race_time":"","Port":9200,"IP":"1.2.3.4"})",
                   R"({"id":5,"name":"a","antes":1.5,"limitpoint":1.5,"roomtype":0,"race_time":"","Port":9200,"IP":"1.2.3.4"})"}),
         true, {20005}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        roomsReply(c.body);
        // Each case needs a new hall, because once rooms are shown the game button 10008 is no
        // longer on the strip.
        openHall();
        tapStrip(10008);
        EXPECT_EQ(hall->isRoomsShown(), c.roomsShown);
        EXPECT_EQ(stripTags(), c.tags);
        // The hall keeps only the rooms it accepted, one for each button.
        EXPECT_EQ(hall->getRooms().size(), c.roomsShown ? c.tags.size() : 0u);
    }
}

TEST_F(HallSceneTest, EmptyRoomListShowsTheErrorAndKeepsTheGames) {
    roomsReply("");
    openHall();
    tapStrip(10006);
    // The game is stored although no rooms came, so the choice does not depend on the reply.
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), GAME_FISHING);
    EXPECT_FALSE(hall->isRoomsShown());
    EXPECT_EQ(stripTags(), kArcadeTags);
    auto* box = dynamic_cast<UIWarning*>(hall->getChildByTag(50000));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box, "Text_context"), ChineseConfig::getInstance()->getValueByName("getRoom_error"));

    // A failed request: the game is chosen all the same, the strip stays.
    gcfake::HttpRule down{"POST", kDataPath, "action=getrooms", 500, "down"};
    // Takes the rule name that roomsReply uses, so that this answer stands in for the earlier one.
    down.name = "rooms";
    service.addRule(down);
    // The error box is closed before the strip is tapped again.
    tapOn(box->getOkButton());
    tapStrip(10007);
    // The id moves on from fishing to baccarat in spite of the 500 reply.
    EXPECT_EQ(PlatformInfo::getInstance()->getGameID(), GAME_BACCARAT);
    EXPECT_EQ(stripTags(), kArcadeTags);
}

// Three rooms cover race_status 2, race_status 1 and no status at all. The first two show a mark,
// each with its own frame; the third shows none.
TEST_F(HallSceneTest, MatchRoomsShowTheirStateOnTheCardTabOnly) {
    const std::string rooms = roomList({room(4, "1.5", 0, "20:00", 9200, "127.0.0.1", R"(,"race_status":2)"),
                                        room(6, "1.5", 0, "21:00", 9200, "127.0.0.1", R"(,"race_status":1)"),
                                        room(8, "1.5", 0, "", 9200)});
    roomsReply(rooms);
    openHall();
    tapHallButton(HALLMainSceneLayer::BTN_CARD_TAB);
    tapStrip(10003);  // dou dizhu
    ASSERT_EQ(stripTags(), (std::vector<int>{20004, 20006, 20008}));
    struct Expect {
        const char* picture;
        bool mark;
        const char* markFrame;
    } const card[] = {{"GameHall/dating_btn_ff_02.png", true, "GameHall/dating_btn_ffxs_saiwan.png"},
                      {"GameHall/dating_btn_ff_01.png", true, "GameHall/dating_btn_ffxs_bisai.png"},
                      {"GameHall/dating_btn_ff_03.png", false, nullptr}};
    for (size_t i = 0; i < 3; ++i) {
        Button* b = hall->getStripButtons()[i];
        EXPECT_EQ(b->getNormalPicture().getName(), card[i].picture) << i;
        auto* mark = dynamic_cast<engine::Sprite*>(b->findDescendantByName("Sprite_sai"));
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->isVisible(), card[i].mark) << i;
        // Room 8's mark is hidden, so its frame is not compared.
        if (card[i].markFrame) {
            EXPECT_EQ(mark->getDisplayName(), card[i].markFrame) << i;
        }
    }
    auto* plainTime = dynamic_cast<engine::ui::Text*>(hall->getStripButtons()[2]->findDescendantByName("Text_time"));
    EXPECT_EQ(plainTime->getTextColor(), engine::Color4B(255, 255, 255, 255));
    EXPECT_EQ(text(hall->getStripButtons()[0], "Text_time"), "20:00");

    // On the arcade tab the picture follows the room id alone.
    pressBack();
    tapHallButton(HALLMainSceneLayer::BTN_ARCADE_TAB);
    // The room rule is not tied to a game, so the same three rooms come back for this one.
    tapStrip(10007);
    // The numbers fit id % 3 + 1: room 4 gives 02, room 6 gives 01 and room 8 gives 03.
    const char* arcade[] = {"GameHall/dating_btn_ff_02.png", "GameHall/dating_btn_ff_01.png",
                            "GameHall/dating_btn_ff_03.png"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(hall->getStripButtons()[i]->getNormalPicture().getName(), arcade[i]) << i;
}

// Two room lists are asked for in a row and the older reply arrives first. It must be ignored,
// because the player has chosen another game since.
TEST_F(HallSceneTest, OnlyTheLatestRoomListIsShown) {
    service.addRule({"POST", kDataPath, "gid=fishing", 200, roomList({room(3, "1.5", 0, "", 9200)})});
    gcfake::HttpRule slow{"POST", kDataPath, "gid=shuihu", 200, roomList({room(9, "1.5", 0, "", 9200)})};
    // Holds back the second reply, so there is a time when only the fishing list has arrived.
    slow.delayMs = 300;
    service.addRule(slow);
    openHall();
    // Called directly because tapStrip waits for its reply, and here both requests must be out
    // together.
    screen->sendGetRoom(GAME_FISHING);
    screen->sendGetRoom(GAME_SHUIHU);
    EXPECT_NE(screen->getChildByTag(8765), nullptr) << "no busy overlay while the lists are out";
    // One request left means the fishing reply has been delivered and the slot's is still to come.
    ASSERT_TRUE(frameUntil([] { return engine::HttpClient::getInstance()->pendingCount() == 1; }));
    EXPECT_FALSE(hall->isRoomsShown()) << "the fishing rooms were shown while the slot's were coming";
    ASSERT_TRUE(answerAll());
    EXPECT_EQ(stripTags(), (std::vector<int>{20009}));
}

// Recharge goes to the system browser, and the other pages open in a web view inside the hall. All
// get the same query: account, key and opentype=1.
TEST_F(HallSceneTest, HallButtonsOpenTheirWebPages) {
    struct Case {
        int tag;
        const char* page;
        bool browser;
    } const cases[] = {
        {HALLMainSceneLayer::BTN_RECHARGE, "stored_value.aspx", true},
        {HALLMainSceneLayer::BTN_EXCHANGE, "bank_Exchange.aspx", false},
        {HALLMainSceneLayer::BTN_BANK, "bank.aspx", false},
        {HALLMainSceneLayer::BTN_ACCOUNT, "user_info.aspx", false},
        {HALLMainSceneLayer::BTN_MATCHES, "match_info.aspx", false},
        {HALLMainSceneLayer::BTN_ACTIVITIES, "lottery.aspx", false},
        {HALLMainSceneLayer::BTN_SERVICE, "customer.aspx", false},
        {HALLMainSceneLayer::BTN_SIGN_IN, "lottery_SignIn.aspx", false},
        {HALLMainSceneLayer::BTN_PROMOTION, "promotion_sys.aspx", false},
    };
    openHall();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Cleared in every round, so that the count of one and index 0 belong to this button
        // alone.
        engine::UrlRecorder::clear();
        tapHallButton(c.tag);
        const std::string url =
            service.baseUrl() + c.page + "?uid=" + kAccount + "&key=" + kLoginKey + "&opentype=1";
        if (c.browser) {
            ASSERT_EQ(engine::UrlRecorder::browserURLs().size(), 1u);
            EXPECT_EQ(engine::UrlRecorder::browserURLs()[0], url);
            EXPECT_EQ(openPage(), nullptr);
        } else {
            ASSERT_EQ(engine::UrlRecorder::webViewLoads().size(), 1u);
            EXPECT_EQ(engine::UrlRecorder::webViewLoads()[0].url, url);
            ASSERT_NE(openPage(), nullptr);
            pressBack();  // closes the page, and only that
            EXPECT_EQ(openPage(), nullptr);
            // With no page open the back key would bring up the leave question, so its absence
            // shows that the page used up the key press.
            EXPECT_EQ(childOfType<UIDialog>(hall), nullptr);
        }
    }

    // A successful match reply opens the activity pages.
    service.onPost(kDataPath, "action=getmatch", "ok");
    engine::UrlRecorder::clear();
    // Sends the getmatch request; the page is opened only when the reply comes, hence the wait
    // before the check.
    screen->sendGetActivity();
    ASSERT_TRUE(answerAll());
    ASSERT_NE(openPage(), nullptr);
    // A find result of 0 means the address begins with this text; the query after it is left open.
    EXPECT_EQ(engine::UrlRecorder::webViewLoads().back().url.find(service.baseUrl() + "lottery.aspx?"), 0u);
}

// The back key undoes one level at a time: from the rooms to the games without a question, and
// from the games to a dialog. Only its OK button leaves, and then for the login screen.
TEST_F(HallSceneTest, BackKeyStepsBackThenAsksBeforeLeaving) {
    roomsReply(roomList({room(3, "1.5", 0, "", 9200)}));
    openHall();
    tapStrip(10006);
    ASSERT_TRUE(hall->isRoomsShown());
    pressBack();
    EXPECT_FALSE(hall->isRoomsShown());
    EXPECT_EQ(stripTags(), kArcadeTags);
    EXPECT_EQ(childOfType<UIDialog>(hall), nullptr);

    pressBack();
    auto* dialog = childOfType<UIDialog>(hall);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "Text_context"), ChineseConfig::getInstance()->getValueByName("login_exit"));
    // While the question is open the hall is still the running screen.
    EXPECT_NE(childOfType<GameHallScene>(running()), nullptr);
    tapOn(dialog->findDescendantByName("Node_dialog")->getChildByName("Button_ok"));
    EXPECT_TRUE(loadingFor(GAME_LOGIN));
}

// The menu's return goes from rooms to games as the back key does, but from the games it leaves at
// once, with no dialog.
TEST_F(HallSceneTest, MenuReturnStepsBackFromRoomsThenLeavesWithoutAsking) {
    roomsReply(roomList({room(3, "1.5", 0, "", 9200)}));
    openHall();
    auto* menu = childOfType<UIMainMenu>(hall);
    ASSERT_NE(menu, nullptr);
    engine::Node* returnButton = menu->findDescendantByName("Button_return");
    EXPECT_EQ(returnButton->getPosition(), engine::Vec2(1050, 595));

    // The card tab is used because it is not the default: getting kCardTags back shows that the
    // return keeps the tab.
    tapHallButton(HALLMainSceneLayer::BTN_CARD_TAB);
    tapStrip(10005);
    ASSERT_TRUE(hall->isRoomsShown());
    tapOn(returnButton);
    EXPECT_FALSE(hall->isRoomsShown());
    EXPECT_EQ(stripTags(), kCardTags);

    // With a page open the menu still leaves at once (the page does not cover the menu's call).
    hall->getWebPageLayer()->setWebButton(HALLWEB_BANK);
    // Called directly instead of by a tap, to test the callback itself. No rooms are shown by now,
    // so it goes straight to the login screen.
    menu->m_returnCallback();
    EXPECT_EQ(childOfType<UIDialog>(hall), nullptr);
    EXPECT_TRUE(loadingFor(GAME_LOGIN));
}

}  // namespace
