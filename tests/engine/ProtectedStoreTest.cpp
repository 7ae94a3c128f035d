/*
 * Checks that secrets come back from ProtectedStore only when the sealed value, its name and the
 * key all belong together. The sealed text lies in UserDefault under storeKey(name) and the key in
 * a file of its own, so the tests reach past the store to alter, move or replace either one and
 * then expect getSecret to fail. Each test declares its PlatformTestDir first, because the
 * singletons live on that folder and its destructor takes them down. Tests that change the key
 * file call reloadBoth before it, so that no key from memory is used.
 */
#include "engine/platform/ProtectedStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "PlatformTestDir.h"
#include "engine/base/Log.h"

using engine::ProtectedStore;
using engine::UserDefault;

namespace {
const std::string kSecret = "hunter2-\xe5\xaf\x86\xe7\xa0\x81";

// Every byte of every file below the folder, for looking for clear text.
std::string allFileBytes(const std::string& dir) {
    // The order of a directory walk is unspecified, so the result is fit for searching but not for
    // comparing.
    std::string all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.is_regular_file()) all += PlatformTestDir::read(entry.path().string());
    return all;
}

// The next getInstance calls build new objects that have to read from disk. Pointers taken from
// either singleton before this call are dead after it.
void reloadBoth() {
    ProtectedStore::destroyInstance();
    UserDefault::destroyInstance();
}
}  // namespace

TEST(ProtectedStore, ASecretRoundTripsAcrossAReloadAndNeverReachesTheDiskInClear) {
    PlatformTestDir dir;
    ASSERT_TRUE(ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret));
    UserDefault::getInstance()->flush();
    reloadBoth();

    std::string out;
    EXPECT_TRUE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
    EXPECT_EQ(out, kSecret);

    std::string disk = allFileBytes(dir.path());
    // Without this the two searches below would also pass on an empty folder and prove nothing.
    EXPECT_FALSE(disk.empty());
    EXPECT_EQ(disk.find(kSecret), std::string::npos);
    // The readable part is searched for alone too, since a partial leak would not match the whole
    // secret.
    EXPECT_EQ(disk.find("hunter2"), std::string::npos);

    struct stat st;
    ASSERT_EQ(stat(ProtectedStore::keyFilePath().c_str(), &st), 0);
    // The mask drops the file type bits; what is left must be read and write for the owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 32);
}

TEST(ProtectedStore, EachWriteSealsWithAFreshNonce) {
    PlatformTestDir dir;
    auto* store = ProtectedStore::getInstance();
    store->setSecret("PASSWORD", kSecret);
    std::string first = UserDefault::getInstance()->getStringForKey(ProtectedStore::storeKey("PASSWORD"));
    store->setSecret("PASSWORD", kSecret);
    std::string second = UserDefault::getInstance()->getStringForKey(ProtectedStore::storeKey("PASSWORD"));
    // The same name and secret under the same key still give different stored text, so equal
    // secrets cannot be told by comparing values.
    EXPECT_NE(first, second);
    std::string out;
    EXPECT_TRUE(store->getSecret("PASSWORD", out));
    EXPECT_EQ(out, kSecret);
}

