#include "lobby/PlatformInfo.h"

#include "core/http/QVHttpRequest.h"
#include "lobby/LobbySettings.h"
#include "lobby/OperatorService.h"

namespace {
PlatformInfo* g_info = nullptr;

const char* const kGameKeys[] = {"texas", "showhand", "dizhu", "jinhua", "niuniu", "fishing", "baccarat",
                                 "shuihu", "ddche", "ffniao", "yeyeye", "niuniu2", "ssgoo", "uupan"};
const short kDefaultPorts[] = {9090, 9091, 9095, 9094, 9093, 9096, 8089, 9092, 9097, 9098, 9099, 9100, 9101, 9102};
}  // namespace

bool isGameId(int id) { return id >= kFirstGameId && id <= kLastGameId; }

std::string gameKeyOf(int id) { return isGameId(id) ? kGameKeys[id - 1] : ""; }

int defaultPortOf(int id) { return isGameId(id) ? kDefaultPorts[id - 1] : 0; }

PlatformInfo::PlatformInfo() { QVHttpRequest::getInstance()->addObserver(this); }

PlatformInfo::~PlatformInfo() { QVHttpRequest::getInstance()->removeObserver(this); }

PlatformInfo* PlatformInfo::getInstance() {
    if (!g_info) {
        g_info = new PlatformInfo();
        g_info->reset();
    }
    return g_info;
}

void PlatformInfo::destroyInstance() {
    delete g_info;
    g_info = nullptr;
}

bool PlatformInfo::reset() {
    ip_ = "127.0.0.1";
    port_ = 8089;
    roomID_ = "1";
    account_ = buildsettings::kPlaceholderAccount;
    password_ = buildsettings::kPlaceholderPassword;
    serialID_ = buildsettings::kPlaceholderLoginKey;
    gameID_ = -1;
    return true;
}

int PlatformInfo::getPort() {
    if (port_ != 0) return port_;
    return defaultPortOf(gameID_);
}

void PlatformInfo::sendGetIP(int game) {
    QVHttpRequest::getInstance()->request(operator_service::kTagGetGameIP, engine::HttpRequest::Type::POST,
                                          operator_service::clientDataUrl(), operator_service::gameIpBody(gameKeyOf(game)));
}

void PlatformInfo::onHttpResponse(const std::string& name, bool, const std::string& body) {
    if (name != operator_service::kTagGetGameIP) return;
    std::string ip;
    int port = 0;
    if (!operator_service::readGameIp(body, ip, port)) return;
    ip_ = ip;
    port_ = port;
}
