// Dou dizhu's end of the game-server connection: it owns the card logic, the records and the
// three hands (by view), turns every message into record changes and one call of the table scene
// (IDDZSceneCallback), and sends the player's calls, doubling, trustee mode and plays.
//
// The session part (GameSessionDelegate, the game's row in GameSessionRules) takes the login on
// connect, the heartbeat, the round-over flag, the server's warnings and notice, the lost links and
// the continue request; a SessionRelay routes its reports to the scene's onSystemMessage,
// onSystemDisconnect and onMarquee.
//
// Values from the server are checked before they index anything. Seats lie in 0 to 2 (readSeat
// with a table of three) and become views only while the own seat is known (after a snapshot): a
// message whose seat is missing or outside, or that needs a view while the own seat is unknown, is
// dropped; so is one that lacks a field it reads. A money amount that is missing or empty is not 0
// (readMoney): the login reply and the snapshot without the coins are dropped, a hand record
// without its coins and a settlement record without its coin change are skipped. Card numbers
// are read as integers and must lie in 0 to 54, else the message (or, in a list of records, the
// record) is dropped. Card lists are read to at most 20 cards (3 for the bottom cards), lists of
// seat records to at most 3; where a count travels beside its list, the list wins. Each of these
// is one log line naming the message.
#pragma once

#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "games/dizhu/DDZRecords.h"
#include "games/dizhu/DDZSceneCallback.h"
#include "games/dizhu/logic/DDZGameLogic.h"
#include "games/session/GameSessionDelegate.h"
#include "games/session/SessionFields.h"
#include "games/session/SessionRelay.h"

