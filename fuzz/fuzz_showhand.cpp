// Show hand's delegate on hostile messages, with a checking scene in place of the table: the texts
// of the input go to SHGameDelegate as received messages, and every report the delegate makes is
// checked the way the table would use it. The scene copies the records, as the table does, and
// faults when a value the table indexes with lies outside its table: a seat, view, count, start
// seat, card count, card code, hand type or action; when the settlement lists differ in length;
// or when the delegate calls an operation it never calls. It also runs the table's derived rules
// (views, deal orders, the own turn's offer, the exchange keep) and the senders on those values.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/seat/showhand/SHGameDelegate.h"
#include "games/seat/showhand/SHTableRules.h"
#include "resources/ResourceTables.h"

namespace {

class CheckingScene final : public ISHUISceneCallback, public IGameSessionCallback {
public:
    void attach(SHGameDelegate* delegate) { delegate_ = delegate; }

    void onLogin() override { checkTable(); }
    void onEnterRoom() override { checkTable(); }
    void onChangeScenePreflop() override {
        const SHRoomInfo room = checkTable();
        for (int draw = 0; draw <= room.getPlayerCount(); ++draw) checkOrder(shFirstDealOrder(room.getPlayerCount(), draw), room);
    }
    void onCollectChipChange() override { gcfuzz::fault("onCollectChipChange is never called by the delegate"); }
    void onPubCardUpdate() override {
        const SHRoomInfo room = checkTable();
        checkOrder(shStreetDealOrder(room.getPlayerCount(), room.getFapaiPos()), room);
    }
    void onBetChoice() override {
        const SHRoomInfo room = checkTable();
        checkSeat(room.getBetSeatID(), "turn prompt seat");
        if (room.getBetSeatID() != room.getSeatid()) return;
        const SHTurnOffer offer = shOwnTurnOffer(room, delegate_->getPlayerInfo(room.getSeatid()).getCardNum());
        if (offer.groupState < SH_GroupState_FoldShowHand || offer.groupState > SH_GroupState_LastCall) {
            gcfuzz::fault("own turn without an action group");
        }
        delegate_->sendChipIn(offer.amount);
    }
    void onBetResult() override {
        const SHRoomInfo room = checkTable();
        checkSeat(room.getRBetSeatID(), "action seat");
        if (int(room.getBetResult()) < 0 || int(room.getBetResult()) > SH_BetResult_Open) gcfuzz::fault("action outside 0..6");
    }
    void onGameOver(std::vector<int> seats, std::vector<unsigned> ids, std::vector<float> amounts) override {
        checkTable();
        if (seats.size() != ids.size() || seats.size() != amounts.size()) gcfuzz::fault("settlement lists differ in length");
        if (seats.size() > 5) gcfuzz::fault("more settlement entries than seats");
        for (int seat : seats) checkSeat(seat, "settlement seat");
        for (unsigned id : ids) {
            if (id == 0) gcfuzz::fault("settlement entry with id 0");
        }
    }
    void onGameContinue() override { gcfuzz::fault("onGameContinue is never called by the delegate"); }
    void onPlayerDisConnect(int seat) override { checkSeat(seat, "dropped seat"); }
    void onPlayerConnect(int seat) override { checkSeat(seat, "returned seat"); }
    void onEndShowCard() override { gcfuzz::fault("onEndShowCard is never called"); }
    void onBeforeGameOver() override {
        const SHRoomInfo room = checkTable();
        if (int(room.getMaxPaixing()) < 0 || int(room.getMaxPaixing()) >= SH_CardType_Count) gcfuzz::fault("show-down type outside 0..9");
        (void)ResultTypePicTable[size_t(room.getMaxPaixing())];
    }
    void onBeforeGameOver2(int seat) override {
        checkTable();
        checkSeat(seat, "winner");
    }
    void onBackCaijin(int seat) override {
        checkTable();
        checkSeat(seat, "bonus seat");
    }
    void onGameMarquee(std::string&, int) override {}
    void onConnectBack() override { checkTable(); }
    void onWarning(std::string&, bool) override {}
    void onChangeCard(float seconds) override {
        const float keep = shExchangeKeepDelay(seconds);
        if (!std::isfinite(keep) || keep < 0) gcfuzz::fault("exchange keep is no delay");
        delegate_->sendChangeCard(false);
    }
    void onChangeCardResult(int seat, int) override {
        checkTable();
        checkSeat(seat, "exchange seat");
    }
    void onUpdatePlayersCard() override { checkTable(); }
    void onUpdateMyCard() override { checkTable(); }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    static void checkSeat(int seat, const char* what) {
        if (!SeatMap::isSeat(seat)) gcfuzz::fault(what);
    }
    // The room and the seats in play as the table copies them, each value it indexes with checked.
    SHRoomInfo checkTable() const {
        const SHRoomInfo room = delegate_->getRoomInfo();
        const int count = room.getPlayerCount();
        if (count < 0 || count > 5) gcfuzz::fault("player count outside 0..5");
        checkSeat(room.getSeatid(), "own seat");
        checkSeat(room.getFapaiPos(), "deal start");
        const SeatMap map(room.getSeatid());
        for (int seat = 0; seat < 5; ++seat) {
            const SHPlayerInfo p = delegate_->getPlayerInfo(seat);
            if (p.getCardNum() < 0 || p.getCardNum() > 5) gcfuzz::fault("card count outside 0..5");
            for (int i = 0; i < p.getCardNum(); ++i) {
                if (!isValidCardCode(p.getHandCard(i))) gcfuzz::fault("card code outside 0..54");
                (void)CardPicTable[size_t(p.getHandCard(i))];
            }
            if (p.getMaxPaixing() < 0 || p.getMaxPaixing() >= SH_CardType_Count) gcfuzz::fault("hand type outside 0..9");
            const int view = shViewOfSeat(map, seat);
            if (!SeatMap::isSeat(view) || map.toSeat(view) != seat) gcfuzz::fault("seat map does not go both ways");
        }
        return room;
    }
    static void checkOrder(const std::vector<int>& order, const SHRoomInfo& room) {
        if (int(order.size()) != room.getPlayerCount()) gcfuzz::fault("deal order misses seats in play");
        for (int seat : order) {
            if (seat < 0 || seat >= room.getPlayerCount()) gcfuzz::fault("deal order outside the seats in play");
        }
    }

    SHGameDelegate* delegate_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    SHGameDelegate delegate(&scene);
    scene.attach(&delegate);

    static NetMessage message;
    const char* text = reinterpret_cast<const char*>(data);
    const char* end = text + size;
    while (text < end) {
        const char* zero = static_cast<const char*>(std::memchr(text, '\0', size_t(end - text)));
        const size_t length = size_t((zero ? zero : end) - text);
        message = NetMessage();
        if (length > 0 && message.parseReceived(text, length)) delegate.onMessageReceived(message);
        text += length + 1;
    }
    delegate.onDisconnected();
    return 0;
}
