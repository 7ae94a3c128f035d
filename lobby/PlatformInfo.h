// The session record of the logged-in player and of the game chosen in the hall, and the game
// identifiers. One process-wide instance; every game reads the server address, port, room id,
// account and login key from it when it connects.
#pragma once

#include <string>

#include "core/http/QVHttpDelegate.h"

enum PLATFORM_GAMELIST {
    GAME_HALL = 0,
    GAME_TEXAS = 1,
    GAME_SHOWHAND = 2,
    GAME_DIZHU = 3,
    GAME_JINHUA = 4,
    GAME_NIUNIU = 5,
    GAME_FISHING = 6,
    GAME_BACCARAT = 7,
    GAME_SHUIHU = 8,
    GAME_DDCHE = 9,
    GAME_FFNIAO = 10,
    GAME_YEYEYE = 11,
    GAME_NIUNIU2 = 12,
    GAME_SSGOO = 13,
    GAME_UUPAN = 14,
    GAME_LOGIN = 1000,
};

constexpr int kFirstGameId = GAME_TEXAS;
constexpr int kLastGameId = GAME_UUPAN;

// True for the fourteen games (1 to 14).
bool isGameId(int id);
// The key the HTTP service knows a game by ("texas" ...); "" for anything but 1 to 14.
std::string gameKeyOf(int id);
// The game server's default port of a game; 0 for anything but 1 to 14.
int defaultPortOf(int id);

class PlatformInfo final : public QVHttpDelegate {
public:
    static PlatformInfo* getInstance();
    static void destroyInstance();

    // Puts the placeholders of the build (account, password, login key), the loopback address,
    // port 8089, room "1" and no game. The notice, balances and nickname stay.
    bool reset();

    void onHttpResponse(const std::string& name, bool succeeded, const std::string& body) override;

    virtual std::string getSerialID() { return serialID_; }
    virtual void setSerialID(std::string v) { serialID_ = std::move(v); }
    virtual std::string getAccount() { return account_; }
    virtual void setAccount(std::string v) { account_ = std::move(v); }
    virtual std::string getPassword() { return password_; }
    virtual void setPassword(std::string v) { password_ = std::move(v); }
    virtual std::string getIp() { return ip_; }
    virtual void setIp(std::string v) { ip_ = std::move(v); }
    // The port as stored.
    virtual int getPort() const { return port_; }
    virtual void setPort(int v) { port_ = v; }
    virtual std::string getRoomID() { return roomID_; }
    virtual void setRoomID(std::string v) { roomID_ = std::move(v); }
    virtual int getGameID() { return gameID_; }
    virtual void setGameID(int v) { gameID_ = v; }
    virtual std::string getHallIp() { return hallIp_; }
    virtual void setHallIp(std::string v) { hallIp_ = std::move(v); }
    virtual std::string getGonggao() { return gonggao_; }
    virtual void setGonggao(std::string v) { gonggao_ = std::move(v); }
    virtual float getBankCoin() { return bankCoin_; }
    virtual void setBankCoin(float v) { bankCoin_ = v; }
    virtual float getQPCoin() { return qpCoin_; }
    virtual void setQPCoin(float v) { qpCoin_ = v; }
    virtual float getDWCoin() { return dwCoin_; }
    virtual void setDWCoin(float v) { dwCoin_ = v; }
    virtual std::string getNickName() { return nickName_; }
    virtual void setNickName(std::string v) { nickName_ = std::move(v); }

    // The port a game connects to: the stored one, or the chosen game's default when none is
    // stored, else 0.
    int getPort();
    void setGameID(PLATFORM_GAMELIST id) { setGameID(static_cast<int>(id)); }
    // Asks the service for a game's server address (reply tag "Get_GameIP").
    void sendGetIP(int game);

private:
    PlatformInfo();
    ~PlatformInfo();

    std::string serialID_;
    std::string account_;
    std::string password_;
    std::string ip_;
    int port_ = 0;
    std::string roomID_;
    int gameID_ = -1;
    std::string hallIp_;
    std::string gonggao_;
    float bankCoin_ = 0;
    float qpCoin_ = 0;
    float dwCoin_ = 0;
    std::string nickName_;
};
