/*
 * Checks that readFileAtPath returns a file's bytes unchanged, and that errno tells an absent file
 * from a path that exists but cannot be read.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "PlatformTestDir.h"

using engine::FileUtils;

TEST(PlatformFileRead, ReadsAPathAsItIsWithEveryByte) {
    PlatformTestDir dir;
    // The length is given because the literal holds a zero byte.
    const std::string bytes("a\0b\n\xff", 5);
    PlatformTestDir::write(dir.file("f.bin"), bytes);
    std::string out = "stale";
    ASSERT_TRUE(FileUtils::readFileAtPath(dir.file("f.bin"), out));
    EXPECT_EQ(out, bytes);
}

TEST(PlatformFileRead, TellsAnAbsentFileFromAnUnreadableOne) {
    PlatformTestDir dir;
    std::string out = "stale";
    EXPECT_FALSE(FileUtils::readFileAtPath(dir.file("absent"), out));
    EXPECT_EQ(errno, ENOENT);
    EXPECT_TRUE(out.empty());
    FileUtils::makeDirectories(dir.file("folder"));
    EXPECT_FALSE(FileUtils::readFileAtPath(dir.file("folder"), out));
    EXPECT_NE(errno, ENOENT);
}
