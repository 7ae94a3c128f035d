/*
 * Answers the client with canned demo data: operator requests are matched by path and action, game
 * server messages by id. The operator half keeps no state between requests. GameServerReplies
 * remembers in game_ the game of the last login's room, and that value decides which table a later
 * message reaches, so a login has to come before the moves. A login's own reply goes out first and
 * the table's opening texts follow it. Room ids tie the halves together: the room list hands them
 * out and the login works the game back out of them.
 */
#include "runner/DemoTables.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>

#include "core/util/Xxtea.h"
#include "lobby/LobbySettings.h"
#include "lobby/OperatorService.h"
#include "lobby/PlatformInfo.h"
#include "games/fishing/FISHTypes.h"

namespace runner {
namespace demo {

const char* const kAccount = "demo01";
const char* const kPassword = "demo1234";

namespace {

// ---------------------------------------------------------------------------------------------
// The operator service: fixed replies, by the request's action.
// ---------------------------------------------------------------------------------------------

const char* const kLoginNotice = "Welcome to the demo service. Every coin here is pretend.";
const char* const kRegistrationPage = "http://127.0.0.1:8088/register";
const char* const kRollingNotice = "Demo hall: pick a game, pick a room, and the demo table deals you in.";
const char* const kCoins = R"({"nick":"1234","bank":"500.00","qpcoin":"10000.00","dwcoin":"2500.50"})";
// Both refusals are ordinary reply bodies, so a failed login still returns text from
// operatorReply; nullopt is kept for requests it does not know.
const char* const kRefusedNoAccount = R"({"success":false,"msg":"The demo service needs an account name."})";
const char* const kRefusedUnreadable = R"({"success":false,"msg":"The demo service cannot read these credentials."})";

// The rooms of every game's list: ids are game id x 10 + 1 and + 2, all on the demo game server.
// "antes" and "limitpoint" are written with a fraction, as the client requires.
struct DemoRoom {
    int number;  // 1 or 2
    const char* name;
    // Copied into the room list's JSON without quotes, so the text must itself be a valid JSON
    // number. Keeping it as text preserves the ".0".
    const char* antes;
    const char* limitpoint;
};
// The numbers must run from 1 without a gap and stay below 10: gameOfRoom reads the last digit of
// a room id and accepts it when it lies between 1 and the length of this array.
const DemoRoom kRooms[] = {
    {1, "Demo room 1", "1.0", "100.0"},
    {2, "Demo room 2", "5.0", "500.0"},
};
// The room list's body starts with one character that the client drops.
const char* const kRoomListLead = "1";

// ---------------------------------------------------------------------------------------------
// The game server, by message id. Texts are "<id>@<fields joined by &>".
// ---------------------------------------------------------------------------------------------

const int kMsgLogin = 1;
const int kMsgGrab = 12;
const int kMsgStake = 15;
const int kMsgShow = 19;
const int kMsgMarquee = 91;
// Continue and leave (102) are shared by the grab tables, dou dizhu, show hand and jinhua; Texas
// hold'em has ids of its own.
const int kMsgContinue = 101;
const int kMsgLeaveGame = 102;
const int kMsgHeartbeat = 250;
// Texas hold'em's and show hand's moves.
const int kMsgChipIn = 16;
const int kMsgTexasContinue = 26;
const int kMsgTexasLeave = 27;
const int kMsgExchange = 32;
// The reel slot's.
const int kMsgSlotScene = 7;
const int kMsgSlotSpin = 10;
const int kMsgSlotBonusDraw = 11;
const int kMsgSlotDoubleUp = 20;
const int kMsgSlotRank = 30;
// Jinhua's moves.
const int kMsgJinhuaCompare = 13;
const int kMsgJinhuaLook = 15;
const int kMsgJinhuaChipIn = 17;
// Baccarat's requests: the bet, the banker application, the player list.
const int kMsgBankerChipIn = 14;
const int kMsgRequestBanker = 24;
const int kMsgPlayerList = 93;
// Ids repeat across games: 10 is also the reel slot's spin, and 15 is a stake, a jinhua look or a
// dou dizhu call. They need to be unique only within one game's branch of answer.
const int kMsgBet = 10;  // the wheel games
// Dou dizhu's moves.
const int kMsgDizhuCall = 15;
const int kMsgDizhuDouble = 17;
const int kMsgDizhuTrustee = 21;
const int kMsgDizhuPlay = 24;
const int kMsgGuess = 11;    // the fruit machine
const int kMsgJackpot = 12;  // the fruit machine

// The leading number repeats kMsgHeartbeat as text, so the two have to change together; the same
// goes for kMarqueeReply and kMsgMarquee.
const char* const kHeartbeatReply = "250@1";  // one player online
const char* const kMarqueeReply = "91@Welcome to the demo table#2";
const char* const kGold = "10000.00";

// After the login reply, niuniu, the three-card points game, Texas hold'em, show hand and jinhua
// sit the player at their demo tables (DemoGrabTable.cpp, DemoTexas.cpp, DemoShowhand.cpp,
// DemoJinhua.cpp), which send their table and play hands.

// ---------------------------------------------------------------------------------------------

std::string jsonText(const std::string& text) {
    std::string out = "\"";
    // The bytes are read as unsigned so that those of UTF-8 text, 0x80 and up, pass through
    // unchanged. As signed chars they would be negative and fall into the control character branch
    // below.
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The fields of a form body ("a=1&b=2").
std::map<std::string, std::string> formFields(const std::string& body) {
    // emplace does not overwrite, so the first of two fields with the same name wins. Values stay
    // as they were sent, with no percent-decoding.
    std::map<std::string, std::string> fields;
    size_t at = 0;
    while (at <= body.size()) {
        // The last pair has no '&' after it, so the end of the body closes it and the next start
        // lies one past the end, which stops the loop. An empty body gives one empty pair, dropped
        // for want of '='.
        size_t amp = body.find('&', at);
        if (amp == std::string::npos) amp = body.size();
        const std::string pair = body.substr(at, amp - at);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) fields.emplace(pair.substr(0, eq), pair.substr(eq + 1));
        at = amp + 1;
    }
    return fields;
}

// Takes off at most one leading '/' and one trailing '?', so that paths written with or without
// them compare equal.
std::string bare(std::string path) {
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    if (!path.empty() && path.back() == '?') path.pop_back();
    return path;
}

// The account inside encoded login credentials, or nothing when they do not decode.
std::optional<std::string> accountOf(const std::string& credentials) {
    const std::string prefix = buildsettings::kCredentialPrefix;
    if (credentials.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    std::string base64;
    for (size_t i = prefix.size(); i < credentials.size(); ++i) {
        // A '+' in the base64 text arrives as "%2b". Only this lower-case form is turned back; the
        // extra step of 2 and the loop's own 1 skip its three characters.
        if (credentials.compare(i, 3, "%2b") == 0) {
            base64 += '+';
            i += 2;
        } else {
            base64 += credentials[i];
        }
    }
    const std::string text = xxtea_decrypt(base64, buildsettings::kCredentialKey);
    // "1", five two-digit lengths, then the account.
    if (text.size() < 11 || text[0] != '1') return std::nullopt;
    // Only the first of the five lengths is used. For the account "demo01" it reads "06", so the
    // text needs at least 11 + 6 = 17 characters and the account is characters 11 to 16.
    const size_t length = static_cast<size_t>(std::atoi(text.substr(1, 2).c_str()));
    if (text.size() < 11 + length) return std::nullopt;
    return text.substr(11, length);
}

std::string loginReply(const std::string& body) {
    const std::string p = "p=";
    // A body with nothing after "p=" is refused here, before any decoding.
    if (body.compare(0, p.size(), p) != 0 || body.size() == p.size()) return kRefusedUnreadable;
    const std::optional<std::string> account = accountOf(body.substr(p.size()));
    if (!account) return kRefusedUnreadable;
    // An empty account is told apart from unreadable credentials: those give no value at all,
    // while a length of "00" gives an empty string and its own message.
    if (account->empty()) return kRefusedNoAccount;
    // The key is made from the account alone, so logging in again with the same account returns
    // the same key.
    const std::string key = operator_service::upperMd5("demo login key of " + *account);
    return "{\"success\":true,\"msg\":\"" + key + "\"}";
}

std::string roomList(int game, int gameServerPort) {
    std::string list = kRoomListLead;
    list += "[";
    // An id that is no game still gets a well-formed answer, the empty list "1[]".
    if (isGameId(game)) {
        for (const DemoRoom& room : kRooms) {
            // After the first room the text ends in '}', so a comma is due; right after the
            // opening bracket it is not.
            if (list.back() != '[') list += ",";
            list += "{\"id\":" + std::to_string(game * 10 + room.number) + ",\"name\":" + jsonText(room.name) +
                    ",\"antes\":" + room.antes + ",\"limitpoint\":" + room.limitpoint +
                    ",\"roomtype\":0,\"race_time\":\"\",\"Port\":" + std::to_string(gameServerPort) +
                    ",\"IP\":\"127.0.0.1\",\"race_status\":3}";
        }
    }
    return list + "]";
}

}  // namespace

std::optional<std::string> operatorReply(const std::string& path, const std::string& body, int gameServerPort) {
    // The constants go through bare as well, so it does not matter which side carries the slash or
    // the question mark.
    const std::string where = bare(path);
    if (where == bare(operator_service::kLoginPath)) return loginReply(body);
    if (where != bare(operator_service::kClientDataPath)) return std::nullopt;

    auto fields = formFields(body);
    // The reference stays good although the lookups of "uid" and "gid" below may insert into the
    // map, since std::map does not move its elements. A missing action reads as an empty string
    // and ends at the final nullopt.
    const std::string& action = fields["action"];
    if (action == "getnotice2") return std::string(kLoginNotice);
    if (action == "getregpage") return std::string(kRegistrationPage);
    if (action == "getnotice") return std::string(kRollingNotice);
    if (action == "getuserinfo") return std::string(kCoins);
    if (action == "getusernotice")
        return "{\"content\":" + jsonText("Hello " + fields["uid"] + ", this is your own notice from the demo service.") +
               "}";
    if (action == "getrooms") return roomList(gameOfKey(fields["gid"]), gameServerPort);
    if (action == "getserip") return "{\"127.0.0.1\":\"" + std::to_string(gameServerPort) + "\"}";
    return std::nullopt;
}

int gameOfKey(const std::string& key) {
    // Goes through the id range in order and stops at the first game whose key is equal; the
    // comparison is case-sensitive.
    for (int id = kFirstGameId; id <= kLastGameId; ++id)
        if (gameKeyOf(id) == key) return id;
    return 0;
}

int gameOfRoom(int roomId) {
    // Room 52 gives game 5 and number 2, which is accepted; room 53 gives number 3, beyond the two
    // rooms, and so 0.
    const int game = roomId / 10;
    const int number = roomId % 10;
    return isGameId(game) && number >= 1 && number <= static_cast<int>(std::size(kRooms)) ? game : 0;
}

int firstRoomOf(int gameId) { return gameId * 10 + kRooms[0].number; }

GrabTable* GameServerReplies::grabTableOf(int game) {
    if (game == GAME_NIUNIU) return &niuniu_;
    if (game == GAME_YEYEYE) return &points_;
    return nullptr;
}

// Depends on game_, so during a login it may be asked only after game_ has been set to the new
// room's game.
BankerDemoTable* GameServerReplies::bankerTable() {
    if (game_ == GAME_BACCARAT) return &baccarat_;
    if (game_ == GAME_NIUNIU2) return &niuniu2_;
    return nullptr;
}

std::vector<std::string> GameServerReplies::tick(double now) {
    // When the last login was to some other game there is no banker table, and the clock produces
    // no texts.
    BankerDemoTable* table = bankerTable();
    return table ? table->tick(now) : std::vector<std::string>{};
}

std::vector<std::string> GameServerReplies::answer(const std::string& received, double now) {
    // "!^^!<id>@<fields>$$"
    std::string text = received;
    // The frame marks are optional: a text without them is read the same way.
    if (text.compare(0, 4, "!^^!") == 0) text.erase(0, 4);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "$$") == 0) text.erase(text.size() - 2);
    const size_t at = text.find('@');
    // Without an '@' the whole text is taken as the id. Text that is no number gives 0, which
    // matches no message.
    const int id = std::atoi(text.substr(0, at).c_str());
    std::vector<std::string> fields;
    // "12@1" gives one field, "1", and "12@" gives one empty field; only a text without '@' leaves
    // the list empty.
    if (at != std::string::npos) {
        size_t from = at + 1;
        while (true) {
            const size_t amp = text.find('&', from);
            fields.push_back(text.substr(from, amp == std::string::npos ? std::string::npos : amp - from));
            if (amp == std::string::npos) break;
            from = amp + 1;
        }
    }
    const std::string first = !fields.empty() ? fields[0] : "";
    const std::string second = fields.size() > 1 ? fields[1] : "";

