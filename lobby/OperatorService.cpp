#include "lobby/OperatorService.h"

#include <cstdio>
#include <cstdlib>

#include "lobby/LobbySettings.h"
#include "core/config/Config.h"
#include "core/util/Json.h"
#include "core/util/MD5.h"
#include "core/util/Xxtea.h"
#include "engine/base/Log.h"

namespace operator_service {

const char* const kTagLogin = "http_login";
const char* const kTagNotice = "http_notice";
const char* const kTagRegPage = "http_regpage";
const char* const kTagGetCoins = "post_getcoins";
const char* const kTagGetRooms = "post_getrooms";
const char* const kTagGetNotice = "post_getnotice";
const char* const kTagUserNotice = "post_getusernotice";
const char* const kTagGetActivity = "post_getActivity";
const char* const kTagGetGameIP = "Get_GameIP";
const char* const kLoginPath = "data/login.ashx?";
const char* const kClientDataPath = "data/client_data.ashx?";
const char* const kClientVersion = "1.0.1";

namespace {
constexpr size_t kCredentialBuffer = 150;  // the text holds at most 149 characters

bool parseObject(const std::string& body, rapidjson::Document& doc) {
    // The iterative parse keeps its nesting on the heap: a text nested thousands deep is
    // refused or read, never a stack overflow.
    doc.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
    return !doc.HasParseError() && doc.IsObject();
}

const rapidjson::Value* member(const rapidjson::Value& obj, const char* name) {
    auto it = obj.FindMember(name);
    return it == obj.MemberEnd() ? nullptr : &it->value;
}

std::string stringOf(const rapidjson::Value& v) { return std::string(v.GetString(), v.GetStringLength()); }

// A number written with a fraction or an exponent ("5.0", "1e3"), not an integral one ("5").
bool isFractionalNumber(const rapidjson::Value* v) { return v && v->IsDouble(); }
}  // namespace

std::string loginUrl() { return Config::getInstance()->getIP() + kLoginPath; }
std::string clientDataUrl() { return Config::getInstance()->getIP() + kClientDataPath; }

std::string noticeBody() { return "action=getnotice2"; }
std::string regPageBody() { return "action=getregpage"; }
std::string coinsBody(const std::string& account, const std::string& loginKey) {
    return "action=getuserinfo&uid=" + account + "&key=" + loginKey;
}
std::string roomsBody(const std::string& gameKey, const std::string& account, const std::string& loginKey) {
    return "action=getrooms&gid=" + gameKey + "&uid=" + account + "&key=" + loginKey;
}
std::string hallNoticeBody() { return "action=getnotice"; }
std::string userNoticeBody(const std::string& account) { return "action=getusernotice&uid=" + account; }
std::string activityBody() { return "action=getmatch"; }
std::string gameIpBody(const std::string& gameKey) { return "action=getserip&gid=" + gameKey; }

std::string upperMd5(const std::string& text) {
    std::string hex = md5(text);
    for (char& c : hex)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return hex;
}

bool buildCredentialText(const std::string& account, const std::string& password, const std::string& deviceId,
                         const std::string& installationId, std::string& out) {
    std::string passwordHash = upperMd5(password);
    std::string deviceHash = upperMd5(deviceId);
    char lengths[16];
    // Lengths above 99 cannot be written in two digits; such a text is far past the limit anyway.
    if (account.size() > 99 || installationId.size() > 99) {
        engine::log("login credentials too long");
        return false;
    }
    std::snprintf(lengths, sizeof lengths, "%02d%02d%02d%02d%02d", static_cast<int>(account.size()),
                  static_cast<int>(passwordHash.size()), static_cast<int>(std::string(kClientVersion).size()), 32,
                  static_cast<int>(installationId.size()));
    std::string text = std::string("1") + lengths + account + passwordHash + kClientVersion + deviceHash + installationId;
    if (text.size() >= kCredentialBuffer) {
        engine::log("login credentials too long");
        return false;
    }
    out = text;
    return true;
}

std::string encodeCredentials(const std::string& credentialText) {
    std::string b64 = xxtea_encrypt(credentialText, buildsettings::kCredentialKey);
    std::string escaped;
    escaped.reserve(b64.size() + 16);
    for (char c : b64) {
        if (c == '+')
            escaped += "%2b";
        else
            escaped += c;
    }
    return std::string(buildsettings::kCredentialPrefix) + escaped;
}

bool loginBody(const std::string& account, const std::string& password, const std::string& deviceId,
               const std::string& installationId, std::string& out) {
    std::string text;
    if (!buildCredentialText(account, password, deviceId, installationId, text)) return false;
    out = "p=" + encodeCredentials(text);
    return true;
}

bool readLoginReply(const std::string& body, LoginReply& out) {
    rapidjson::Document doc;
    if (!parseObject(body, doc)) return false;
    const rapidjson::Value* success = member(doc, "success");
    const rapidjson::Value* msg = member(doc, "msg");
    if (!success || !success->IsBool() || !msg || !msg->IsString()) return false;
    out.success = success->GetBool();
    out.msg = stringOf(*msg);
    return true;
}

bool readCoinsReply(const std::string& body, CoinsReply& out) {
    rapidjson::Document doc;
    if (!parseObject(body, doc)) return false;
    const rapidjson::Value* nick = member(doc, "nick");
    const rapidjson::Value* bank = member(doc, "bank");
    const rapidjson::Value* qp = member(doc, "qpcoin");
    const rapidjson::Value* dw = member(doc, "dwcoin");
    for (const rapidjson::Value* v : {nick, bank, qp, dw})
        if (!v || !v->IsString()) return false;
    out.nick = std::atoi(nick->GetString());
    out.bank = static_cast<float>(std::atof(bank->GetString()));
    out.qpcoin = static_cast<float>(std::atof(qp->GetString()));
    out.dwcoin = static_cast<float>(std::atof(dw->GetString()));
    return true;
}

bool readRoomList(const std::string& body, std::vector<Room>& out) {
    if (body.empty()) return false;
    rapidjson::Document doc;
    std::string rest = body.substr(1);
    // The iterative parse keeps its nesting on the heap: a text nested thousands deep is
    // refused or read, never a stack overflow.
    doc.Parse<rapidjson::kParseIterativeFlag>(rest.c_str(), rest.size());
    if (doc.HasParseError() || !doc.IsArray()) return false;
    out.clear();
    for (const auto& e : doc.GetArray()) {
        if (!e.IsObject()) continue;
        const rapidjson::Value* id = member(e, "id");
        const rapidjson::Value* name = member(e, "name");
        const rapidjson::Value* antes = member(e, "antes");
        const rapidjson::Value* limit = member(e, "limitpoint");
        const rapidjson::Value* type = member(e, "roomtype");
        const rapidjson::Value* race = member(e, "race_time");
        const rapidjson::Value* port = member(e, "Port");
        const rapidjson::Value* ip = member(e, "IP");
        if (!id || !id->IsInt() || !name || !name->IsString() || !isFractionalNumber(antes) ||
            !isFractionalNumber(limit) || !type || !type->IsInt() || !race || !race->IsString() || !port ||
            !port->IsInt() || !ip || !ip->IsString())
            continue;
        Room r;
        r.id = id->GetInt();
        r.name = stringOf(*name);
        r.antes = antes->GetDouble();
        r.limitpoint = limit->GetDouble();
        r.roomtype = type->GetInt();
        r.raceTime = stringOf(*race);
        r.port = port->GetInt();
        r.ip = stringOf(*ip);
        const rapidjson::Value* status = member(e, "race_status");
        r.raceStatus = (status && status->IsInt()) ? status->GetInt() : 3;
        out.push_back(std::move(r));
    }
    return true;
}

bool readUserNotice(const std::string& body, std::string& content) {
    rapidjson::Document doc;
    if (!parseObject(body, doc)) return false;
    const rapidjson::Value* c = member(doc, "content");
    if (!c || !c->IsString()) return false;
    content = stringOf(*c);
    return true;
}

bool readGameIp(const std::string& body, std::string& ip, int& port) {
    rapidjson::Document doc;
    if (!parseObject(body, doc) || doc.MemberCount() == 0) return false;
    const auto& first = *doc.MemberBegin();
    if (!first.value.IsString()) return false;
    ip = stringOf(first.name);
    port = std::atoi(first.value.GetString());
    return true;
}

}  // namespace operator_service
