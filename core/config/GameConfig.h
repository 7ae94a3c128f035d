// The settings stored between runs in the engine's persisted key-value store: the last account,
// the remembered password and its switch, the installation id, the encryption mode of game-server
// messages and a few values that only pass through.
//
// Keys and defaults (a default applies when the key is absent):
//   "IP" Config::getIP()            "PORT" 9090                 "ACCOUNT" ""
//   "PASSWORD" ""                   "REMBERPWD" true            "PCIP" Config::getPCIP()
//   "PHONEIP" Config::getPhoneIP()  "BYPCIP" Config::getBeiyongPCIP()
//   "BYPHONEIP" Config::getBeiyongPhoneIP()                     "BANBENHAO" 0
//   "GUID" a new XGUID id           "ISENCRYPT" "0"             "REGPAGE" web host + "rg.aspx"
// morenbanbenhao is held in memory only.
//
// The password never reaches the store as clear text: it is sealed by the engine's ProtectedStore
// under the name "PASSWORD". A clear-text "PASSWORD" that an earlier version stored is still read,
// and the next saveData stores it sealed and deletes the clear-text key.
#pragma once

#include <string>

class GameConfig final {
public:
    // The shared instance. The first call makes it, deletes the stored "PCIP", "PHONEIP", "BYPCIP",
    // "BYPHONEIP" and "REGPAGE" (so those come fresh from Config and the build at every start) and
    // loads the rest.
    static GameConfig* getInstance();
    // Deletes the shared instance (the application's tear-down); the next getInstance loads again.
    static void destroyInstance();

    virtual std::string getIP() const { return ip_; }
    virtual void setIP(std::string ip) { ip_ = std::move(ip); }
    virtual unsigned int getPORT() const { return port_; }
    virtual void setPORT(unsigned int port) { port_ = port; }
    virtual std::string getAccount() const { return account_; }
    virtual void setAccount(std::string account) { account_ = std::move(account); }
    virtual std::string getPassword() const { return password_; }
    virtual void setPassword(std::string password) { password_ = std::move(password); }
    virtual bool getRemberpwd() const { return remberpwd_; }
    virtual void setRemberpwd(bool on) { remberpwd_ = on; }
    virtual std::string getpcIP() const { return pcIP_; }
    virtual void setpcIP(std::string ip) { pcIP_ = std::move(ip); }
    virtual std::string getphoneIP() const { return phoneIP_; }
    virtual void setphoneIP(std::string ip) { phoneIP_ = std::move(ip); }
    virtual std::string getBYpcIP() const { return byPcIP_; }
    virtual void setBYpcIP(std::string ip) { byPcIP_ = std::move(ip); }
    virtual std::string getBYphoneIP() const { return byPhoneIP_; }
    virtual void setBYphoneIP(std::string ip) { byPhoneIP_ = std::move(ip); }
    virtual int getbanbenhao() const { return banbenhao_; }
    virtual void setbanbenhao(int version) { banbenhao_ = version; }
    virtual int getmorenbanbenhao() const { return morenbanbenhao_; }
    virtual void setmorenbanbenhao(int version) { morenbanbenhao_ = version; }
    virtual std::string getguid() const { return guid_; }
    virtual void setguid(std::string guid) { guid_ = std::move(guid); }
    // Encryption mode of game-server messages, compared as text: "1" XXTEA and Base64, "9" as "1"
    // with "+" and "/" escaped in outgoing texts, anything else plain text. Only the store sets it.
    virtual std::string getisEncrypt() const { return isEncrypt_; }
    virtual void setisEncrypt(std::string mode) { isEncrypt_ = std::move(mode); }
    virtual std::string getregPage() const { return regPage_; }
    virtual void setregPage(std::string page) { regPage_ = std::move(page); }

    // Reads every stored value into its property, with the defaults above.
    void loadData();
    // Writes every property to its key and flushes the store.
    void saveData();
    // Deletes every stored value but "REMBERPWD" (the properties keep their values).
    void clearAccountInfo();

private:
    GameConfig() = default;
    ~GameConfig() = default;

    std::string ip_;
    unsigned int port_ = 0;
    std::string account_;
    std::string password_;
    bool remberpwd_ = true;
    std::string pcIP_;
    std::string phoneIP_;
    std::string byPcIP_;
    std::string byPhoneIP_;
    int banbenhao_ = 0;
    int morenbanbenhao_ = 0;
    std::string guid_;
    std::string isEncrypt_ = "0";
    std::string regPage_;
};
