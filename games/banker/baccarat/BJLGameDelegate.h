// Baccarat's protocol object on the banker-table base: its room message carries the points
// history before the road, its result the round's road code, two points and eight ";" parts (the
// two sides' cards, the banker's and the own win and commission, the own gold and result total);
// an accepted bet lowers the own gold.
//
// Checked besides the base's checks, each with a log line: a side of more than three cards is
// dealt its first three, a side with a code outside 0 to 54 is dealt nothing; a round code under
// two characters leaves the road as it was; points that are not two digits give no points and no
// winner (no strip entry).
#pragma once

#include "games/banker/BankerTableDelegate.h"
#include "games/banker/baccarat/BJLTypes.h"

class BJLGameDelegate final : public BankerTableDelegate<BaccaratGame, BJLRoomInfo> {
public:
    BJLGameDelegate(IBankerSceneCallback* scene, IGameSessionCallback* session);
    template <class Scene>
    explicit BJLGameDelegate(Scene* scene)
        : BJLGameDelegate(static_cast<IBankerSceneCallback*>(scene), static_cast<IGameSessionCallback*>(scene)) {}

    // The winner of two points: the higher side, a tie when equal.
    static Point_Result winnerOf(int playerPoints, int bankerPoints);

protected:
    void readRoomExtras(const NetMessage& m, const Place& where) override;
    void readRoundResult(const char* text, const Place& where) override;
    void onRoundResult(const NetMessage& m, const Place& where) override;
    void applyAcceptedBet(double amount) override;

private:
    // The road gets this round's entry at its newest end, keeping the length it had on entering.
    void extendRoad(const std::string& code, const Place& where);
    void readSide(const char* text, std::vector<int>& cards, const Place& where);
};
