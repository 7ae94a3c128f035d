#include "core/config/GameConfig.h"

#include "core/BuildSettings.h"
#include "core/config/Config.h"
#include "core/config/XGUID.h"
#include "engine/base/Log.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"

namespace {
GameConfig* sharedConfig = nullptr;

const char* const kIP = "IP";
const char* const kPort = "PORT";
const char* const kAccount = "ACCOUNT";
const char* const kPassword = "PASSWORD";  // the clear-text key of earlier versions and the secret's name
const char* const kRemberpwd = "REMBERPWD";
const char* const kPcIP = "PCIP";
const char* const kPhoneIP = "PHONEIP";
const char* const kByPcIP = "BYPCIP";
const char* const kByPhoneIP = "BYPHONEIP";
const char* const kBanbenhao = "BANBENHAO";
const char* const kIsEncrypt = "ISENCRYPT";
const char* const kRegPage = "REGPAGE";
const char* const kGuid = "GUID";

constexpr int kDefaultPort = 9090;
const char* const kRegPageName = "rg.aspx";

// Keys of the values that come from Config and the build at every start.
const char* const kFreshKeys[] = {kPcIP, kPhoneIP, kByPcIP, kByPhoneIP, kRegPage};

// A clear-text value is written only by an earlier version, and saveData always deletes it, so one
// that is present is newer than any sealed value beside it.
std::string loadPassword(engine::UserDefault* store) {
    if (store->hasKey(kPassword)) return store->getStringForKey(kPassword);
    std::string password;
    engine::ProtectedStore::getInstance()->getSecret(kPassword, password);
    return password;
}

void savePassword(engine::UserDefault* store, const std::string& password) {
    auto* secrets = engine::ProtectedStore::getInstance();
    if (password.empty()) {
        secrets->deleteSecret(kPassword);
    } else if (!secrets->setSecret(kPassword, password)) {
        // Never fall back to clear text; drop the old sealed value rather than keep a stale one.
        engine::log("GameConfig: the key store is unavailable, the password is not remembered");
        secrets->deleteSecret(kPassword);
    }
    store->deleteValueForKey(kPassword);
}
}  // namespace

GameConfig* GameConfig::getInstance() {
    if (!sharedConfig) {
        sharedConfig = new GameConfig();
        auto* store = engine::UserDefault::getInstance();
        for (const char* key : kFreshKeys) store->deleteValueForKey(key);
        sharedConfig->loadData();
    }
    return sharedConfig;
}

void GameConfig::destroyInstance() {
    delete sharedConfig;
    sharedConfig = nullptr;
}

void GameConfig::loadData() {
    auto* store = engine::UserDefault::getInstance();
    auto* config = Config::getInstance();
    ip_ = store->getStringForKey(kIP, config->getIP());
    port_ = static_cast<unsigned int>(store->getIntegerForKey(kPort, kDefaultPort));
    account_ = store->getStringForKey(kAccount, "");
    password_ = loadPassword(store);
    remberpwd_ = store->getBoolForKey(kRemberpwd, true);
    pcIP_ = store->getStringForKey(kPcIP, config->getPCIP());
    phoneIP_ = store->getStringForKey(kPhoneIP, config->getPhoneIP());
    byPcIP_ = store->getStringForKey(kByPcIP, config->getBeiyongPCIP());
    byPhoneIP_ = store->getStringForKey(kByPhoneIP, config->getBeiyongPhoneIP());
    banbenhao_ = store->getIntegerForKey(kBanbenhao, 0);
    const std::string newGuid = XGUID::CreateGuidString();
    guid_ = store->getStringForKey(kGuid, newGuid);
    isEncrypt_ = store->getStringForKey(kIsEncrypt, "0");
    regPage_ = store->getStringForKey(kRegPage, std::string(buildsettings::kOperatorWebHost) + kRegPageName);
}

void GameConfig::saveData() {
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey(kIP, ip_);
    store->setIntegerForKey(kPort, static_cast<int>(port_));
    store->setStringForKey(kAccount, account_);
    savePassword(store, password_);
    store->setBoolForKey(kRemberpwd, remberpwd_);
    store->setStringForKey(kPcIP, pcIP_);
    store->setStringForKey(kPhoneIP, phoneIP_);
    store->setStringForKey(kByPcIP, byPcIP_);
    store->setStringForKey(kByPhoneIP, byPhoneIP_);
    store->setIntegerForKey(kBanbenhao, banbenhao_);
    store->setStringForKey(kIsEncrypt, isEncrypt_);
    store->setStringForKey(kRegPage, regPage_);
    store->setStringForKey(kGuid, guid_);
    store->flush();
}

void GameConfig::clearAccountInfo() {
    auto* store = engine::UserDefault::getInstance();
    for (const char* key : {kIP, kPort, kAccount, kPassword, kPcIP, kPhoneIP, kByPcIP, kByPhoneIP, kBanbenhao,
                            kIsEncrypt, kRegPage, kGuid})
        store->deleteValueForKey(key);
    engine::ProtectedStore::getInstance()->deleteSecret(kPassword);
}
