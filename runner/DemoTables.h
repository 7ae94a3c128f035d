// What the runner's demo services answer (runner/DemoServices.h): the operator service's replies
// to the client's requests and the demo game server's replies to the client's messages. All of it
// lives in DemoTables.cpp, in one place, so the demo's behaviour reads as a table; the hands of the
// tables are in the Demo*.cpp files beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/PlatformInfo.h"
#include "runner/DemoBaccarat.h"
#include "runner/DemoFishing.h"
#include "runner/DemoGrabTable.h"
#include "runner/DemoJinhua.h"
#include "runner/DemoDizhu.h"
#include "runner/DemoNiuniu2.h"
#include "runner/DemoShowhand.h"
#include "runner/DemoShuihu.h"
#include "runner/DemoTexas.h"
#include "runner/DemoWheel.h"

namespace runner {
namespace demo {

// The account and password the built-in script logs in with.
extern const char* const kAccount;
extern const char* const kPassword;

// The operator service's reply body to a POST to `path` ("/data/login.ashx" or
// "/data/client_data.ashx", with or without the leading "/" and the trailing "?") with `body`;
// nothing when the service does not know the request (it answers 404 then). The rooms of the
// room lists are at 127.0.0.1:`gameServerPort`.
std::optional<std::string> operatorReply(const std::string& path, const std::string& body, int gameServerPort);

// The game id of a game key ("niuniu" 5), or 0.
int gameOfKey(const std::string& key);
// The game id whose rooms a room id belongs to (room ids are game id x 10 + 1 and + 2), or 0.
int gameOfRoom(int roomId);
// The id of the first room in a game's room list.
int firstRoomOf(int gameId);

// The demo game server's side of a connection: its replies (texts without their zero byte) to
// one text from the client, as it arrives on the wire ("!^^!1@51&demo01&KEY$$"). A login to a
// niuniu, three-card points, Texas hold'em, show hand, jinhua or dou dizhu room seats the player at
// that game's demo table, whose hands go on with the player's moves and continue; the leave
// messages take the player away. A login to a baccarat or banker niuniu room seats the player at
// that game's banker table, whose rounds run on its own clock.
class GameServerReplies {
public:
    // `now`: seconds of the caller's clock, for the tables that run on their own clock (baccarat).
    std::vector<std::string> answer(const std::string& received, double now = 0);
    // The texts those tables' clocks make due by `now`, to the last connection.
    std::vector<std::string> tick(double now);

    // The tables, for a look at their state.
    const NiuniuTable& niuniu() const { return niuniu_; }
    const PointsTable& points() const { return points_; }
    const TexasTable& texas() const { return texas_; }
    const ShowhandTable& showhand() const { return showhand_; }
    const FishingRoom& fishing() const { return fishing_; }
    const ShuihuTable& shuihu() const { return shuihu_; }
    const JinhuaTable& jinhua() const { return jinhua_; }
    const BaccaratTable& baccarat() const { return baccarat_; }
    const WheelTable& car() const { return car_; }
    const WheelTable& ring() const { return ring_; }
    const DizhuTable& dizhu() const { return dizhu_; }
    const BankerNiuniuTable& niuniu2() const { return niuniu2_; }
    const WheelTable& plate() const { return plate_; }

private:
    // The grab table of a game (niuniu, three-card points), or nullptr.
    GrabTable* grabTableOf(int game);
    // The banker table of the last login's game, or nullptr.
    BankerDemoTable* bankerTable();

    NiuniuTable niuniu_;
    PointsTable points_;
    TexasTable texas_;
    ShowhandTable showhand_;
    FishingRoom fishing_;
    ShuihuTable shuihu_;
    JinhuaTable jinhua_;
    BaccaratTable baccarat_;
    WheelTable car_{GAME_DDCHE};
    WheelTable ring_{GAME_FFNIAO};
    DizhuTable dizhu_;
    BankerNiuniuTable niuniu2_;
    WheelTable plate_{GAME_UUPAN};
    WheelTable fruit_{GAME_SSGOO};
    int game_ = 0;  // the game of the last login's room
};

}  // namespace demo
}  // namespace runner
