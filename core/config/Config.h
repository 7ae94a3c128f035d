// The base addresses of the operator's HTTP service and web pages, read at every start from the
// asset "config.json" (Base64 text of a JSON array of objects with "phoneIP", "pcIP", "BYphoneIP"
// and "BYpcIP"), with the switch between the primary and the backup phone address.
//
// The addresses are used as the leading part of request and page URLs, so each carries its own
// trailing "/". They stay empty when the file is missing or does not hold a JSON array.
#pragma once

#include <string>

class Config {
public:
    // The shared instance; the first call makes it and reads the file.
    static Config* getInstance();
    // Deletes the shared instance (the application's tear-down); the next use reads the file again.
    static void destroyInstance();

    // The address requests go to: the backup phone address while the backup switch is on (even
    // when that address is empty), else the phone address.
    std::string getIP() const { return isUseBYIP_ ? beiyongPhoneIP_ : phoneIP_; }

    std::string getPCIP() const { return pcIP_; }
    std::string getPhoneIP() const { return phoneIP_; }
    std::string getBeiyongPCIP() const { return beiyongPCIP_; }
    std::string getBeiyongPhoneIP() const { return beiyongPhoneIP_; }
    void setPCIP(const std::string& ip) { pcIP_ = ip; }
    void setPhoneIP(const std::string& ip) { phoneIP_ = ip; }
    void setBeiyongPCIP(const std::string& ip) { beiyongPCIP_ = ip; }
    void setBeiyongPhoneIP(const std::string& ip) { beiyongPhoneIP_ = ip; }

    // The backup switch; off at start. The login screen turns it over after an unusable reply.
    bool getIsUseBYIP() const { return isUseBYIP_; }
    void setIsUseBYIP(bool on) { isUseBYIP_ = on; }

    // Reads "config.json" through the search paths into the four addresses; false (with a log
    // line) when the file is missing or its decoded text is not a JSON array.
    bool parseConfig();

private:
    Config() = default;

    std::string phoneIP_;
    std::string pcIP_;
    std::string beiyongPCIP_;
    std::string beiyongPhoneIP_;
    bool isUseBYIP_ = false;
};
