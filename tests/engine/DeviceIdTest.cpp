#include "engine/platform/DeviceId.h"

#include <gtest/gtest.h>

#include "PlatformTestDir.h"

namespace {
bool isLowerHex32(const std::string& id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

TEST(DeviceId, TheSystemIdIsStableAcrossCalls) {
    PlatformTestDir dir;
    std::string id = engine::getDeviceId();
    EXPECT_TRUE(isLowerHex32(id)) << id;
    EXPECT_EQ(engine::getDeviceId(), id);
}

TEST(DeviceId, IsAHashOfTheMachineIdNeverTheIdItself) {
    PlatformTestDir dir;
    PlatformTestDir::write(dir.file("machine-a"), "0123456789abcdef0123456789abcdef\n");
    PlatformTestDir::write(dir.file("machine-b"), "fedcba9876543210fedcba9876543210\n");
    std::string a = engine::getDeviceId({dir.file("machine-a")});
    EXPECT_TRUE(isLowerHex32(a));
    EXPECT_NE(a, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(engine::getDeviceId({dir.file("machine-a")}), a);
    EXPECT_NE(engine::getDeviceId({dir.file("machine-b")}), a);
    // The first file that holds an id wins; absent and empty files are passed over.
    PlatformTestDir::write(dir.file("empty"), " \n");
    EXPECT_EQ(engine::getDeviceId({dir.file("absent"), dir.file("empty"), dir.file("machine-a"), dir.file("machine-b")}), a);
}

TEST(DeviceId, WithoutAMachineIdARandomIdIsKeptUnderTheWritablePath) {
    PlatformTestDir dir;
    std::string id = engine::getDeviceId({dir.file("absent")});
    EXPECT_TRUE(isLowerHex32(id));
    EXPECT_EQ(engine::getDeviceId({dir.file("absent")}), id);
    EXPECT_EQ(PlatformTestDir::read(dir.file("DeviceId.txt")), id + "\n");

    // A broken kept id is replaced by a new one.
    PlatformTestDir::write(dir.file("DeviceId.txt"), "nonsense");
    std::string fresh = engine::getDeviceId({dir.file("absent")});
    EXPECT_TRUE(isLowerHex32(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_EQ(engine::getDeviceId({dir.file("absent")}), fresh);
}
