// Dou dizhu's delegate on hostile messages, with a checking scene in place of the table: the texts
// of the input go to DDZGameDelegate as received messages, and every report is checked the way the
// table would use it. The scene faults when a view lies outside 0 to 2, a card list holds more than
// 20 cards or a byte that is no card, a hand count or the table's count leaves 0 to 20, the
// landlord, current turn or own seat leave their ranges, or the settlement lists differ in length.
// It also drives the player's side on those values: the hint button and a tapped card on every own
// turn (each raised set must come from the hand and, following, beat the table), a call and the
// doubling when asked, a sort on every deal, so the searches run on whatever the messages built.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cstring>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/dizhu/DDZGameDelegate.h"

namespace {

using DDZ::BYTE;

class CheckingScene final : public DDZ::IDDZSceneCallback, public IGameSessionCallback {
public:
    void attach(DDZ::DDZGameDelegate* delegate) { d_ = delegate; }

    void onLoginSuccess() override { checkTable(); }
    void onGameContinue() override { checkTable(); }
    void onUpdatePlayerInfo() override {
        checkTable();
        for (int v = 0; v < 3; ++v) {
            const DDZ::DDZPlayerInfo& p = d_->getPlayerInfo(v);
            if (p.lastOutCount < 0 || p.lastOutCount > 20) gcfuzz::fault("last play count outside 0..20");
            checkCards(p.lastOutCards, p.lastOutCount);
        }
    }
    void onGamePlay() override { checkTable(); }
    void onSendCard() override {
        checkTable();
        d_->sortCardList(0, 1);
    }
    void onReSendCard() override { checkTable(); }
    void onCallScore(int view, float) override {
        checkView(view);
        if (view == 0) d_->sendCallScore(3);
    }
    void onCallScoreResult(int view, float) override { checkView(view); }
    void onAddDouble(int view, float) override {
        checkView(view);
        if (view == 0) d_->sendAddDouble(true);
    }
    void onAddDoubleResult(int view, bool) override { checkView(view); }
    void onAddDoubleFinish() override {
        checkTable();
        checkView(d_->getRoomInfo().getDizhuID());
        d_->sortCardList(0, 0);
    }
    void onAuto(int view) override { checkView(view); }
    void onFirstRoundOutCard() override { checkTable(); }
    void onOutCard(int view, float) override {
        checkView(view);
        checkTable();
        if (view != 0) return;
        for (int press = 0; press < 3; ++press) {
            firstPress_ = d_->getSearchCardCount() == 0;
            d_->tipAutoOutCard();
            firstPress_ = false;
        }
        const int n = d_->getCardListCount(0);
        if (n > 0) d_->autoOutCheck(0, {d_->getCardList(0)[n - 1]});
        if (n >= 5) d_->autoOutCheck(0, std::vector<BYTE>(d_->getCardList(0), d_->getCardList(0) + n));
    }
    void onOutCardResult(int view, std::vector<BYTE> cards) override {
        checkView(view);
        checkTable();
        checkCards(cards.data(), int(cards.size()));
    }
    void onOutCardResultEx(int) override { checkTable(); }
    void onOutGameEnd(int winner, bool, bool) override { checkView(winner); }
    void onOutGameEndV2() override { checkTable(); }
    void onUserCardInfo() override { checkTable(); }
    void onGameResult(std::vector<bool> landlords, std::vector<unsigned> ids, std::vector<bool> wins,
                      std::vector<bool> doubled, std::vector<float> coins, DDZ::DDZResultData) override {
        const size_t n = ids.size();
        if (landlords.size() != n || wins.size() != n || doubled.size() != n || coins.size() != n) {
            gcfuzz::fault("settlement lists differ in length");
        }
        if (n > 3) gcfuzz::fault("more settlement records than seats");
        checkTable();
    }
    void onMarquee(std::string, int) override {}
    void onPlayerDisconnection(int view) override { checkView(view); }
    void onPlayerReconnect(int view) override { checkView(view); }
    void onHeartbeat() override { gcfuzz::fault("onHeartbeat is never called by the delegate"); }
    void onSystemMessage(std::string) override {}
    void onSystemDisconnect(std::string) override {}
    void setUpCardList(int view, std::vector<BYTE> cards) override {
        checkView(view);
        checkCards(cards.data(), int(cards.size()));
        // Every selection the driver makes comes from the hand, so every raised set does too.
        std::vector<BYTE> left(d_->getCardList(view), d_->getCardList(view) + d_->getCardListCount(view));
        for (BYTE c : cards) {
            bool found = false;
            for (BYTE& h : left) {
                if (h == c) {
                    h = 0xFE;
                    found = true;
                    break;
                }
            }
            if (!found) gcfuzz::fault("a raised card is not in the hand");
        }
        if (!firstPress_) return;
        if (DDZ::DDZGameLogic::GetCardShape(cards.data(), int(cards.size())) == 0) gcfuzz::fault("a hint of no shape");
        const DDZ::LastOutCardInfo& t = d_->getLastOutCardInfo();
        if (t.count > 0 &&
            !DDZ::DDZGameLogic::CanOutCard(cards.data(), int(cards.size()), t.cards, t.count, nullptr, 0, false)) {
            gcfuzz::fault("a hint that does not beat the table");
        }
    }
    void sortCardListBoard(int view, std::vector<BYTE> cards) override {
        checkView(view);
        if (int(cards.size()) != d_->getCardListCount(view)) gcfuzz::fault("sorted copy of another length");
    }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    bool firstPress_ = false;

    static void checkView(int view) {
        if (view < 0 || view > 2) gcfuzz::fault("view outside 0..2");
    }
    static void checkCards(const BYTE* cards, int n) {
        if (n < 0 || n > 20) gcfuzz::fault("card list outside 0..20 cards");
        for (int i = 0; i < n; ++i) {
            if (cards[i] != 0 && !DDZ::isCardByte(cards[i])) gcfuzz::fault("a byte that is no card");
        }
    }
    void checkTable() const {
        const DDZ::DDZRoomInfo& r = d_->getRoomInfo();
        if (r.getUserSeatID() < -1 || r.getUserSeatID() > 2) gcfuzz::fault("own seat outside -1..2");
        if (r.getDizhuID() < -1 || r.getDizhuID() > 2) gcfuzz::fault("landlord outside -1..2");
        if (r.getFirstDizhuCardPos() != 0xFF && r.getFirstDizhuCardPos() > 2) gcfuzz::fault("first caller outside 0..2");
        if (d_->getCurrentOutCardID() < -1 || d_->getCurrentOutCardID() > 2) gcfuzz::fault("turn outside -1..2");
        for (int i = 0; i < 3; ++i) {
            const BYTE c = r.getDipaiData(i);
            if (c != 0 && !DDZ::isCardByte(c)) gcfuzz::fault("bottom card that is no card");
        }
        for (int v = 0; v < 3; ++v) {
            const int n = d_->getCardListCount(v);
            if (n < 0 || n > 20) gcfuzz::fault("hand count outside 0..20");
            checkCards(d_->getCardList(v), n);
        }
        const DDZ::LastOutCardInfo& t = d_->getLastOutCardInfo();
        if (t.count < 0 || t.count > 20) gcfuzz::fault("table count outside 0..20");
        if (t.view < -1 || t.view > 2) gcfuzz::fault("table view outside -1..2");
        checkCards(t.cards, t.count);
    }

    DDZ::DDZGameDelegate* d_ = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    DDZ::DDZGameDelegate delegate(&scene);
    scene.attach(&delegate);
    gcfuzz::forEachReceived(data, size, [&](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
    return 0;
}
