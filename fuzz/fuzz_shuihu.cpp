// The reel slot's delegate on hostile messages, with a checking scene in place of the screens: the
// texts of the input go to SHuGameDelegate as received messages, and every report it makes is
// checked the way the screens use it. The scene faults when a value the screens index with lies
// outside its table (a grid symbol, a bonus icon, a stop lamp, a die, a double-up result), when a
// number the screens show or divide by is not finite, when a win is below 0 or a draw count
// negative, when the rank lists differ in length, or when a dropped spin is reported while the
// grid changed. It also runs the rules the screens derive from the records (the line runs, the
// bonus run's step list, the panel's answers) and the senders on those values.
//
// Input: received texts, each ended by a zero byte as on the wire (the niuniu target's format).
#include <cmath>
#include <string>
#include <vector>

#include "core/net/NetMessage.h"
#include "fuzz/FuzzSupport.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "games/shuihu/ShuihuRules.h"

namespace {

class CheckingScene final : public IShuihuSceneCallback, public IGameSessionCallback {
public:
    void attach(SHuGameDelegate* delegate) {
        delegate_ = delegate;
        grid_ = gridText();  // the first grid, the delegate's own
    }

    void onLoginSuccess() override { checkPlayer(); }
    void onEnterRoom() override {
        checkPlayer();
        if (!ShuihuMoney::isCountable(delegate_->getRoomInfo()->getRoomDizhu())) gcfuzz::fault("room without a credit unit");
    }
    void onShuihuResult() override {
        checkPlayer();
        const ShuihuSlotResultCalculator* calc = delegate_->getSlotResultCalculator();
        for (int i = 0; i < ShuihuSlotConfig::kCells; ++i) checkSymbol(calc->getSpinResult(i), "grid symbol");
        for (const SlotLine& line : calc->getConnectedLines()) {
            if (line.level < 3 || line.level > 5) gcfuzz::fault("counted line of another length");
            if (line.lineNo < 1 || line.lineNo > 9) gcfuzz::fault("line number outside 1..9");
            checkSymbol(line.symbol, "line symbol");
        }
        if (calc->getspecialWinType() < 0 || calc->getspecialWinType() > 3) gcfuzz::fault("whole-screen type outside 0..3");
        if (delegate_->getPlayerInfo()->getThisRoundIncome() < 0) gcfuzz::fault("negative win");
        grid_ = gridText();
        const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
        (void)ShuihuPanel::press({1, 2, 102, p->getMaliTimes(), p->getThisRoundIncome(), p->getPlayerGold(), p->getBet()});
        delegate_->sendBetShuihu(p->getBet());
    }
    void onShuihuResultDropped() override {
        if (gridText() != grid_) gcfuzz::fault("a dropped spin changed the grid");
    }
    void onBibeiResult() override {
        checkPlayer();
        const BibeiGameInfo* b = delegate_->getBibeiGameInfo();
        for (int i = 0; i < 2; ++i) {
            if (b->getDiceValue(i) < 1 || b->getDiceValue(i) > 6) gcfuzz::fault("die outside 1..6");
        }
        if (b->getResult() < 0 || b->getResult() > 2) gcfuzz::fault("double-up result outside 0..2");
        const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
        delegate_->sendBetBibei(p->getThisRoundIncome() * p->getBetOdds(), b->getResult());
    }
    void onMaliResult() override {
        checkPlayer();
        const MaliGameInfo* m = delegate_->getMaliGameInfo();
        for (int i = 0; i < 4; ++i) checkSymbol(m->getDataIcon(i), "bonus icon");
        const int stop = m->getMaliStopPosition();
        if (stop < 0 || stop >= ShuihuMaliRun::kLamps) gcfuzz::fault("stop lamp outside 0..23");
        if (!std::isfinite(m->getWinGold()) || m->getWinGold() < 0) gcfuzz::fault("draw win not finite or below 0");
        for (int circles = 2; circles <= 4; ++circles) {
            const auto steps = ShuihuMaliRun::steps(lamp_, stop, circles);
            if ((lamp_ + int(steps.size())) % ShuihuMaliRun::kLamps != stop) gcfuzz::fault("the run misses its stop");
        }
        lamp_ = stop;
        (void)ShuihuMaliRun::endingAt(stop, delegate_->getPlayerInfo()->getMaliTimes());
        delegate_->sendBetMali();
    }
    void onMaliTimes() override { checkPlayer(); }
    void onChangeScene() override { checkPlayer(); }
    void onWarning(const std::string&) override {}
    void onGameMarquee(const std::string&, int) override {}
    void onWarningAndExit(const std::string&) override {}
    void openRank(const std::vector<std::string>& n, const std::vector<std::string>& g,
                  const std::vector<std::string>& t) override {
        if (n.size() != g.size() || n.size() != t.size()) gcfuzz::fault("rank lists differ in length");
    }

    void onSessionWarning(const std::string&, bool) override {}
    void onSessionMarquee(const std::string&, int) override {}
    void startHeartBeat(int) override {}
    void stopHeartBeat() override {}

private:
    static void checkSymbol(int s, const char* what) {
        if (s < 0 || s >= ShuihuSlotConfig::kSymbolCount) gcfuzz::fault(what);
    }
    std::string gridText() const {
        std::string text;
        for (int i = 0; i < ShuihuSlotConfig::kCells; ++i) {
            text += std::to_string(delegate_->getSlotResultCalculator()->getSpinResult(i)) + ",";
        }
        return text;
    }
    void checkPlayer() const {
        const ShuihuPlayerInfo* p = delegate_->getPlayerInfo();
        if (!std::isfinite(p->getPlayerGold()) || !std::isfinite(p->getLoginGold())) gcfuzz::fault("balance not finite");
        if (!std::isfinite(p->getThisRoundIncome()) || p->getThisRoundIncome() < 0) gcfuzz::fault("held win not finite or below 0");
        if (p->getMaliTimes() < 0) gcfuzz::fault("negative draw count");
        const float dizhu = delegate_->getRoomInfo()->getRoomDizhu();
        if (dizhu != 0 && !ShuihuMoney::isCountable(dizhu)) gcfuzz::fault("base stake without a whole hundredth");
        (void)ShuihuMoney::wholeCredits(p->getCredit());
    }

    SHuGameDelegate* delegate_ = nullptr;
    std::string grid_;
    int lamp_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckingScene scene;
    SHuGameDelegate delegate(&scene);
    scene.attach(&delegate);
    gcfuzz::forEachReceived(data, size, [&delegate](NetMessage& message) { delegate.onMessageReceived(message); });
    delegate.onDisconnected();
    return 0;
}
