// Banker niuniu's protocol object on the banker-table base: four areas, one can-bet value for the
// table, the player's own bet limit (the can-chip number: half the gold less the round's bets,
// the gold not lowered by bets), the login's can-chip number in field 5, a history of one WinMask
// character a round (extended by the grid, not here), and a result of eleven ";" parts: five
// hands (five cards, the type, a value not used, the win flag), the banker's and the own win and
// commission, the own gold and result total. Codes 52 and 55 have texts of their own; 52's text
// ends with the amount that may still be bet.
//
// Checked besides the base's checks (which drop a message whose result has fewer than eleven
// parts or lacks its money), each with a log line: a hand of fewer than eight values, with a card code outside 0 to
// 54 or a type outside 0 to 10 is skipped (shown empty).
#pragma once

#include "games/banker/BankerTableDelegate.h"
#include "games/banker/niuniu2/NN2Types.h"

class NN2GameDelegate final : public BankerTableDelegate<BankerNiuniuGame, NN2RoomInfo> {
public:
    NN2GameDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit NN2GameDelegate(Scene* scene)
        : NN2GameDelegate(static_cast<IBankerSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

protected:
    void onLoginExtra(const NetMessage& m) override;
    void readRoomExtras(const NetMessage& m, const Place& where) override;
    void readRoundResult(const char* text, const Place& where) override;
    void onRoundResult(const NetMessage& m, const Place& where) override;
    void applyAcceptedBet(double amount) override;
    std::string betRefusalText(int code) override;

private:
    void readHand(int hand, const char* text, const Place& where);
};
