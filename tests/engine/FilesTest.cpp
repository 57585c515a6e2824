/*
 * Exercises the file helpers in temporary folders and the device identifier parser on plain
 * strings. The parameterised tests run once for each durability, read back the target and count
 * directory entries to catch a stray temporary. The plain tests cover setting a file aside,
 * reading a missing one and sweeping leftovers. Each file test makes its own folder, so the counts
 * depend on that test's writes alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Device.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

// Both durabilities give the same guarantees a running game can see: the new bytes whole, or the
// old file untouched, and no temporary left behind.
class WriteAtomicAt : public ::testing::TestWithParam<files::Durability> {};

TEST_P(WriteAtomicAt, ReplacesContentAndLeavesNoTemporary) {
    TempFolder dir;
    // Nothing here creates "sub", so the first write has to make the parent folder itself.
    const fs::path target = dir.path() / "sub" / "save.json";
    ASSERT_TRUE(files::WriteAtomic(target, "first", GetParam()));
    ASSERT_TRUE(files::WriteAtomic(target, "second", GetParam()));
    EXPECT_EQ(files::ReadAll(target).value_or(""), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}), 1);
}

TEST_P(WriteAtomicAt, AWriteInterruptedBeforeRenameKeepsTheOldFile) {
    TempFolder dir;
    const fs::path target = dir.path() / "save.json";
    ASSERT_TRUE(files::WriteAtomic(target, "old", GetParam()));
    // Armed after "old" is written: set any earlier, it would fail that first write and leave no
    // old file to keep.
    files::FailNextWriteBeforeRename(true);
    EXPECT_FALSE(files::WriteAtomic(target, "new", GetParam()));
    EXPECT_EQ(files::ReadAll(target).value_or(""), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, WriteAtomicAt,
                         ::testing::Values(files::Durability::Disk, files::Durability::Process),
                         [](const auto& info) {
                             return info.param == files::Durability::Disk ? "Disk" : "Process";
                         });

TEST(Files, SetAsideKeepsTheBytesUnderANewName) {
    TempFolder dir;
    const fs::path target = dir.path() / "prefs";
    ASSERT_TRUE(files::WriteAtomic(target, "garbage"));
    auto aside = files::SetAside(target);
    ASSERT_TRUE(aside.has_value());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(files::ReadAll(*aside).value_or(""), "garbage");
}

TEST(Files, ReadAllOfAMissingFileIsEmpty) {
    TempFolder dir;
    // No value rather than an empty string, so a caller can tell a missing file from an empty one.
    EXPECT_FALSE(files::ReadAll(dir.path() / "nothing").has_value());
}

TEST(Files, OnlyTheLeftoversOfInterruptedWritesAreRemoved) {
    TempFolder dir;
    // A leftover is a non-empty name, then ".tmp-" and six characters: "a1B2c3" fits, "abc" is too
    // short, and ".tmp-abcdef" has the six but no name before them.
    const struct {
        const char* name;
        bool removed;
    } cases[] = {
        {"GameDataSaved.json.tmp-a1B2c3", true},
        {"settings.sqlite.tmp-XXXXXX", true},
        {"GameDataSaved.json", false},
        {"notes.tmp-too-long-to-be-ours", false},
        {".tmp-abcdef", false},
        {"device-id.tmp-abc", false},
        {"GameDataSaved.json.bad-1766630000", false},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(engine::files::WriteAtomic(dir.path() / c.name, "x"));
    // The name fits the pattern, but a directory must stay; sweeping it too would make the count
    // below 3.
    std::filesystem::create_directory(dir.path() / "folder.tmp-abcdef");

    EXPECT_EQ(engine::files::RemoveLeftoverTemporaries(dir.path()), 2);
    for (const auto& c : cases)
        EXPECT_EQ(std::filesystem::exists(dir.path() / c.name), !c.removed) << c.name;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.tmp-abcdef"));
    EXPECT_EQ(engine::files::RemoveLeftoverTemporaries(dir.path() / "missing"), 0);
}

TEST(DeviceIdentifier, OnlyOneWordOfSafeCharactersIsAnIdentifier) {
    // Whitespace is trimmed at the ends but refused inside. The explicit length 4 keeps the NUL in
    // the text; a plain literal would stop at "id" and pass as valid.
    const struct {
        std::string text;
        std::optional<std::string> id;
    } cases[] = {
        {"3f2a9c0d4e5b6a7980f1e2d3c4b5a697\n", "3f2a9c0d4e5b6a7980f1e2d3c4b5a697"},
        {"  device_01-b \r\n", "device_01-b"},
        {"", std::nullopt},
        {" \n\t", std::nullopt},
        {"two words", std::nullopt},
        {"id\x1b[2J", std::nullopt},
        {std::string("id\0x", 4), std::nullopt},
        {std::string(engine::Device::kMaxIdentifierLength, 'a'),
         std::string(engine::Device::kMaxIdentifierLength, 'a')},
        {std::string(engine::Device::kMaxIdentifierLength + 1, 'a'), std::nullopt},
        {"caf\xc3\xa9", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::Device::ParseIdentifier(c.text), c.id) << c.text;
}
