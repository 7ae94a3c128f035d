// The slot's delegate against a recording scene: every call of IShuihuSceneCallback (and of the
// session callback) is recorded as a line ("onWarning text", "startHeartBeat 1",
// "openRank 2"), the rank lists are kept whole, and the records can be written out whole to
// compare them before and after a message. The app's text table is read (AssetsFixture).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

#include "core/config/ChineseConfig.h"
#include "core/net/NetMessage.h"
#include "core/net/SocketServer.h"
#include "games/shuihu/SHuGameDelegate.h"
#include "tests/support/AssetsFixture.h"
#include "tests/support/ClientSettingsReset.h"

namespace shutest {

using Calls = std::vector<std::string>;

class RecordingShuihuScene : public IShuihuSceneCallback, public IGameSessionCallback {
public:
    void onLoginSuccess() override { calls.push_back("onLoginSuccess"); }
    void onEnterRoom() override { calls.push_back("onEnterRoom"); }
    void onShuihuResult() override { calls.push_back("onShuihuResult"); }
    void onBibeiResult() override { calls.push_back("onBibeiResult"); }
    void onMaliResult() override { calls.push_back("onMaliResult"); }
    void onMaliTimes() override { calls.push_back("onMaliTimes"); }
    void onChangeScene() override { calls.push_back("onChangeScene"); }
    void onWarning(const std::string& text) override { calls.push_back("onWarning " + text); }
    void onGameMarquee(const std::string& text, int passes) override {
        calls.push_back("onGameMarquee " + text + " " + std::to_string(passes));
    }
    void onWarningAndExit(const std::string& text) override { calls.push_back("onWarningAndExit " + text); }
    void openRank(const std::vector<std::string>& n, const std::vector<std::string>& g,
                  const std::vector<std::string>& t) override {
        nicks = n;
        golds = g;
        times = t;
        calls.push_back("openRank " + std::to_string(n.size()));
    }
    void onShuihuResultDropped() override { calls.push_back("onShuihuResultDropped"); }

    // Reached only through the game's own interface (the delegate relays them).
    void onSessionWarning(const std::string& text, bool) override { calls.push_back("onSessionWarning " + text); }
    void onSessionMarquee(const std::string& text, int) override { calls.push_back("onSessionMarquee " + text); }
    void startHeartBeat(int beats) override { calls.push_back("startHeartBeat " + std::to_string(beats)); }
    void stopHeartBeat() override { calls.push_back("stopHeartBeat"); }

    Calls calls;
    std::vector<std::string> nicks, golds, times;
};

// Every record field, to compare a delegate's records before and after a message.
inline std::string describe(SHuGameDelegate& d) {
    std::ostringstream out;
    const ShuihuPlayerInfo& p = *d.getPlayerInfo();
    out << p.getPlayerID() << '|' << p.getPlayerGold() << '|' << p.getLoginGold() << '|' << p.getThisRoundIncome()
        << '|' << p.getMaliTimes() << '|' << p.getCredit() << '|' << p.getBet() << '|' << p.getTotalBet() << '|'
        << p.getBetOdds() << '|' << p.getLastShuying() << '|' << p.getDizhu() << '\n';
    const ShuihuRoomInfo& r = *d.getRoomInfo();
    out << r.getCommision() << '|' << r.getRoomID() << '|' << r.getRoomName() << '|' << r.getRoomDizhu() << '|'
        << r.getSceneName() << '\n';
    const BibeiGameInfo& b = *d.getBibeiGameInfo();
    out << b.getResult() << '|' << b.getDiceValue(0) << '|' << b.getDiceValue(1) << '\n';
    const MaliGameInfo& m = *d.getMaliGameInfo();
    out << m.getMaliStopCode() << '|' << m.getMaliStopPosition() << '|' << m.getWinGold() << '|'
        << m.getTotalwinGold();
    for (int i = 0; i < 4; ++i) out << '|' << m.getDataIcon(i);
    out << '\n';
    for (int i = 0; i < 15; ++i) out << d.getSlotResultCalculator()->getSpinResult(i) << ',';
    return out.str();
}

// Rank times in UTC for the length of a test.
class UtcZone {
public:
    UtcZone() {
        const char* tz = std::getenv("TZ");
        had_ = tz != nullptr;
        if (had_) saved_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (had_) {
            setenv("TZ", saved_.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    bool had_ = false;
    std::string saved_;
};

class ShuihuDelegateTest : public gctest::AssetsFixture {
public:
    void TearDown() override {
        SocketServer::destroyInstance();
        gctest::dropClientSettings();
        AssetsFixture::TearDown();
    }
    void feed(const std::string& wire) {
        NetMessage m;
        ASSERT_TRUE(m.parseMessage(wire.c_str(), '@', '&')) << wire;
        delegate.onMessageReceived(m);
    }
    Calls callsOf(const std::string& wire) {
        scene.calls.clear();
        feed(wire);
        return scene.calls;
    }
    // Logged in as player 77 with 123.4 gold in a room of base stake 0.5.
    void enterRoom() {
        feed("1@77&123.4&x&y&Hall&0.05");
        feed("5@3&Room A&0.5");
        scene.calls.clear();
    }
    static std::string text(const char* key) { return ChineseConfig::getInstance()->getValueByName(key); }

    RecordingShuihuScene scene;
    SHuGameDelegate delegate{&scene};
};

}  // namespace shutest
