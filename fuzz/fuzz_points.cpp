// The three-card points game's delegate on hostile messages, with a scene that checks what it is
// told in place of the table (fuzz_pointstable runs the real one): every seat it receives, and the
// records it would copy after each message, must stay inside their tables (seats 0 to 4, player
// count 0 to 5, banker -1 or a seat, three card codes 0 to 54 a hand, hand types 0 to 12); the
// settlement lists are of one length, the own entry first and the others by amount, largest
// first; a stake list never stakes when its first record is empty. The scene runs the deal order
// the table would use and answers the grab, stake and show prompts through the senders.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include <cstring>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/points/YEGameDelegate.h"

namespace {

void check(bool holds, const char* what) {
    if (!holds) gcfuzz::fault(what);
}

bool isSeat(int seat) { return seat >= 0 && seat <= 4; }
bool isType(int type) { return type >= 0 && type < YE_CardType_Count; }

class CheckingScene final : public IYEUISceneCallback, public IGameSessionCallback {
public:
    YEGameDelegate* delegate = nullptr;
    int stakeReports = 0;

    void onLogin() override {}
    void onEnterRoom() override {}
    void onGameBegin() override {}
    void onQiangzhuang(float, int seat) override {
        check(isSeat(seat), "grab prompt for a seat outside 0..4");
        if (seat == delegate->getRoomInfo().getSeatid()) delegate->sendQiangzhuang(true);
    }
    void onQZResult(int seat, bool) override { check(isSeat(seat), "grab answer of a seat outside 0..4"); }
    void onBetChoice(float) override {
        const YERoomInfo room = delegate->getRoomInfo();
        if (delegate->getPlayerInfo(room.getSeatid()).getCanChip()) delegate->sendChipIn(room.getChipsValue(4));
    }
    void onBetResult(int seat) override {
        check(isSeat(seat), "stake of a seat outside 0..4");
        ++stakeReports;
    }
    void onOutCard() override {
        const YERoomInfo room = delegate->getRoomInfo();
        const std::vector<int> order = dealOrderFromBanker(room.getPlayerCount(), room.getBanker());
        check(int(order.size()) == room.getPlayerCount(), "deal order misses seats in play");
        for (int seat : order) check(seat >= 0 && seat < room.getPlayerCount(), "deal to a seat not in play");
    }
    void onGameBainiu(float) override { delegate->sendBainiu(); }
    void onGameBainiuResult(int seat) override { check(isSeat(seat), "shown hand of a seat outside 0..4"); }
    void onGameOver(std::vector<int> seats, std::vector<std::string> names, std::vector<bool> bankers,
                    std::vector<float> stakes, std::vector<float> amounts, std::vector<bool> wins,
                    std::vector<int> types) override {
        const size_t n = seats.size();
        check(names.size() == n && bankers.size() == n && stakes.size() == n && amounts.size() == n &&
                  wins.size() == n && types.size() == n,
              "settlement lists of different lengths");
        check(n <= 5, "more than five settlement entries");
        for (size_t k = 0; k < n; ++k) {
            check(isSeat(seats[k]), "settlement seat outside 0..4");
            check(isType(types[k]), "settlement hand type outside 0..12");
            check(wins[k] == (amounts[k] > 0), "win flag is not amount > 0");
            check(!names[k].empty(), "settlement entry without a name");
            if (k >= 2) check(!(amounts[k] > amounts[k - 1]), "settlement entries out of order");
        }
        const std::string own = delegate->getRoomInfo().getNickName();
        for (size_t k = 1; k < n; ++k) check(names[k] != own || names[0] == own, "the own entry is not first");
    }
    void onGameContinue() override {}
    void onPlayerDisConnect(int seat) override { check(isSeat(seat), "dropped seat outside 0..4"); }
    void onPlayerConnect(int seat) override { check(isSeat(seat), "returning seat outside 0..4"); }
    void onEndShowCard() override { gcfuzz::fault("the delegate called onEndShowCard"); }
    void onBeforeGameOver() override {}
    void onGameMarquee(std::string&, int) override {}
    void onConnectBack() override { check(delegate->isResume(), "onConnectBack without a running round"); }
    void onWarning(std::string&, bool) override {}
    void onUpdateMyCard() override {}

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}
};

void checkRecords(const YEGameDelegate& delegate) {
    const YERoomInfo room = delegate.getRoomInfo();
    check(room.getPlayerCount() >= 0 && room.getPlayerCount() <= 5, "player count outside 0..5");
    check(isSeat(room.getSeatid()), "own seat outside 0..4");
    check(room.getBanker() == -1 || isSeat(room.getBanker()), "banker neither -1 nor a seat");
    for (int seat = 0; seat < 5; ++seat) {
        const YEPlayerInfo p = delegate.getPlayerInfo(seat);
        check(isType(int(p.getPlayerCardType())), "seat's hand type outside 0..12");
        for (int c = 0; c < PointsGame::kHandCards; ++c) {
            check(p.getHandCard(c) >= 0 && p.getHandCard(c) <= 54, "card code outside 0..54");
        }
    }
}

// A stake list (16) whose first record is empty.
bool isEmptyFirstStakeList(NetMessage& message) {
    if (int(message.getMessageID()) != MsgYEBetList) return false;
    const char* list = message.getObject(0);
    return *list == '\0' || *list == ';';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    YEGameDelegate delegate(&scene);
    scene.delegate = &delegate;
    gcfuzz::forEachReceived(data, size, [&](NetMessage& message) {
        const bool stakesNothing = isEmptyFirstStakeList(message);
        scene.stakeReports = 0;
        delegate.onMessageReceived(message);
        check(!stakesNothing || scene.stakeReports == 0, "a stake list with an empty first record staked");
        checkRecords(delegate);
    });
    return 0;
}
