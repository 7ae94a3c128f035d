// The settings stored between runs.
//
// TEMPORARY: this is the in-memory form until the stored settings are wired to the engine's
// key-value store. It holds only the encryption mode of game-server messages ("ISENCRYPT",
// default "0"), which the message format reads. The full class replaces this one and keeps
// getInstance, destroyInstance, getisEncrypt and setisEncrypt as they are here.
#pragma once

#include <string>

class GameConfig {
public:
    // The shared instance, made on first use.
    static GameConfig* getInstance();
    // Deletes the shared instance; the next getInstance makes a new one.
    static void destroyInstance();

    // Encryption mode of game-server messages, compared as text: "1" XXTEA and Base64, "9" as "1"
    // with "+" and "/" escaped in outgoing texts, anything else plain text.
    std::string getisEncrypt() const { return isEncrypt_; }
    void setisEncrypt(const std::string& mode) { isEncrypt_ = mode; }

private:
    GameConfig() = default;

    std::string isEncrypt_ = "0";
};
