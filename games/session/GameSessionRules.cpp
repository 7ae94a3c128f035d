#include "games/session/GameSessionRules.h"

#include <array>

#include "lobby/PlatformInfo.h"

namespace {

using namespace SessionMsg;

GameSessionRules base(int gameId, const char* title) {
    GameSessionRules r;
    r.gameId = gameId;
    r.title = title;
    r.handover = DelegateHandover::OnEnterBeforeLayout;
    r.connectBeforeLayout = false;
    r.showCursorOnLeave = false;
    r.designRestore = DesignRestore::None;
    r.stageDesignWidth = 0;
    r.stageDesignHeight = 0;
    r.leaveOnDestroy = false;
    r.exitDialogAlwaysNew = false;
    r.heartbeatInterval = 10;
    r.heartbeatStopsAtSettlement = false;
    r.hasRoundOverFlag = false;
    r.settlementId = 0;
    r.continueId = 0;
    r.requestsMarquee = false;
    r.showsMarquee = false;
    r.noticeX = 270;
    r.noticeY = 600;
    r.menu = MenuPlacement::Default;
    r.boxScale = 1;
    return r;
}

// Texas hold'em, show hand, jinhua, niuniu, three-card points: a five-seat table whose heartbeat
// runs from each table snapshot to the settlement.
GameSessionRules seatGame(int gameId, const char* title, std::vector<std::string> music) {
    GameSessionRules r = base(gameId, title);
    r.handover = DelegateHandover::OnEnterAfterLayout;
    r.leaveMessages = {MsgCancelGroup, MsgLeaveGame};
    r.heartbeatInterval = 6;
    r.heartbeatStarts = {{MsgTableSnapshot, 1}};
    r.heartbeatStopsAtSettlement = true;
    r.hasRoundOverFlag = true;
    r.settlementId = MsgGameOver;
    r.continueId = MsgContinue;
    r.requestsMarquee = true;
    r.showsMarquee = true;
    r.music = std::move(music);
    return r;
}

// Baccarat and banker niuniu: no leave message; the heartbeat starts with the room.
GameSessionRules bankerGame(int gameId, const char* title, const char* music) {
    GameSessionRules r = base(gameId, title);
    r.showCursorOnLeave = true;
    r.heartbeatInterval = 8;
    r.heartbeatStarts = {{MsgEnterRoom, 1}};
    r.music = {music};
    return r;
}

// The four wheel games: connect before the layout; the heartbeat starts with the login reply.
GameSessionRules wheelGame(int gameId, const char* title, std::vector<std::string> music) {
    GameSessionRules r = base(gameId, title);
    r.connectBeforeLayout = true;
    r.leaveMessages = {MsgLeaveGame};
    r.heartbeatStarts = {{MsgLogin, 1}};
    r.music = std::move(music);
    return r;
}

std::array<GameSessionRules, 14> makeTable() {
    GameSessionRules texas = seatGame(GAME_TEXAS, "Texas hold'em", {"Sound/dz_sh/dz_music_bg.mp3"});
    texas.leaveMessages = {MsgCancelGroup, MsgTexasLeaveGame};
    texas.settlementId = MsgTexasGameOver;
    texas.continueId = MsgTexasContinue;

    GameSessionRules showhand = seatGame(GAME_SHOWHAND, "Show hand", {"Sound/dz_sh/dz_music_bg.mp3"});
    showhand.handover = DelegateHandover::InInitGameConfig;
    showhand.exitDialogAlwaysNew = true;

    GameSessionRules dizhu = base(GAME_DIZHU, "Dou dizhu");
    dizhu.handover = DelegateHandover::InInit;
    dizhu.leaveMessages = {MsgLeaveGame, MsgCancelGroup};
    // The login step sends a heartbeat of its own just before the start step sends another; the
    // table reset runs the continue step, which starts it anew.
    dizhu.heartbeatStarts = {{MsgLogin, 2}, {MsgTableReset, 1}};
    dizhu.hasRoundOverFlag = true;
    dizhu.settlementId = MsgGameOver;
    dizhu.continueId = MsgContinue;
    dizhu.requestsMarquee = true;
    dizhu.showsMarquee = true;
    dizhu.noticeX = 280;
    dizhu.noticeY = 610;
    dizhu.music = {"dizhu/dizhubgm.mp3", "dizhu/MusicEx_Exciting.mp3", "dizhu/MusicEx_Normal.mp3",
                   "dizhu/MusicEx_Normal2.mp3", "dizhu/MusicEx_Welcome.mp3"};

    GameSessionRules fishing = base(GAME_FISHING, "Fishing");
    fishing.handover = DelegateHandover::OnEnterAfterLayout;
    fishing.leaveMessages = {MsgLeaveGame};
    fishing.designRestore = DesignRestore::AfterLeaveMessages;
    fishing.stageDesignWidth = 800;
    fishing.stageDesignHeight = 450;
    fishing.heartbeatInterval = 6;
    fishing.heartbeatStarts = {{MsgEnterRoom, 0}};
    fishing.showsMarquee = true;
    fishing.music = {"Sound/fishing/FISHBGSound0.mp3", "Sound/fishing/FISHBGSound1.mp3",
                     "Sound/fishing/FISHBGSound2.mp3"};
    fishing.menu = MenuPlacement::Fishing;
    fishing.boxScale = 0.7f;

    GameSessionRules shuihu = base(GAME_SHUIHU, "Reel slot");
    shuihu.handover = DelegateHandover::InInit;
    shuihu.leaveMessages = {MsgLeaveGame};
    shuihu.leaveOnDestroy = true;
    shuihu.exitDialogAlwaysNew = true;
    shuihu.heartbeatStarts = {{MsgLogin, 1}};
    shuihu.requestsMarquee = true;
    shuihu.showsMarquee = true;
    shuihu.menu = MenuPlacement::Shuihu;

    GameSessionRules points = seatGame(GAME_YEYEYE, "Three-card points",
                                       {"Sound/yeyeye/ye_bg2.mp3", "Sound/yeyeye/ye_bg1.mp3"});

    GameSessionRules ssgoo = wheelGame(GAME_SSGOO, "Fruit machine",
                                       {"Sound/SSGoo/bg1.mp3", "Sound/SSGoo/bg2.mp3", "Sound/SSGoo/bg3.mp3",
                                        "Sound/SSGoo/bg4.mp3", "Sound/SSGoo/bg5.mp3"});
    ssgoo.designRestore = DesignRestore::BeforeLeaveMessages;
    ssgoo.menu = MenuPlacement::SSGoo;

    GameSessionRules uupan = wheelGame(GAME_UUPAN, "Roulette plate", {"Sound/UUpan/gamebgmusic.mp3"});
    uupan.showCursorOnLeave = true;
    uupan.heartbeatSingles = {MsgEnterRoom};

    return {texas,
            showhand,
            dizhu,
            seatGame(GAME_JINHUA, "Three-card jinhua", {"Sound/Jinhua/jinhua_bg.mp3"}),
            seatGame(GAME_NIUNIU, "Niuniu", {"Sound/niuniu/nn_bg.mp3"}),
            fishing,
            bankerGame(GAME_BACCARAT, "Baccarat", "Sound/baccarat/BJL_Bg.mp3"),
            shuihu,
            wheelGame(GAME_DDCHE, "Car-logo wheel", {"Sound/benz/Benz_wait.mp3"}),
            wheelGame(GAME_FFNIAO, "Birds and beasts", {"Animal/animal_bgm.mp3"}),
            points,
            bankerGame(GAME_NIUNIU2, "Banker niuniu", "Sound/Niuniu2/NN2_Bg.mp3"),
            ssgoo,
            uupan};
}

}  // namespace

const GameSessionRules* gameSessionRules(int gameId) {
    static const std::array<GameSessionRules, 14> table = makeTable();
    if (!isGameId(gameId)) return nullptr;
    return &table[size_t(gameId - kFirstGameId)];
}
