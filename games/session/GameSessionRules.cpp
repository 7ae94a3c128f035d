/*
 * Builds the table of session settings, one row per game, and finds a game's row in it. A row
 * begins with the defaults of GameSessionRules and is changed by chained Row steps; three helper
 * functions give related games a shared start, which a game's own later steps may override. The
 * first lookup builds the table, which then stays unchanged until the program ends, so callers may
 * keep pointers into it. A lookup goes by position and then checks the id stored in the row, so
 * the order of the rows matters as much as their content.
 */
#include "games/session/GameSessionRules.h"

#include <array>
#include <utility>

#include "engine/base/Log.h"
#include "lobby/PlatformInfo.h"

namespace {

using namespace SessionMsg;

// A row in the making: the defaults of GameSessionRules, changed by one step per difference.
class Row {
public:
    Row(int gameId, const char* title) {
        r_.gameId = gameId;
        r_.title = title;
    }
    // Implicit, so that a chain of steps can stand directly as an element of the table; the
    // finished row is copied out of the builder.
    operator GameSessionRules() const { return r_; }

    Row& handover(DelegateHandover when) { return set(r_.handover, when); }
    Row& connectBeforeLayout() { return set(r_.connectBeforeLayout, true); }
    Row& leave(std::vector<int> ids) { return set(r_.leaveMessages, std::move(ids)); }
    // A seat table's leave: MsgCancelGroup, then the game's own leave message.
    Row& seatLeave(int leaveGameId) {
        // Keeps the single leave id and the list in step: seatLeave(27) stores leaveGameId 27 and
        // the list 8, 27. A row that calls leave() alone keeps the default leaveGameId, 102.
        r_.leaveGameId = leaveGameId;
        return leave({MsgCancelGroup, leaveGameId});
    }
    Row& showCursorOnLeave() { return set(r_.showCursorOnLeave, true); }
    Row& designRestore(DesignRestore where) { return set(r_.designRestore, where); }
    Row& stageDesign(float width, float height) {
        // The scene tests only the width to see whether a game has its own size, so width and
        // height are set together.
        r_.stageDesignWidth = width;
        return set(r_.stageDesignHeight, height);
    }
    Row& leaveOnDestroy() { return set(r_.leaveOnDestroy, true); }
    Row& exitDialogAlwaysNew() { return set(r_.exitDialogAlwaysNew, true); }
    Row& heartbeatEvery(float seconds) { return set(r_.heartbeatInterval, seconds); }
    Row& heartbeatStarts(std::vector<HeartbeatStart> starts) { return set(r_.heartbeatStarts, std::move(starts)); }
    Row& heartbeatSingles(std::vector<int> ids) { return set(r_.heartbeatSingles, std::move(ids)); }
    Row& heartbeatStopsAtSettlement() { return set(r_.heartbeatStopsAtSettlement, true); }
    // The round-over flag, set by the settlement; the continue request asks for the next deal.
    Row& roundOver(int settlementId, int continueId) {
        // Rows that skip this step keep the flag off and both ids at 0, which stands for no
        // settlement and no next deal.
        r_.hasRoundOverFlag = true;
        r_.settlementId = settlementId;
        return set(r_.continueId, continueId);
    }
    Row& requestsMarquee() { return set(r_.requestsMarquee, true); }
    Row& showsMarquee() { return set(r_.showsMarquee, true); }
    Row& notice(float x, float y) {
        r_.noticeX = x;
        return set(r_.noticeY, y);
    }
    Row& music(std::vector<std::string> files) { return set(r_.music, std::move(files)); }
    Row& menu(MenuPlacement placement) { return set(r_.menu, placement); }
    Row& boxScale(float scale) { return set(r_.boxScale, scale); }

private:
    // Assigns one field and returns the row so that steps can be chained. The forwarding lets a
    // step that took a vector by value move it into the row instead of copying it again.
    template <class Field, class Value>
    Row& set(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        return *this;
    }

