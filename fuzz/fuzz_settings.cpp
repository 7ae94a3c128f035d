// The stored settings on a hostile file: the input is <writable path>/UserDefault.txt, loaded by
// the engine's store and read by GameConfig (with the sealed password opened by the protected
// store under a fixed installation key). What GameConfig then saves must load back unchanged.
#include <string>

#include "core/config/Config.h"
#include "core/config/GameConfig.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/ProtectedStore.h"
#include "engine/platform/UserDefault.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The installation key the seeds' sealed password was made with.
const char kKey[] = "fuzz-key-0123456789abcdef-012345";
// sizeof counts the literal's closing zero byte, hence the 1 taken off. The initializer copies
// exactly 32 bytes from this array, so a much shorter literal would make it read past the end.
static_assert(sizeof kKey - 1 == 32, "an installation key is 32 bytes");

// Makes the next getInstance() calls build new objects, so that settings come from the file and
// not from memory. Config is not among them: it is created once and stays for the whole run.
void dropInstances() {
    GameConfig::destroyInstance();
    engine::ProtectedStore::destroyInstance();
    engine::UserDefault::destroyInstance();
}

// A snapshot that owns its strings, so it outlives the GameConfig it was taken from.
struct Values {
    std::string ip, account, password, pcIP, phoneIP, byPcIP, byPhoneIP, guid, isEncrypt, regPage;
    unsigned port;
    bool remberpwd;
    int banbenhao;
    // A field left out here would let a change in it pass unnoticed.
    bool operator==(const Values& o) const {
        return ip == o.ip && account == o.account && password == o.password && pcIP == o.pcIP &&
               phoneIP == o.phoneIP && byPcIP == o.byPcIP && byPhoneIP == o.byPhoneIP && guid == o.guid &&
               isEncrypt == o.isEncrypt && regPage == o.regPage && port == o.port && remberpwd == o.remberpwd &&
               banbenhao == o.banbenhao;
    }
};

// The braces fill Values by position, so the getters must follow its field order; two swapped
// strings would still compile.
Values valuesOf(const GameConfig& c) {
    return {c.getIP(),   c.getAccount(), c.getPassword(), c.getpcIP(),       c.getphoneIP(),
            c.getBYpcIP(), c.getBYphoneIP(), c.getguid(),  c.getisEncrypt(),  c.getregPage(),
            c.getPORT(), c.getRemberpwd(), c.getbanbenhao()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gcfuzz::setUpOnce();
    auto* files = engine::FileUtils::getInstance();
    engine::FileUtils::makeDirectories(files->getWritablePath());
    if (!engine::FileUtils::writeFileAtomically(engine::ProtectedStore::keyFilePath(), std::string(kKey, 32), 0600))
        gcfuzz::fault("no key file");
    Config::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    dropInstances();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "UserDefault.txt";
    if (!engine::FileUtils::writeFileAtomically(path, std::string(reinterpret_cast<const char*>(data), size), 0600))
        gcfuzz::fault("cannot write the settings file");

    GameConfig* config = GameConfig::getInstance();
    auto* store = engine::UserDefault::getInstance();
    // Each key is read as all three types, so PORT is also parsed as a bool; only the conversions
    // matter, not their results.
    for (const char* key : {"PORT", "BANBENHAO", "REMBERPWD", "ISENCRYPT", "ProtectedStore.PASSWORD"}) {
        (void)store->getIntegerForKey(key, -1);
        (void)store->getFloatForKey(key, -1.0f);
        (void)store->getBoolForKey(key, true);
    }
    const Values loaded = valuesOf(*config);
    config->saveData();
    // Without this drop the check below would compare the live object with itself and never read
    // the saved file.
    dropInstances();
    if (!(valuesOf(*GameConfig::getInstance()) == loaded)) gcfuzz::fault("saved settings did not load back the same");
    dropInstances();
    return 0;
}
