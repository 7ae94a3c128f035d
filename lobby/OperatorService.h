// The operator's HTTP service: request tags, addresses and bodies, the encoded login credentials,
// and the readers of its replies. Every reader checks the JSON types it relies on and reports an
// unusable reply as false, never reading a member of the wrong type.
#pragma once

#include <string>
#include <vector>

namespace operator_service {

// Request tags.
extern const char* const kTagLogin;         // "http_login"
extern const char* const kTagNotice;        // "http_notice"
extern const char* const kTagRegPage;       // "http_regpage"
extern const char* const kTagGetCoins;      // "post_getcoins"
extern const char* const kTagGetRooms;      // "post_getrooms"
extern const char* const kTagGetNotice;     // "post_getnotice"
extern const char* const kTagUserNotice;    // "post_getusernotice"
extern const char* const kTagGetActivity;   // "post_getActivity"
extern const char* const kTagGetGameIP;     // "Get_GameIP"

// Paths appended to the base address (which carries its own trailing "/").
extern const char* const kLoginPath;        // "data/login.ashx?"
extern const char* const kClientDataPath;   // "data/client_data.ashx?"

// The client version sent in the credentials.
extern const char* const kClientVersion;    // "1.0.1"

// Full request addresses for the current base address (Config::getIP()).
std::string loginUrl();
std::string clientDataUrl();

// Request bodies (values inserted as they are, without URL encoding).
std::string noticeBody();                   // "action=getnotice2"
std::string regPageBody();                  // "action=getregpage"
std::string coinsBody(const std::string& account, const std::string& loginKey);
std::string roomsBody(const std::string& gameKey, const std::string& account, const std::string& loginKey);
std::string hallNoticeBody();               // "action=getnotice"
std::string userNoticeBody(const std::string& account);
std::string activityBody();                 // "action=getmatch"
std::string gameIpBody(const std::string& gameKey);

// MD5 of a text as 32 upper-case hexadecimal digits.
std::string upperMd5(const std::string& text);

// The plain credential text: "1", five two-digit lengths, then account, password hash, client
// version, device hash and installation id. Returns false (and builds nothing) when the text
// would not fit its 149 characters.
bool buildCredentialText(const std::string& account, const std::string& password, const std::string& deviceId,
                         const std::string& installationId, std::string& out);
// The encoded credentials: XXTEA + Base64 under the credential key, every "+" as "%2b", the
// credential prefix in front. The key and prefix are settings of the build.
std::string encodeCredentials(const std::string& credentialText);
// The whole login body, "p=" + encoded credentials; false when the credentials are too long.
bool loginBody(const std::string& account, const std::string& password, const std::string& deviceId,
               const std::string& installationId, std::string& out);

// Replies.
struct LoginReply {
    bool success = false;
    std::string msg;  // the login key on success, the text to show otherwise
};
bool readLoginReply(const std::string& body, LoginReply& out);

struct CoinsReply {
    int nick = 0;
    float bank = 0, qpcoin = 0, dwcoin = 0;
};
bool readCoinsReply(const std::string& body, CoinsReply& out);

struct Room {
    int id = 0;
    std::string name;
    double antes = 0;
    double limitpoint = 0;
    int roomtype = 0;
    std::string raceTime;
    int port = 0;
    std::string ip;
    int raceStatus = 3;
};
// The room list: the first character of the body is dropped, the rest must be a JSON array.
// Elements that lack a member or hold one of the wrong type are skipped. False when the rest is
// not a JSON array.
bool readRoomList(const std::string& body, std::vector<Room>& out);

// The player's own notice ("content"); false when unusable.
bool readUserNotice(const std::string& body, std::string& content);

// The game server's address: the first member's name and the port in its text value.
bool readGameIp(const std::string& body, std::string& ip, int& port);

}  // namespace operator_service