TEST(ProtectedStore, EmptyAndBinarySecretsRoundTrip) {
    PlatformTestDir dir;
    auto* store = ProtectedStore::getInstance();
    const std::string binary("\0\n\xff=%", 5);
    store->setSecret("empty", "");
    store->setSecret("binary", binary);
    // A leftover value shows that reading an empty secret really overwrites `out`; the true result
    // is what sets it apart from an absent one.
    std::string out = "stale";
    EXPECT_TRUE(store->getSecret("empty", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(store->getSecret("binary", out));
    EXPECT_EQ(out, binary);
}

TEST(ProtectedStore, AbsentAndDeletedSecretsAreNotFound) {
    PlatformTestDir dir;
    engine::LogCapture log;
    auto* store = ProtectedStore::getInstance();
    std::string out = "stale";
    EXPECT_FALSE(store->getSecret("PASSWORD", out));
    EXPECT_EQ(out, "");
    EXPECT_TRUE(log.lines().empty()) << "an absent secret is not an error";

    store->setSecret("PASSWORD", kSecret);
    EXPECT_TRUE(store->hasSecret("PASSWORD"));
    store->deleteSecret("PASSWORD");
    EXPECT_FALSE(store->hasSecret("PASSWORD"));
    EXPECT_FALSE(store->getSecret("PASSWORD", out));
}

TEST(ProtectedStore, AnAlteredSealedValueDoesNotOpen) {
    PlatformTestDir dir;
    ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret);
    auto* ud = UserDefault::getInstance();
    const std::string key = ProtectedStore::storeKey("PASSWORD");
    const std::string sealed = ud->getStringForKey(key);

    for (size_t i = 0; i < sealed.size(); i += 7) {
        std::string altered = sealed;
        // A character that is already 'A' becomes 'B', so the text differs at whichever position
        // is tried.
        altered[i] = altered[i] == 'A' ? 'B' : 'A';
        if (altered == sealed) continue;
        ud->setStringForKey(key, altered);
        // Made anew in each round, so the lines checked below come from this one attempt.
        engine::LogCapture log;
        std::string out = "stale";
        EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("PASSWORD", out)) << "changed at " << i;
        EXPECT_EQ(out, "");
        EXPECT_FALSE(log.lines().empty());
        EXPECT_EQ(log.joined().find("hunter2"), std::string::npos);
    }
    for (const std::string& junk : {std::string(""), std::string("not base64!"), sealed.substr(0, 20)}) {
        ud->setStringForKey(key, junk);
        engine::LogCapture log;
        std::string out;
        EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
        EXPECT_TRUE(log.contains("PASSWORD"));
    }
}

TEST(ProtectedStore, ASealedValueMovedToAnotherNameDoesNotOpen) {
    PlatformTestDir dir;
    ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret);
    auto* ud = UserDefault::getInstance();
    // The text is copied unchanged and the key is the same, so the failure can only come from the
    // name: a sealed value is bound to the name it was stored under.
    ud->setStringForKey(ProtectedStore::storeKey("OTHER"), ud->getStringForKey(ProtectedStore::storeKey("PASSWORD")));
    std::string out;
    EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("OTHER", out));
}

TEST(ProtectedStore, AMissingKeyFileFailsWithALogLineWithoutTheSecret) {
    PlatformTestDir dir;
    ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret);
    UserDefault::getInstance()->flush();
    reloadBoth();
    ASSERT_EQ(std::remove(ProtectedStore::keyFilePath().c_str()), 0);

    engine::LogCapture log;
    std::string out;
    EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
    EXPECT_TRUE(log.contains("is missing"));
    EXPECT_EQ(log.joined().find("hunter2"), std::string::npos);

    // Storing again makes a new key; the new secret opens.
    EXPECT_TRUE(ProtectedStore::getInstance()->setSecret("PASSWORD", "new"));
    EXPECT_TRUE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
    EXPECT_EQ(out, "new");
}

TEST(ProtectedStore, ABrokenKeyFileFailsAndIsReplacedOnTheNextWrite) {
    PlatformTestDir dir;
    ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret);
    reloadBoth();
    // Five bytes where a key has 32. Reading reports the broken file and leaves it; the next
    // setSecret replaces it.
    PlatformTestDir::write(ProtectedStore::keyFilePath(), "short");

    engine::LogCapture log;
    std::string out;
    EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
    EXPECT_TRUE(log.contains("is broken"));
    EXPECT_TRUE(ProtectedStore::getInstance()->setSecret("PASSWORD", "new"));
    // Reloading again makes the last read depend on the replacement key having reached the file,
    // not just memory.
    reloadBoth();
    EXPECT_TRUE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
    EXPECT_EQ(out, "new");
}

TEST(ProtectedStore, AKeyFromAnotherInstallationDoesNotOpen) {
    PlatformTestDir dir;
    ProtectedStore::getInstance()->setSecret("PASSWORD", kSecret);
    reloadBoth();
    // This key has the right length but other bytes, so it is the opening of the value that fails.
    PlatformTestDir::write(ProtectedStore::keyFilePath(), std::string(32, 'k'));
    std::string out;
    EXPECT_FALSE(ProtectedStore::getInstance()->getSecret("PASSWORD", out));
}