namespace DDZ {

// Dou dizhu's message ids beyond the shared ones.
enum DDZMsg {
    MsgGameBegin = 11,
    MsgDeal = 12,
    MsgResend = 13,
    MsgCallScore = 15,
    MsgCallScoreResult = 16,
    MsgAddDouble = 17,
    MsgAddDoubleResult = 18,
    MsgLandlordCards = 19,
    MsgTrustee = 21,
    MsgTrusteeState = 22,
    MsgFirstRound = 23,
    MsgOutCard = 24,
    MsgOutCardResult = 25,
    MsgRoundEnd = 26,
    MsgHandsLeft = 27,
    MsgOwnCards = 51,
    MsgPlayerDisconnect = 119,
    MsgPlayerReconnect = 120,
};

// An amount as the wire and the table show it: "%g" below 1e6 (in size), plain digits (up to two
// decimals, no trailing zeros) from 1e6 on, where "%g" would write an exponent.
std::string formatAmount(double amount);

class DDZGameDelegate final : public GameSessionDelegate {
public:
    // Both are borrowed.
    DDZGameDelegate(IDDZSceneCallback* scene, IGameSessionCallback* session);
    // The table scene, which implements both interfaces.
    template <class Scene>
    explicit DDZGameDelegate(Scene* scene)
        : DDZGameDelegate(static_cast<IDDZSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    // The records, hands, hint state, current turn and sort style back to their reset values.
    void resetGame();

    const DDZRoomInfo& getRoomInfo() const { return room_; }
    // A view 0 to 2; a blank record (with a log line) for any other number.
    const DDZPlayerInfo& getPlayerInfo(int view) const;
    const LastOutCardInfo& getLastOutCardInfo() const { return lastOut_; }
    // The 54 bytes of the hand of a view (zero bytes for the others' cards); an empty hand for any
    // other number.
    const BYTE* getCardList(int view) const;
    int getCardListCount(int view) const;
    int getSortStyle() const { return sortStyle_; }
    // 0 or 1; any other value is taken as 0 (with a log line).
    void setSortStyle(int style);
    // The view whose turn it is; -1 while none (after the own play, the settlement, a reset).
    int getCurrentOutCardID() const { return currentTurn_; }
    // The view of a server seat; -1 for a seat outside 0 to 2 or while the own seat is unknown.
    int SeatID2ViewID(int seat) const;
    const DDZGameLogic& getLogic() const { return logic_; }

    // Sorts the hand of the view in the style (which becomes the sort style) and hands the scene
    // a copy through sortCardListBoard.
    void sortCardList(int view, int style);
    // The selection may be played on the cards to beat.
    bool canOutCard(const std::vector<BYTE>& cards) const;

    // The hint button: the next stronger set is raised, or a pass goes out when nothing beats the
    // table and no cycle is running (then true).
    bool tipAutoOutCard();
    // A touch on the hand of `view` ended with these cards selected.
    void autoOutCheck(int view, const std::vector<BYTE>& cards);
    void resetSearch();
    const BYTE* getSearchCard() const { return searchCards_; }
    int getSearchCardCount() const { return searchCount_; }

    // Senders.
    void sendExit();
    // points x base stake ("%g"); 0 is no call. A call while the base stake is not above 0 is not
    // sent (log line).
    void sendCallScore(int points);
    void sendAddDouble(bool doubled);
    void sendAuto(bool on);
    // The single byte 0xFF passes ("-1"); otherwise the cards, highest fine weight first, as wire
    // numbers joined by ",". A byte that is no card (0x00 too) refuses the play (log line).
    void sendOutCard(const std::vector<BYTE>& cards);
    void sendContinueGame() { sendContinue(); }
    void sendLeaveGame();

    // A quiet drop at round over also stops the heartbeat (the reconnect's login starts it again).
    void onDisconnected() override;

protected:
    // A login reply that lacks its fields or the coins is dropped whole (log line) before the
    // session part acts on it.
    bool admits(const NetMessage& message) override;
    void onLoginReply(NetMessage& message) override;
    void onGameMessage(NetMessage& message) override;

private:
    using Place = MessagePlace;

    // The scene's answers to the session's reports.
    struct SessionReports {
        IDDZSceneCallback* scene;
        void onWarning(std::string& text, bool fatal);
        void onGameMarquee(std::string& text, int passes);
    };

    bool readView(const char* text, int& view, const Place& where) const;
    bool ownSeatKnown(const Place& where) const;
    // A "," list of wire card numbers as card bytes, at most `limit`; an empty text is no cards.
    static bool readCardBytes(const char* text, int limit, BYTE* out, int& count, const Place& where);
    // The hand of `view` replaced by the cards; the places behind them zeroed.
    void setHand(int view, const BYTE* cards, int count);
    int heldCards(int view) const;

    void onTableSnapshot(const NetMessage& m, const Place& where);
    void readSnapshotSeat(int seat, const char* record, const Place& where);
    void onGameBegin(const NetMessage& m, const Place& where);
    void onDeal(const NetMessage& m, const Place& where);
    void onLandlordCards(const NetMessage& m, const Place& where);
    void onFirstRound(const NetMessage& m, const Place& where);
    void onTurn(const NetMessage& m, const Place& where);
    void onPlayResult(const NetMessage& m, const Place& where);
    void onRoundEnd(const NetMessage& m, const Place& where);
    void onHandsLeft(const NetMessage& m, const Place& where);
    void onOwnCards(const NetMessage& m, const Place& where);
    void onGameOver(const NetMessage& m, const Place& where);
    // A message whose field `field` is a seat: its view, or false (message dropped).
    bool viewField(const NetMessage& m, unsigned field, int& view, const Place& where) const;

    SessionReports reports_;
    SessionRelay<SessionReports> relay_;
    IDDZSceneCallback* scene_;

    DDZGameLogic logic_;
    DDZRoomInfo room_;
    DDZPlayerInfo players_[kSeats];
    DDZPlayerInfo blank_;
    BYTE hands_[kSeats][kHandBytes] = {};
    int handCounts_[kSeats] = {};
    LastOutCardInfo lastOut_;
    BYTE searchCards_[kHandBytes] = {};
    int searchCount_ = 0;
    bool hintCycle_ = false;
    int sortStyle_ = 0;
    int currentTurn_ = kNoView;
};

}  // namespace DDZ
