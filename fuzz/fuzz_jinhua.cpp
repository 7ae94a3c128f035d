// Jinhua's delegate on hostile messages, with a checking scene in place of the table: the texts of
// the input go to JHGameDelegate as received messages, and every report the delegate makes is
// checked the way the table would use it. The scene copies the records, as the table does, and
// faults when a value the table indexes with lies outside its table: a seat, view, count, banker,
// card code, hand type, action or compare seat; when the settlement lists differ in length or hold
// an id of 0; when the own turn is open for a seat that is not the own one or stays open after
// the own action was reported; or when the delegate calls an operation it never calls. It also
// runs what the table derives from the values (views, the deal order, the type picture slot) and
// the senders the action bar would use on them.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cstring>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/seat/SeatDealOrder.h"
#include "games/seat/jinhua/JHGameDelegate.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public IJHUISceneCallback, public IGameSessionCallback {
public:
    void attach(JHGameDelegate* delegate) { delegate_ = delegate; }

    void onLogin() override { checkTable(); }
    void onGameContinue() override { gcfuzz::fault("onGameContinue is never called by the delegate"); }
    void onEnterRoom() override { checkTable(); }
    void onGameBegin() override { checkTable(); }
    void onFapai() override {
        const JHRoomInfo room = checkTable();
        const std::vector<int> order = dealOrderFromBanker(room.getPlayerCount(), room.getBanker());
        if (int(order.size()) != room.getPlayerCount()) gcfuzz::fault("deal order misses seats in play");
        for (int seat : order) {
            if (seat < 0 || seat >= room.getPlayerCount()) gcfuzz::fault("deal order outside the seats in play");
        }
    }
    void onBipaiResult() override {
        const JHRoomInfo room = checkTable();
        const JHCompare compare = delegate_->getCompare();
        checkSeat(compare.asking, "asking seat");
        checkSeat(compare.compared, "compared seat");
        if (compare.asking != room.getBipaiSeatid() || compare.compared != room.getBeiBipaiSeatid() ||
            compare.askingWon != room.getBipaiResult()) {
            gcfuzz::fault("the comparison's copy differs from the room record");
        }
        if (delegate_->getPlayerInfo(compare.loser()).getCardState() != JH_CardState_Out) gcfuzz::fault("loser not out");
        if (delegate_->isOwnTurn() && (compare.asking == room.getSeatid() || compare.loser() == room.getSeatid())) {
            gcfuzz::fault("own turn open after the own comparison");
        }
    }
    void onKanpaiResult() override { checkSeat(checkTable().getKanpaiSeatid(), "looking seat"); }
    void onBetChoice() override {
        const JHRoomInfo room = checkTable();
        checkSeat(room.getBetSeatID(), "turn seat");
        if (delegate_->isOwnTurn() != (room.getBetSeatID() == room.getSeatid())) gcfuzz::fault("own turn not the prompt's");
        if (!delegate_->isOwnTurn()) return;
        // What the action bar would send: follow, or compare with the next seat in play.
        const JHPlayerInfo me = delegate_->getPlayerInfo(room.getSeatid());
        const float follow = room.getGenzhuNum() * (me.getIsKanPai() ? 2 : 1);
        if (me.getIsCanBipai() && room.getPlayerCount() > 1) {
            delegate_->sendBipai(SeatMap(room.getSeatid()).toSeat(1));
        } else {
            delegate_->sendChipIn(follow);
        }
    }
    void onBetResult() override {
        const JHRoomInfo room = checkTable();
        checkSeat(room.getRBetSeatID(), "action seat");
        if (int(room.getBetResult()) < 0 || int(room.getBetResult()) >= JH_BetResult_Count) {
            gcfuzz::fault("action outside 0..2");
        }
        if (room.getRBetSeatID() == room.getSeatid() && delegate_->isOwnTurn()) gcfuzz::fault("own turn after own action");
    }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<bool> wins,
                    std::vector<float> amounts) override {
        const JHRoomInfo room = checkTable();
        if (seats.size() != ids.size() || seats.size() != wins.size() || seats.size() != amounts.size()) {
            gcfuzz::fault("settlement lists differ in length");
        }
        if (int(seats.size()) > room.getPlayerCount()) gcfuzz::fault("more settlement entries than seats in play");
        for (int seat : seats) checkSeat(seat, "settlement seat");
        for (unsigned id : ids) {
            if (id == 0) gcfuzz::fault("settlement entry with id 0");
        }
        const int own = delegate_->getOwnResult();
        if (own < -1 || own > 1) gcfuzz::fault("own result outside -1..1");
        if (own != 0 && (seats.empty() || seats[0] != room.getSeatid())) gcfuzz::fault("own result without an own entry");
        if (delegate_->isOwnTurn()) gcfuzz::fault("own turn open after the settlement");
    }
    void onPlayerDisConnect(int seat) override { checkSeat(seat, "dropped seat"); }
    void onPlayerConnect(int seat) override { checkSeat(seat, "returned seat"); }
    void onBeforeGameOver() override { checkTable(); }
    void onGameMarquee(std::string&, int) override {}
    void onConnectBack() override { checkTable(); }
    void onWarning(std::string&, bool) override {}
    void onUpdateMyCard() override { checkTable(); }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    static void checkSeat(int seat, const char* what) {
        if (!SeatMap::isSeat(seat)) gcfuzz::fault(what);
    }
    // The room and the seats as the table copies them, each value it indexes with checked.
    JHRoomInfo checkTable() const {
        const JHRoomInfo room = delegate_->getRoomInfo();
        const int count = room.getPlayerCount();
        if (count < 0 || count > 5) gcfuzz::fault("player count outside 0..5");
        checkSeat(room.getSeatid(), "own seat");
        if (room.getBanker() != SeatMap::kNoSeat) checkSeat(room.getBanker(), "banker");
        if (delegate_->isOwnTurn() && room.getBetSeatID() != room.getSeatid()) gcfuzz::fault("own turn of another seat");
        const SeatMap map(room.getSeatid());
        for (int seat = 0; seat < 5; ++seat) {
            const JHPlayerInfo p = delegate_->getPlayerInfo(seat);
            for (int i = 0; i < JHPlayerInfo::kHandCards; ++i) {
                if (!isValidCardCode(p.getHandCard(i))) gcfuzz::fault("card code outside 0..54");
                (void)CardPicTable[size_t(p.getHandCard(i))];
            }
            const int slot = jhPaixingSlot(p.getPaixing());
            if (slot < 0 && p.getPaixing() != JH_Paixing_None) gcfuzz::fault("hand type without a picture kept");
            if (slot >= kJHPaixingPictures) gcfuzz::fault("type picture slot outside the table");
            const int view = map.toView(seat);
            if (!SeatMap::isSeat(view) || map.toSeat(view) != seat) gcfuzz::fault("seat map does not go both ways");
        }
        return room;
    }

    JHGameDelegate* delegate_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    JHGameDelegate delegate(&scene);
    scene.attach(&delegate);
    gcfuzz::forEachReceived(data, size, [&](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
    return 0;
}
