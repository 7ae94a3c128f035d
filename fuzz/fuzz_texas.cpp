// Texas hold'em's delegate on hostile messages, with a scene that checks what it is told: every
// seat, street and list it receives, and the records it would copy after each message, must stay
// inside their tables (seats 0 to 4, player counts 0 to 5, card codes 0 to 54, hand types 0 to 9,
// actions 0 to 5, dealer and blinds -1 or a seat), and the settlement list keeps its order (own
// entry first, the others by amount, largest first). On its own turn the scene answers the prompt
// as the action bar would, so the sender formats whatever amount the server asked for.
//
// Input: received texts, each ended by a zero byte as on the wire.
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/seat/texas/DZGameDelegate.h"

namespace {

void check(bool holds, const char* what) {
    if (!holds) gcfuzz::fault(what);
}

bool isSeat(int seat) { return seat >= 0 && seat <= 4; }
bool isCard(int code) { return code >= 0 && code <= 54; }
bool isMark(int seat) { return seat == -1 || isSeat(seat); }

class CheckingScene final : public IDZUISceneCallback, public IGameSessionCallback {
public:
    DZGameDelegate* delegate = nullptr;

    void onLogin() override {}
    void onEnterRoom() override {}
    void onChangeScenePreflop() override {}
    void onCollectChipChange() override { gcfuzz::fault("the delegate called onCollectChipChange"); }
    void outCardBySeatid() override { gcfuzz::fault("the delegate called outCardBySeatid"); }
    void onPubCardUpdate(int street) override { check(street >= 0 && street <= 2, "street outside 0..2"); }
    void onBetChoice() override {
        const DZRoomInfo room = delegate->getRoomInfo();
        check(isSeat(room.getBetSeatID()), "turn of a seat outside 0..4");
        if (room.getBetSeatID() == room.getSeatid()) delegate->sendChipIn(room.getBetFollow());
    }
    void onBetResult() override {
        const DZRoomInfo room = delegate->getRoomInfo();
        check(isSeat(room.getRBetSeatID()), "action of a seat outside 0..4");
        check(room.getBetResult() >= 0 && room.getBetResult() <= 5, "action outside 0..5");
    }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override {
        check(seats.size() == ids.size() && ids.size() == amounts.size(), "settlement lists of different lengths");
        check(seats.size() <= 5, "more than five settlement entries");
        for (size_t k = 0; k < seats.size(); ++k) {
            check(isSeat(seats[k]), "settlement seat outside 0..4");
            check(ids[k] != 0, "settlement entry with id 0");
            if (k >= 2) check(!(amounts[k] > amounts[k - 1]), "settlement entries out of order");
        }
        const int own = delegate->getRoomInfo().getSeatid();
        bool listed = false;
        for (int seat : seats) listed = listed || seat == own;
        check(!listed || seats[0] == own, "the own entry is not first");
        const int result = listed ? (amounts[0] > 0 ? 1 : amounts[0] < 0 ? -1 : 0) : 0;
        check(delegate->getOwnResult() == result, "own result not that of the own entry");
    }
    void onGameContinue() override { gcfuzz::fault("the delegate called onGameContinue"); }
    void onPlayerDisConnect(int seat) override { check(isSeat(seat), "dropped seat outside 0..4"); }
    void onPlayerConnect(int seat) override { check(isSeat(seat), "returning seat outside 0..4"); }
    void onEndShowCard() override {}
    void onBeforeGameOver() override {}
    void onBeforeGameOver2(int seat) override { check(isSeat(seat), "single winner outside 0..4"); }
    void onBackCaijin(int seat) override { check(isSeat(seat), "bonus seat outside 0..4"); }
    void onGameMarquee(std::string&, int) override {}
    void onConnectBack() override { check(delegate->isResume(), "onConnectBack without a running hand"); }
    void onWarning(std::string&, bool) override {}

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}
};

void checkRecords(const DZGameDelegate& delegate) {
    const DZRoomInfo room = delegate.getRoomInfo();
    check(room.getPlayerCount() >= 0 && room.getPlayerCount() <= 5, "player count outside 0..5");
    check(isSeat(room.getSeatid()), "own seat outside 0..4");
    check(isMark(room.getBanker()) && isMark(room.getSmaller()) && isMark(room.getBigger()),
          "dealer or blind neither -1 nor a seat");
    check(room.getMaxPaixing() >= 0 && room.getMaxPaixing() <= 9, "winning hand type outside 0..9");
    for (int slot = 0; slot < DZRoomInfo::kBoardCards; ++slot) check(isCard(room.getPubCard(slot)), "board card");
    for (int seat = 0; seat < 5; ++seat) {
        const DZPlayerInfo p = delegate.getPlayerInfo(seat);
        check(p.getMaxPaixing() >= 0 && p.getMaxPaixing() <= 9, "seat's hand type outside 0..9");
        for (int c = 0; c < DZPlayerInfo::kHoleCards; ++c) check(isCard(p.getHandCard(c)), "hole card");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    DZGameDelegate delegate(&scene);
    scene.delegate = &delegate;
    gcfuzz::forEachReceived(data, size, [&](NetMessage& message) {
        delegate.onMessageReceived(message);
        checkRecords(delegate);
    });
    return 0;
}
