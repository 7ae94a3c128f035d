// What the runner's demo services answer (runner/DemoServices.h): the operator service's replies
// to the client's requests and the demo game server's replies to the client's messages. All of it
// lives in DemoTables.cpp, in one place, so the demo's behaviour reads as a table; the hands of the
// niuniu table are in DemoNiuniu.cpp beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/PlatformInfo.h"
#include "runner/DemoNiuniu.h"
#include "runner/DemoShowhand.h"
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
// niuniu, Texas hold'em or show hand room seats the player at that game's demo table, whose hands
// go on with the player's moves and continue; the leave messages take the player away.
class GameServerReplies {
public:
    std::vector<std::string> answer(const std::string& received);

    // The tables, for a look at their state.
    const NiuniuTable& niuniu() const { return niuniu_; }
    const TexasTable& texas() const { return texas_; }
    const ShowhandTable& showhand() const { return showhand_; }
    const WheelTable& car() const { return car_; }
    const WheelTable& ring() const { return ring_; }
    const WheelTable& plate() const { return plate_; }

private:
    NiuniuTable niuniu_;
    TexasTable texas_;
    ShowhandTable showhand_;
    WheelTable car_{GAME_DDCHE};
    WheelTable ring_{GAME_FFNIAO};
    WheelTable plate_{GAME_UUPAN};
    WheelTable fruit_{GAME_SSGOO};
    int game_ = 0;  // the game of the last login's room
};

}  // namespace demo
}  // namespace runner
