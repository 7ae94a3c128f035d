// The slot's protocol object: it owns the records and the result calculator, turns every message
// of the game server into record changes and one call of the scene (IShuihuSceneCallback), and
// sends the player's spins, double-ups, bonus draws, sub-game changes and rank requests.
//
// The session part (GameSessionDelegate, with the slot's row) takes the warnings, the notice, the
// marquee request after the login and the heartbeat around the game's own handling.
//
// Values from the server are checked before they index or divide anything, each with one log line
// naming the message: every reply needs its listed field count; a grid is exactly 15 symbols 0 to
// 8, bonus icons four symbols 0 to 8, a stop lamp 0 to 23, dice two values 1 to 6, a double-up
// result 0 to 2; the money of a reply (balances, wins, the bonus total) must be there, since a
// missing amount is not 0, and finite (readMoney) (the single-precision ones in a float's range, as must be
// the held win a bonus draw adds to), and wins not below 0; a negative draw count reads as 0. A
// bad spin reply is dropped and reported (onShuihuResultDropped) so the slot is ready again; other
// bad replies are dropped whole. A MsgEnterRoom whose base stake is not finite or holds no whole
// hundredth is dropped, so no credit is counted with it. A rank record is taken as received: a
// part it lacks, or a time that does not convert, gives an empty text.
#pragma once

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"
#include "games/shuihu/ShuihuRecords.h"
#include "games/shuihu/ShuihuSceneCallback.h"
#include "games/shuihu/ShuihuSlotResultCalculator.h"

namespace ShuihuMsg {
enum Id {
    MsgLogin = 1,
    MsgEnterRoom = 5,
    MsgSceneChange = 7,
    MsgBet = 10,
    MsgBonusDraw = 11,
    MsgBonusTimes = 12,
    MsgDoubleUp = 20,
    MsgSlotRank = 30,
    MsgPrizeNotice = 66,
    MsgMarquee = 91,
    MsgLeaveGame = 102,
    MsgHeartbeat = 250,
};
}  // namespace ShuihuMsg

class SHuGameDelegate final : public GameSessionDelegate {
public:
    static constexpr const char* kName = "shuihu";
    static constexpr int kLamps = 24;
    static constexpr int kBonusIcons = 4;

    // Both are borrowed. Seeds the slot's generator with the time and makes the first grid, one
    // without a win.
    SHuGameDelegate(IShuihuSceneCallback* scene, IGameSessionCallback* session);
    // The scene, which implements both interfaces.
    template <class Scene>
    explicit SHuGameDelegate(Scene* scene)
        : SHuGameDelegate(static_cast<IShuihuSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    MaliGameInfo* getMaliGameInfo() { return &mali_; }
    ShuihuGameInfo* getShuihuGameInfo() { return &game_; }
    BibeiGameInfo* getBibeiGameInfo() { return &bibei_; }
    ShuihuRoomInfo* getRoomInfo() { return &room_; }
    ShuihuPlayerInfo* getPlayerInfo() { return &player_; }
    ShuihuSlotResultCalculator* getSlotResultCalculator() { return &calculator_; }
    const ShuihuPlayerInfo& player() const { return player_; }
    const ShuihuRoomInfo& room() const { return room_; }

    // MsgSceneChange with the sub-game's name ("bibei").
    void sendChangeScene(const std::string& name);
    // MsgBet: the bet per line as "%d" and the line count "9".
    void sendBetShuihu(int betPerLine);
    // MsgBonusDraw, no fields.
    void sendBetMali();
    // MsgDoubleUp: the stake in gold as "%f" and the choice as "%d" (0 small, 1 tie, 2 big).
    void sendBetBibei(float stake, int choice);
    void sendRank();
    void sendMarquee() { sendGameMarquee(); }
    // MsgLeaveGame.
    void sendExit();

    // "Shuihu_prize" with its first three "%s" filled in order with the texts (no printf: any
    // other "%" stays as it is; missing placeholders drop the texts left over).
    static std::string fillPrize(const std::string& format, const std::string& a, const std::string& b,
                                 const std::string& c);
    // Seconds since 1970 as local time "%d-%d-%d %02d:%02d"; "" for a text that is no number or a
    // time that does not convert.
    static std::string rankTime(const char* text);

protected:
    // The login reply without its fields or its balance is dropped before the session part sends
    // the notice request and starts the heartbeat with it.
    bool admits(const NetMessage& m) override;
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    // The scene's answers to the session's reports: warnings to its own boxes (a fatal one to the
    // box that leaves), the notice to the slot screen's line.
    struct SessionReports {
        IShuihuSceneCallback* scene;
        void onWarning(std::string& text, bool fatal);
        void onGameMarquee(std::string& text, int passes);
    };

    using Place = MessagePlace;

    void onEnterRoom(const NetMessage& m, const Place& where);
    void onSceneChange(const NetMessage& m, const Place& where);
    void onSpin(const NetMessage& m, const Place& where);
    bool readSpin(const NetMessage& m, const Place& where, int* grid, float& win, double& gold, int& draws);
    void onBonusDraw(const NetMessage& m, const Place& where);
    void onBonusTimes(const NetMessage& m, const Place& where);
    void onDoubleUp(const NetMessage& m, const Place& where);
    void onRank(const NetMessage& m, const Place& where);
    void onPrizeNotice(const NetMessage& m, const Place& where);

    SessionReports reports_;
    SessionRelay<SessionReports> relay_;
    IShuihuSceneCallback* scene_;
    ShuihuRoomInfo room_;
    ShuihuGameInfo game_;
    MaliGameInfo mali_;
    BibeiGameInfo bibei_;
    ShuihuPlayerInfo player_;
    ShuihuSlotResultCalculator calculator_;
};
