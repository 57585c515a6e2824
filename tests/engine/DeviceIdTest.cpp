// The device identifier that binds the encrypted preferences: kept in the data folder the first time,
// and read back from there ever after, whatever the machine's own id says by then.
#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

namespace {
class DeviceIdTest : public ::testing::Test {
  protected:
    DeviceIdTest() {
        previous_ = engine::DataFolder::Path();
        engine::DataFolder::Set(folder.path());
        engine::Device::ForgetIdentifier();
    }
    ~DeviceIdTest() override {
        engine::DataFolder::Set(previous_);
        engine::Device::ForgetIdentifier();
    }
    TempFolder folder;

  private:
    std::filesystem::path previous_;
};
}  // namespace

TEST_F(DeviceIdTest, TheFirstReadIsKeptInTheDataFolder) {
    const std::string id = engine::Device::UniqueIdentifier();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(engine::Device::StoredIdentifier(folder.path()), std::optional<std::string>(id));
}

TEST_F(DeviceIdTest, TheKeptIdentifierWinsOverTheMachines) {
    ASSERT_TRUE(engine::files::WriteAtomic(folder.path() / "device-id", "a1b2c3d4\n"));
    EXPECT_EQ(engine::Device::UniqueIdentifier(), "a1b2c3d4");
}

TEST_F(DeviceIdTest, AnEmptyKeptFileIsNoIdentifier) {
    ASSERT_TRUE(engine::files::WriteAtomic(folder.path() / "device-id", " \n"));
    EXPECT_EQ(engine::Device::StoredIdentifier(folder.path()), std::nullopt);
    EXPECT_FALSE(engine::Device::UniqueIdentifier().empty());
}
