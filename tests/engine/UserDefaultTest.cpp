/*
 * Checks the key-value store through its whole cycle: values are set in memory, flushed to a text
 * file, and read back by a fresh instance after the old one is destroyed. The store keeps its file
 * inside the test's PlatformTestDir, so that directory is made before the first getInstance(). A
 * pointer taken before destroyInstance() is dead afterwards, which is why ud is fetched again each
 * time. Loading happens inside getInstance(), so a LogCapture that is to see its messages has to
 * exist before that call.
 */
#include "engine/platform/UserDefault.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "PlatformTestDir.h"
#include "engine/base/Log.h"

using engine::UserDefault;

TEST(UserDefault, ValuesSurviveAReloadFromDisk) {
    PlatformTestDir dir;
    auto* ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getFilePath(), dir.file("UserDefault.txt"));
    ud->setStringForKey("ACCOUNT", "player1");
    ud->setIntegerForKey("PORT", 9090);
    ud->setIntegerForKey("NEG", -42);
    ud->setBoolForKey("REMBERPWD", false);
    ud->setFloatForKey("VOLUME", 0.4f);
    // Destroying the instance would save as well, so the explicit result is checked here, while
    // this instance still exists.
    EXPECT_TRUE(ud->flush());
    UserDefault::destroyInstance();

    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey("ACCOUNT"), "player1");
    EXPECT_EQ(ud->getIntegerForKey("PORT"), 9090);
    EXPECT_EQ(ud->getIntegerForKey("NEG"), -42);
    // The default is true on purpose: if the stored false were lost, the call would return true
    // and the test would fail.
    EXPECT_FALSE(ud->getBoolForKey("REMBERPWD", true));
    // Compared exactly, not approximately, so the text form in the file must carry enough digits
    // to give back the same float.
    EXPECT_EQ(ud->getFloatForKey("VOLUME"), 0.4f);

    struct stat st;
    ASSERT_EQ(stat(ud->getFilePath().c_str(), &st), 0);
    // The mask leaves only the permission bits: the owner may read and write, group and others get
    // nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A non-zero result from stat means that no ".tmp" neighbour of the store file is left after a
    // flush.
    EXPECT_NE(stat((ud->getFilePath() + ".tmp").c_str(), &st), 0);
}

TEST(UserDefault, DestroyInstanceSavesUnflushedChanges) {
    PlatformTestDir dir;
    UserDefault::getInstance()->setStringForKey("GUID", "abc");
    // No flush() comes before this, so the value can only reach the next instance through the save
    // done on destruction.
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("GUID"), "abc");
}

TEST(UserDefault, NothingIsWrittenBeforeAFlush) {
    PlatformTestDir dir;
    UserDefault::getInstance()->setStringForKey("A", "1");
    struct stat st;
    // Setting a value only changes memory; the file first appears with the flush below.
    EXPECT_NE(stat(dir.file("UserDefault.txt").c_str(), &st), 0);
    UserDefault::getInstance()->flush();
    EXPECT_EQ(stat(dir.file("UserDefault.txt").c_str(), &st), 0);
}