    // Heartbeat and marquee are answered ahead of the choice by game, so they work at every table
    // and before a login.
    if (id == kMsgHeartbeat) return {kHeartbeatReply};
    if (id == kMsgMarquee) return {kMarqueeReply};
    // The player's moves at the table of the game.
    if (GrabTable* grab = grabTableOf(game_)) {
        if (id == kMsgGrab) return grab->grab(std::atoi(first.c_str()) != 0);
        if (id == kMsgStake) return grab->stake(std::atof(first.c_str()));
        if (id == kMsgShow) return grab->show();
        if (id == kMsgContinue) return grab->continueToNextHand();
        // The leave messages do not return here: they run on to the login check below, which ends
        // them with an empty reply.
        if (id == kMsgLeaveGame) grab->leave();
    } else if (game_ == GAME_TEXAS) {
        if (id == kMsgChipIn) return texas_.chipIn(std::atof(first.c_str()));
        if (id == kMsgTexasContinue) return texas_.continueToNextHand();
        if (id == kMsgTexasLeave) texas_.leave();
    } else if (game_ == GAME_DIZHU) {
        if (id == kMsgDizhuCall) return dizhu_.callScore(std::atof(first.c_str()));
        if (id == kMsgDizhuDouble) return dizhu_.addDouble(std::atoi(first.c_str()) != 0);
        if (id == kMsgDizhuTrustee) return dizhu_.trustee(std::atoi(first.c_str()) != 0);
        if (id == kMsgDizhuPlay) return dizhu_.outCard(first);
        if (id == kMsgContinue) return dizhu_.continueToNextGame();
        if (id == kMsgLeaveGame) dizhu_.leave();
    } else if (game_ == GAME_SHOWHAND) {
        if (id == kMsgChipIn) return showhand_.chipIn(std::atof(first.c_str()));
        if (id == kMsgExchange) return showhand_.exchange(std::atoi(first.c_str()) != 0);
        if (id == kMsgContinue) return showhand_.continueToNextHand();
        if (id == kMsgLeaveGame) showhand_.leave();
    } else if (game_ == GAME_FISHING && id == FishingGame::MsgFishHit) {
        return fishing_.judge(fields);
    } else if (game_ == GAME_SHUIHU) {
        if (id == kMsgSlotSpin) return shuihu_.spin(std::atoi(first.c_str()));
        if (id == kMsgSlotScene) return shuihu_.changeScene(first);
        if (id == kMsgSlotDoubleUp) return shuihu_.doubleUp(std::atof(first.c_str()), std::atoi(second.c_str()));
        if (id == kMsgSlotBonusDraw) return shuihu_.bonusDraw();
        if (id == kMsgSlotRank) return shuihu_.rank();
    } else if (game_ == GAME_JINHUA) {
        if (id == kMsgJinhuaChipIn) return jinhua_.chipIn(std::atof(first.c_str()));
        if (id == kMsgJinhuaLook) return jinhua_.look();
        if (id == kMsgJinhuaCompare) return jinhua_.compareWith(std::atoi(first.c_str()));
        if (id == kMsgContinue) return jinhua_.continueToNextHand();
        if (id == kMsgLeaveGame) jinhua_.leave();
    } else if (game_ == GAME_SSGOO) {
        if (id == kMsgBet) return fruit_.bet(first);
        if (id == kMsgGuess) return fruit_.guess(first);
        if (id == kMsgJackpot) return {"12@8888"};
    } else if (game_ == GAME_DDCHE || game_ == GAME_FFNIAO || game_ == GAME_UUPAN) {
        // All three are members of the same type, so the choice yields the table itself and not a
        // copy, and the bet changes its balance and round.
        if (id == kMsgBet) return (game_ == GAME_DDCHE ? car_ : game_ == GAME_FFNIAO ? ring_ : plate_).bet(first);
    } else if (BankerDemoTable* banker = bankerTable()) {
        // The area is the second field and the amount the third; either one missing is read as 0.
        if (id == kMsgBankerChipIn) return banker->chipIn(std::atoi(fields.size() > 1 ? fields[1].c_str() : ""),
                                                     std::atof(fields.size() > 2 ? fields[2].c_str() : ""));
        if (id == kMsgRequestBanker) return banker->applyForBank();
        if (id == kMsgPlayerList) return banker->playerList();
    }
    if (id != kMsgLogin) return {};
    // The login: room id, account, login key. The reply, Texas hold'em's: gold, nickname, -, room
    // name, house cut; every other game's: room, nickname, -, gold, room name, house cut, base
    // stake, table limit.
    const std::string& room = first;
    const std::string account = fields.size() > 1 ? fields[1] : "";
    const std::string roomName = "Demo room " + room;
    // Set before anything below asks for a table, because the choices from here on and the later
    // moves all go by it.
    game_ = gameOfRoom(std::atoi(room.c_str()));
    if (game_ == GAME_FISHING) return fishing_.sitDown(room, account);
    if (game_ == GAME_SHUIHU) return shuihu_.sitDown(room, roomName);
    // The wheels' login reply: user id, balance, name, -, room name, commission; then the room.
    if (game_ == GAME_DDCHE) return car_.sitDown(room, account);
    if (game_ == GAME_FFNIAO) return ring_.sitDown(room, account);
    if (game_ == GAME_UUPAN) return plate_.sitDown(room, account);
    if (game_ == GAME_SSGOO) return fruit_.sitDown(room, account);
    std::vector<std::string> replies = {
        game_ == GAME_TEXAS ? std::to_string(kMsgLogin) + "@" + kGold + "&" + account + "&0&" + roomName + "&0.05"
                            : std::to_string(kMsgLogin) + "@" + room + "&" + account + "&0&" + kGold + "&" + roomName +
                                  "&0.05&1.00&100.00"};
    // Jinhua's reply goes on with the room's top stake (8): its bottom price, top limit, top stake.
    if (game_ == GAME_JINHUA) replies[0] += "&10.00";
    std::vector<std::string> table;
    if (GrabTable* grab = grabTableOf(game_)) table = grab->sitDown(account);
    if (game_ == GAME_TEXAS) table = texas_.sitDown(account);
    if (game_ == GAME_SHOWHAND) table = showhand_.sitDown(account);
    if (game_ == GAME_JINHUA) table = jinhua_.sitDown(account);
    if (game_ == GAME_DIZHU) table = dizhu_.sitDown(account);
    // Both banker tables are left before one of them is taken, so a login that moves from one to
    // the other does not keep the old seat. After sitDown below, these calls would remove the
    // player just seated.
    baccarat_.leave();
    niuniu2_.leave();
    // Banker niuniu brings its own login text, which replaces the common one built above.
    if (game_ == GAME_NIUNIU2) replies[0] = niuniu2_.loginReply(room, account);
    // The caller's time goes in at the login, as this table's rounds run by the same clock that
    // tick passes on.
    if (BankerDemoTable* banker = bankerTable()) table = banker->sitDown(account, now);
    // The login reply stays at the front, with the table's texts after it in their own order.
    for (std::string& t : table) replies.push_back(std::move(t));
    return replies;
}

}  // namespace demo
}  // namespace runner