    GameSessionRules r_;
};

// Texas hold'em, show hand, jinhua, niuniu, three-card points: a five-seat table whose heartbeat
// runs from each table snapshot to the settlement.
Row seatTable(int gameId, const char* title) {
    // The chain yields a reference to the temporary Row; returning by value copies it before the
    // temporary ends.
    return Row(gameId, title)
        .handover(DelegateHandover::OnEnterAfterLayout)
        .seatLeave(MsgLeaveGame)
        .heartbeatEvery(6)
        .heartbeatStarts({{MsgTableSnapshot, 1}})
        .heartbeatStopsAtSettlement()
        .roundOver(MsgGameOver, MsgContinue)
        .requestsMarquee()
        .showsMarquee();
}

// Baccarat and banker niuniu: no leave message; the heartbeat starts with the room.
Row bankerTable(int gameId, const char* title) {
    // One beat goes out as soon as the room is entered, and the next follows 8 seconds later.
    return Row(gameId, title).showCursorOnLeave().heartbeatEvery(8).heartbeatStarts({{MsgEnterRoom, 1}});
}

// The four wheel games: connect before the layout; the heartbeat starts with the login reply.
Row wheelGame(int gameId, const char* title) {
    // The hand-over must stay at its default: onEnter returns from its connect-first branch before
    // it reaches the after-layout hand-over, so a row asking for that one would connect without
    // its delegate.
    return Row(gameId, title).connectBeforeLayout().leave({MsgLeaveGame}).heartbeatStarts({{MsgLogin, 1}});
}

// Row i is game i + 1 (the lookup refuses a row of another game).
std::array<GameSessionRules, kLastGameId - kFirstGameId + 1> makeTable() {
    // Each step assigns, so the last call wins: Texas hold'em gets the leave list 8, 102 from
    // seatTable and ends with 8, 27, and its settlement and continue ids become 25 and 26. Fishing
    // starts its timer with 0 beats, so its first heartbeat comes 6 seconds after the room entry.
    // The roulette plate starts the timer at the login and sends one extra beat at the room entry
    // without restarting it.
    return {
        seatTable(GAME_TEXAS, "Texas hold'em")
            .seatLeave(MsgTexasLeaveGame)
            .roundOver(MsgTexasGameOver, MsgTexasContinue)
            .music({"Sound/dz_sh/dz_music_bg.mp3"}),
        seatTable(GAME_SHOWHAND, "Show hand")
            .handover(DelegateHandover::InInitGameConfig)
            .exitDialogAlwaysNew()
            .music({"Sound/dz_sh/dz_music_bg.mp3"}),
        // The login step sends a heartbeat of its own just before the start step sends another;
        // the table reset runs the continue step, which starts it anew.
        Row(GAME_DIZHU, "Dou dizhu")
            .handover(DelegateHandover::InInit)
            .leave({MsgLeaveGame, MsgCancelGroup})
            .heartbeatStarts({{MsgLogin, 2}, {MsgTableReset, 1}})
            .roundOver(MsgGameOver, MsgContinue)
            .requestsMarquee()
            .showsMarquee()
            .notice(280, 610)
            .music({"dizhu/dizhubgm.mp3", "dizhu/MusicEx_Exciting.mp3", "dizhu/MusicEx_Normal.mp3",
                    "dizhu/MusicEx_Normal2.mp3", "dizhu/MusicEx_Welcome.mp3"}),
        seatTable(GAME_JINHUA, "Three-card jinhua").music({"Sound/Jinhua/jinhua_bg.mp3"}),
        seatTable(GAME_NIUNIU, "Niuniu").music({"Sound/niuniu/nn_bg.mp3"}),
        Row(GAME_FISHING, "Fishing")
            .handover(DelegateHandover::OnEnterAfterLayout)
            .leave({MsgLeaveGame})
            .designRestore(DesignRestore::AfterLeaveMessages)
            .stageDesign(800, 450)
            .heartbeatEvery(6)
            .heartbeatStarts({{MsgEnterRoom, 0}})
            .showsMarquee()
            .music({"Sound/fishing/FISHBGSound0.mp3", "Sound/fishing/FISHBGSound1.mp3",
                    "Sound/fishing/FISHBGSound2.mp3"})
            .menu(MenuPlacement::Fishing)
            .boxScale(0.7f),
        bankerTable(GAME_BACCARAT, "Baccarat").music({"Sound/baccarat/BJL_Bg.mp3"}),
        Row(GAME_SHUIHU, "Reel slot")
            .handover(DelegateHandover::InInit)
            .leave({MsgLeaveGame})
            .leaveOnDestroy()
            .exitDialogAlwaysNew()
            .heartbeatStarts({{MsgLogin, 1}})
            .requestsMarquee()
            .showsMarquee()
            .menu(MenuPlacement::Shuihu),
        wheelGame(GAME_DDCHE, "Car-logo wheel").music({"Sound/benz/Benz_wait.mp3"}),
        wheelGame(GAME_FFNIAO, "Birds and beasts").music({"Animal/animal_bgm.mp3"}),
        seatTable(GAME_YEYEYE, "Three-card points").music({"Sound/yeyeye/ye_bg2.mp3", "Sound/yeyeye/ye_bg1.mp3"}),
        bankerTable(GAME_NIUNIU2, "Banker niuniu").music({"Sound/Niuniu2/NN2_Bg.mp3"}),
        wheelGame(GAME_SSGOO, "Fruit machine")
            .designRestore(DesignRestore::BeforeLeaveMessages)
            .music({"Sound/SSGoo/bg1.mp3", "Sound/SSGoo/bg2.mp3", "Sound/SSGoo/bg3.mp3", "Sound/SSGoo/bg4.mp3",
                    "Sound/SSGoo/bg5.mp3"})
            .menu(MenuPlacement::SSGoo),
        wheelGame(GAME_UUPAN, "Roulette plate")
            .showCursorOnLeave()
            .heartbeatSingles({MsgEnterRoom})
            .music({"Sound/UUpan/gamebgmusic.mp3"}),
    };
}

}  // namespace

const GameSessionRules* findSessionRules(const GameSessionRules* rows, int count, int gameId) {
    // Game 3 reads index 2, while id 0 gives -1 and id 15 gives 14, both outside a table of 14
    // rows.
    const int index = gameId - kFirstGameId;
    if (index < 0 || index >= count) return nullptr;
    const GameSessionRules& row = rows[index];
    // Keeps a game from running with another game's messages. A row left out of the list would
    // shift the later ones down and leave a default row with id 0 at the end, so every shifted
    // game is refused here.
    if (row.gameId != gameId) {
        engine::log("session rules: row %d is game %d, not game %d; the game has no rules", index, row.gameId, gameId);
        return nullptr;
    }
    return &row;
}

const GameSessionRules* gameSessionRules(int gameId) {
    // Built once, on the first call, even if several threads arrive together. Scenes and delegates
    // hold on to the row itself rather than a copy, so the table has to outlive them.
    static const auto table = makeTable();
    return findSessionRules(table.data(), int(table.size()), gameId);
}

const GameSessionRules& gameSessionRulesOrDefaults(int gameId, const char* who) {
    // Static because a reference to it is returned.
    static const GameSessionRules none;
    if (const GameSessionRules* rules = gameSessionRules(gameId)) return *rules;
    engine::log("%s: game %d has no session rules", who, gameId);
    return none;
}
