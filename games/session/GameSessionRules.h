// How each of the fourteen games runs its session with its game server: when it hands its
// delegate to the connection, what it sends when it leaves, when its heartbeat runs, which lost
// links it forgives, which music it plays. One row per game; the session scene and delegate
// (GameSessionScene, GameSessionDelegate) read their game's row and do the rest the same way for
// every game.
#pragma once

#include <string>
#include <vector>

// Message ids that several games share (each game may name them again in its own enumeration).
namespace SessionMsg {
enum Id {
    MsgLogin = 1,
    MsgEnterRoom = 5,
    MsgCancelGroup = 8,
    MsgTableReset = 9,
    MsgTableSnapshot = 10,
    MsgGameOver = 60,
    MsgMarquee = 91,
    MsgContinue = 101,
    MsgLeaveGame = 102,
    MsgHeartbeat = 250,
    MsgWarning = 254,
    MsgWarningAndExit = 255,
    // Texas hold'em's own ids for the settlement, the continue request and the leave message.
    MsgTexasGameOver = 25,
    MsgTexasContinue = 26,
    MsgTexasLeaveGame = 27,
};
}  // namespace SessionMsg

// When the scene makes its delegate the connection's delegate. In every case it is before the
// first connect.
enum class DelegateHandover {
    InInit,              // when the scene is built
    OnEnterBeforeLayout, // when it enters the stage, before it builds its nodes
    OnEnterAfterLayout,  // when it enters the stage, after it built its nodes
    InInitGameConfig,    // inside initGameConfig, just before the connect
};

// Where the leave step puts the lobby's design size back.
enum class DesignRestore {
    None,
    BeforeLeaveMessages,
    AfterLeaveMessages,
};

// The corner menu's placement and skin.
enum class MenuPlacement { Default, Fishing, Shuihu, SSGoo };

// A message that (re)starts the heartbeat: the running timer is dropped, `beatsAtOnce` heartbeats
// go out at once and the repeating timer starts anew.
struct HeartbeatStart {
    int messageId;
    int beatsAtOnce;
};

// Every field has the value most games use, so a row states only where its game differs.
struct GameSessionRules {
    int gameId = 0;      // PLATFORM_GAMELIST value, 1 to 14 (0: no game)
    std::string title;   // the game's name on its session screen

    DelegateHandover handover = DelegateHandover::OnEnterBeforeLayout;
    bool connectBeforeLayout = false;  // the wheel games connect before they build their nodes

    // Leaving: the messages in order (no fields), and the other steps.
    std::vector<int> leaveMessages;
    // The game's own leave message (Texas hold'em has its own id). A seat table's leave messages
    // are MsgCancelGroup and then this one, which SeatGameDelegate::sendExit sends alone.
    int leaveGameId = SessionMsg::MsgLeaveGame;
    bool showCursorOnLeave = false;  // the view's mouse cursor is made visible first
    DesignRestore designRestore = DesignRestore::None;
    // The game's own design size while it is on the stage (0 x 0: the lobby's). The mouse cursor is
    // hidden while it is in force.
    float stageDesignWidth = 0;
    float stageDesignHeight = 0;
    // The exit question only replaces the scene; the scene's destructor then sends the leave
    // messages, stops the sound and closes the connection. Fatal boxes still run the leave step.
    bool leaveOnDestroy = false;
    bool exitDialogAlwaysNew = false;  // the exit question uses showMulUIDialog

    // Heartbeat.
    float heartbeatInterval = 10;  // seconds
    std::vector<HeartbeatStart> heartbeatStarts;
    std::vector<int> heartbeatSingles;  // messages that send one heartbeat and leave the timer as it is
    bool heartbeatStopsAtSettlement = false;

    // Round-over flag: set by the settlement message, cleared by the login reply and the table
    // reset; while it is set a dropped link shows no box.
    bool hasRoundOverFlag = false;
    int settlementId = 0;  // 0: none
    int continueId = 0;    // 0: the game asks for no next deal

    // Scrolling notice.
    bool requestsMarquee = false;  // sends MsgMarquee after the login reply
    bool showsMarquee = false;     // shows the server's MsgMarquee on its notice line
    float noticeX = 270;
    float noticeY = 600;

    // Looping background music: one of the files, drawn at random (none: no music).
    std::vector<std::string> music;
    MenuPlacement menu = MenuPlacement::Default;
    float boxScale = 1;  // scale of the game's message boxes
};

// The row of a game (1 to 14); nullptr for any other value, and for a game whose row in the table
// names another game (with a log line; the table's test keeps that from happening).
const GameSessionRules* gameSessionRules(int gameId);

// The row of a game, or, with a log line naming `who`, the defaults of a row (no leave messages,
// no heartbeat starts) for a game without one.
const GameSessionRules& gameSessionRulesOrDefaults(int gameId, const char* who);

// The lookup behind gameSessionRules over any table whose row i is meant for game i + 1: the row of
// gameId, or nullptr for an id outside the table and, with a log line, for a row of another game.
const GameSessionRules* findSessionRules(const GameSessionRules* rows, int count, int gameId);
