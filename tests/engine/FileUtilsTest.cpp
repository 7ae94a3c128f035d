#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {
std::string makeTempDir() {
    char tmpl[] = "/tmp/gc-files-XXXXXX";
    return mkdtemp(tmpl);
}
void writeFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
}  // namespace

TEST(FileUtils, SearchPathsAreTriedInOrderThenTheRoot) {
    auto* fu = engine::FileUtils::getInstance();
    std::string root = makeTempDir();
    engine::FileUtils::makeDirectories(root + "/Csb");
    engine::FileUtils::makeDirectories(root + "/Public");
    writeFile(root + "/Public/a.txt", "public");
    writeFile(root + "/Csb/a.txt", "csb");
    writeFile(root + "/top.txt", "top");
    fu->setResourceRoot(root);
    fu->setSearchPaths({"Csb", "Public"});
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "csb");
    fu->setSearchPaths({"Public", "Csb"});
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "public");
    EXPECT_EQ(fu->getStringFromFile("top.txt"), "top");
    EXPECT_EQ(fu->fullPathForFilename("missing.txt"), "");
    std::string out = "stale";
    EXPECT_FALSE(fu->readFile("missing.txt", out));
    EXPECT_TRUE(out.empty());
    engine::FileUtils::destroyInstance();
}

TEST(FileUtils, AtomicWriteReplacesWholeFileWithMode) {
    std::string dir = makeTempDir();
    std::string path = dir + "/settings.txt";
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, "first", 0600));
    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, "second", 0600));
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "second");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_NE(stat((path + ".tmp").c_str(), &st), 0);
    EXPECT_FALSE(engine::FileUtils::writeFileAtomically(dir + "/no/such/dir/x", "x"));
}

// On a 32-bit target a plain stat() fails with EOVERFLOW for a file whose size (or inode number,
// as on large XFS or btrfs disks) does not fit 32 bits; such a file must still be found.
TEST(FileUtils, FindsAFileTooLargeForA32BitStat) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string root = makeTempDir();
    const std::string path = root + "/big.bin";
    writeFile(path, "");
    std::filesystem::resize_file(path, std::uintmax_t(3) << 30);  // sparse: takes no disk space
    fu->setResourceRoot(root);
    fu->setSearchPaths({});
    EXPECT_TRUE(fu->isFileExist("big.bin"));
    EXPECT_EQ(fu->fullPathForFilename("big.bin"), path);
    std::filesystem::remove_all(root);
    engine::FileUtils::destroyInstance();
}