TEST(UserDefault, AbsentKeysAndOtherTypesGiveTheDefault) {
    PlatformTestDir dir;
    engine::LogCapture log;
    auto* ud = UserDefault::getInstance();
    EXPECT_TRUE(log.lines().empty()) << "a first run is not an error";
    EXPECT_EQ(ud->getStringForKey("none"), "");
    EXPECT_EQ(ud->getStringForKey("none", "dflt"), "dflt");
    EXPECT_EQ(ud->getIntegerForKey("none"), 0);
    EXPECT_EQ(ud->getIntegerForKey("none", 9090), 9090);
    EXPECT_FALSE(ud->getBoolForKey("none"));
    EXPECT_TRUE(ud->getBoolForKey("none", true));
    EXPECT_EQ(ud->getFloatForKey("none"), 0.0f);
    EXPECT_EQ(ud->getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_FALSE(ud->hasKey("none"));

    ud->setStringForKey("text", "abc");
    ud->setStringForKey("partly", "12abc");
    ud->setStringForKey("huge", "99999999999");
    // A number must fill the whole text: "abc" and "12abc" both give the default, so the leading
    // 12 is not taken. "99999999999" is a proper number but exceeds the int range, and gives the
    // default too instead of a wrapped value.
    EXPECT_EQ(ud->getIntegerForKey("text", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("partly", 7), 7);
    EXPECT_EQ(ud->getIntegerForKey("huge", 7), 7);
    EXPECT_TRUE(ud->getBoolForKey("text", true));
    EXPECT_EQ(ud->getFloatForKey("text", 2.5f), 2.5f);
    ud->setIntegerForKey("n", 5);
    // Values are kept as text whatever setter wrote them, so the integer 5 reads back as "5" or as
    // 5.0f, and a bool as "true".
    EXPECT_EQ(ud->getStringForKey("n"), "5");
    EXPECT_EQ(ud->getFloatForKey("n"), 5.0f);
    ud->setBoolForKey("b", true);
    EXPECT_EQ(ud->getStringForKey("b"), "true");
}

TEST(UserDefault, DeletedValuesStayDeletedAfterAReload) {
    PlatformTestDir dir;
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey("PHONEIP", "http://old/");
    ud->setStringForKey("KEEP", "yes");
    ud->flush();
    ud->deleteValueForKey("PHONEIP");
    // Deleting a key that was never set has no effect on the others.
    ud->deleteValueForKey("never-there");
    EXPECT_FALSE(ud->hasKey("PHONEIP"));
    ud->flush();
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_FALSE(ud->hasKey("PHONEIP"));
    EXPECT_EQ(ud->getStringForKey("PHONEIP", "fresh"), "fresh");
    EXPECT_EQ(ud->getStringForKey("KEEP"), "yes");
}

TEST(UserDefault, AnyBytesInKeysAndValuesRoundTrip) {
    PlatformTestDir dir;
    // The length 22 is given because the text has a zero byte after the first letter, where a
    // plain C string would end. The rest mixes in what the file format itself uses: line breaks,
    // '=', '%' and an "end" line.
    const std::string odd("a\0b\nc\r=d%25 e\xff\x01#end 0\n", 22);
    const std::string chinese = "\xe8\xb4\xa6\xe5\x8f\xb7 \xe5\xaf\x86\xe7\xa0\x81";
    auto* ud = UserDefault::getInstance();
    ud->setStringForKey(odd, odd);
    ud->setStringForKey(chinese, chinese);
    ud->setStringForKey("empty", "");
    ud->setStringForKey("", "empty key");
    // As a key, "end 4" must not be taken for the closing line that carries the entry count.
    ud->setStringForKey("end 4", "looks like the closing line");
    ud->flush();
    UserDefault::destroyInstance();
    ud = UserDefault::getInstance();
    EXPECT_EQ(ud->getStringForKey(odd), odd);
    EXPECT_EQ(ud->getStringForKey(chinese), chinese);
    EXPECT_TRUE(ud->hasKey("empty"));
    EXPECT_EQ(ud->getStringForKey("empty", "x"), "");
    EXPECT_EQ(ud->getStringForKey(""), "empty key");
    EXPECT_EQ(ud->getStringForKey("end 4"), "looks like the closing line");
}

TEST(UserDefault, ABrokenFileIsLoggedAndTheStoreStartsEmpty) {
    // A good file has the line "UserDefault 1", one key=value line per entry, and "end N" with the
    // number of entries and a line break. Two entries closed by "end 3" therefore count as cut.
    const std::vector<std::string> broken = {
        "",                                   // empty
        std::string("\x00\x01garbage\xff", 10),  // not a store file at all
        "UserDefault 1\nA=1\nB=2\n",             // cut before the closing count
        "UserDefault 1\nA=1\nB=2\nend 3\n",      // cut at a line boundary
        "UserDefault 1\nA=1\nB=2\nend 2",        // cut inside the last line
        "UserDefault 1\nA=%4\nend 1\n",          // a broken escape
        "UserDefault 1\nA 1\nend 1\n",           // a line without '='
        "UserDefault 1\nA=1\nend 1\nB=2\n",      // lines after the end
    };
    for (const auto& text : broken) {
        PlatformTestDir dir;
        PlatformTestDir::write(dir.file("UserDefault.txt"), text);
        engine::LogCapture log;
        auto* ud = UserDefault::getInstance();
        EXPECT_TRUE(log.contains("is broken, starting empty")) << "file: " << text;
        // Even where A=1 was readable before the fault, nothing of a broken file is kept.
        EXPECT_FALSE(ud->hasKey("A"));
        // The next flush replaces the broken file with a good one.
        ud->setStringForKey("A", "fixed");
        ud->flush();
        UserDefault::destroyInstance();
        // Clearing here lets the last check prove that loading the repaired file logs nothing.
        log.clear();
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("A"), "fixed");
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST(UserDefault, AnUnreadableFileIsLoggedAndTheStoreStartsEmpty) {
    PlatformTestDir dir;
    engine::FileUtils::makeDirectories(dir.file("UserDefault.txt"));  // a folder where the file should be
    engine::LogCapture log;
    auto* ud = UserDefault::getInstance();
    EXPECT_TRUE(log.contains("UserDefault: cannot read"));
    ud->setStringForKey("A", "1");
    // With a folder in the way of the file, reading and writing both fail: the store still works
    // in memory, and flush() reports false.
    EXPECT_FALSE(ud->flush());
    EXPECT_TRUE(log.contains("UserDefault: cannot write"));
}
