#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "PlatformTestDir.h"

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

// A name found is remembered until its file goes or the search changes; a name not found is
// looked for again at every lookup.
TEST(FileUtils, AFoundNameIsRememberedUntilItsFileGoesOrTheSearchChanges) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string root = makeTempDir();
    engine::FileUtils::makeDirectories(root + "/Csb");
    engine::FileUtils::makeDirectories(root + "/Public");
    writeFile(root + "/Csb/a.txt", "csb");
    writeFile(root + "/Public/a.txt", "public");
    fu->setResourceRoot(root);
    fu->setSearchPaths({"Csb", "Public"});
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "csb");

    std::filesystem::remove(root + "/Csb/a.txt");  // gone: looked for anew
    EXPECT_EQ(fu->fullPathForFilename("a.txt"), root + "/Public/a.txt");
    writeFile(root + "/Csb/a.txt", "csb again");  // before the one remembered: not seen yet
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "public");
    fu->purgeCachedFullPaths();
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "csb again");
    fu->setSearchPaths({"Public", "Csb"});
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "public");
    fu->addSearchPath("Csb", true);
    EXPECT_EQ(fu->getStringFromFile("a.txt"), "csb again");
    fu->setResourceRoot(makeTempDir());
    EXPECT_FALSE(fu->isFileExist("a.txt"));

    EXPECT_FALSE(fu->isFileExist("b.txt"));
    writeFile(fu->getResourceRoot() + "/b.txt", "b");
    EXPECT_EQ(fu->getStringFromFile("b.txt"), "b");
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

namespace {
// The names in a folder.
std::set<std::string> namesIn(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}
}  // namespace

TEST(FileUtils, AtomicWritesOfTheSamePathAtOnceEachStayWholeAndLeaveNoTemporary) {
    PlatformTestDir dir;
    const std::string path = dir.file("settings.txt");
    constexpr int kWriters = 4, kWrites = 10;
    std::vector<std::string> texts;
    for (int w = 0; w < kWriters; ++w) texts.push_back(std::string(16 * 1024, static_cast<char>('a' + w)));
    std::vector<int> failed(kWriters, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < kWrites; ++i)
                failed[w] += !engine::FileUtils::writeFileAtomically(path, texts[w], 0600);
        });
    for (auto& t : writers) t.join();
    for (int w = 0; w < kWriters; ++w) EXPECT_EQ(failed[w], 0) << "writer " << w;
    const std::string text = PlatformTestDir::read(path);
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end())
        << "a mix of writes, " << text.size() << " bytes";
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"settings.txt"});
}

TEST(FileUtils, AStaleTemporaryOfACrashedRunBreaksNoLaterWriteOrRead) {
    PlatformTestDir dir;
    const std::string path = dir.file("settings.txt");
    // What a run that died mid-write may have left: a temporary under the old fixed name (here
    // one that cannot be opened for writing: a folder) and one under a name of its own.
    ASSERT_TRUE(engine::FileUtils::makeDirectories(path + ".tmp"));
    PlatformTestDir::write(path + ".tmp-Ab12Cd", "half a wri");
    PlatformTestDir::write(path, "old");

    ASSERT_TRUE(engine::FileUtils::writeFileAtomically(path, "new", 0600));
    std::string text;
    ASSERT_TRUE(engine::FileUtils::readFileAtPath(path, text));
    EXPECT_EQ(text, "new");
    EXPECT_EQ(PlatformTestDir::read(path + ".tmp-Ab12Cd"), "half a wri");  // another's: left alone
    EXPECT_EQ(namesIn(dir.path()),
              (std::set<std::string>{"settings.txt", "settings.txt.tmp", "settings.txt.tmp-Ab12Cd"}));
}

TEST(FileUtils, AFailedAtomicWriteKeepsTheOldFileAndLeavesNoTemporary) {
    PlatformTestDir dir;
    // The rename fails: the target is a folder that holds a file.
    const std::string target = dir.file("folder");
    ASSERT_TRUE(engine::FileUtils::makeDirectories(target));
    PlatformTestDir::write(target + "/inside.txt", "kept");
    EXPECT_FALSE(engine::FileUtils::writeFileAtomically(target, "text"));
    EXPECT_EQ(PlatformTestDir::read(target + "/inside.txt"), "kept");
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{"folder"});
}

// Each kind of search path joins the name with one slash: relative (under the root), absolute, with
// a trailing slash, empty (the root itself); a root with a trailing slash too. A whole file reads as
// it is, zero bytes and all, past any buffer size.
TEST(FileUtils, SearchPathsOfEveryFormGiveOneJoinedPathAndTheWholeFile) {
    auto* fu = engine::FileUtils::getInstance();
    const std::string root = makeTempDir();
    const std::string other = makeTempDir();
    engine::FileUtils::makeDirectories(root + "/Csb/Action");
    writeFile(root + "/Csb/Action/a.csb", "a");
    writeFile(other + "/b.csb", "b");
    writeFile(root + "/c.csb", "c");
    std::string bytes(10000, 'x');
    bytes[17] = '\0';
    bytes[9999] = '\0';
    std::ofstream(root + "/Csb/blob.bin", std::ios::binary) << bytes;

    struct Case {
        std::string rootGiven;
        std::vector<std::string> paths;
        std::string name, expected;
    };
    const Case cases[] = {
        {root, {"Csb"}, "Action/a.csb", root + "/Csb/Action/a.csb"},
        {root, {"Csb/"}, "Action/a.csb", root + "/Csb/Action/a.csb"},
        {root + "/", {"Csb"}, "Action/a.csb", root + "/Csb/Action/a.csb"},
        {root, {"Csb/Action"}, "a.csb", root + "/Csb/Action/a.csb"},
        {root, {"Public", other}, "b.csb", other + "/b.csb"},
        {root, {"Public", other + "/"}, "b.csb", other + "/b.csb"},
        {root, {"Csb", ""}, "c.csb", root + "/c.csb"},
        {root, {"Csb"}, "c.csb", root + "/c.csb"},
        {root, {other}, "Csb/Action/a.csb", root + "/Csb/Action/a.csb"},
        {root, {"Csb"}, root + "/c.csb", root + "/c.csb"},
        {root, {"Csb"}, "b.csb", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rootGiven + " " + c.name);
        fu->setResourceRoot(c.rootGiven);
        fu->setSearchPaths(c.paths);
        EXPECT_EQ(fu->fullPathForFilename(c.name), c.expected);
    }
    fu->setResourceRoot(root);
    fu->setSearchPaths({"Csb"});
    std::string out;
    ASSERT_TRUE(fu->readFile("blob.bin", out));
    EXPECT_EQ(out, bytes);
    std::filesystem::remove_all(root);
    std::filesystem::remove_all(other);
    engine::FileUtils::destroyInstance();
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
