#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Files.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using namespace engine;

TEST(Files, WriteAtomicReplacesContentAndLeavesNoTemporary) {
    TempFolder dir;
    const fs::path target = dir.path() / "sub" / "save.json";
    ASSERT_TRUE(files::WriteAtomic(target, "first"));
    ASSERT_TRUE(files::WriteAtomic(target, "second"));
    EXPECT_EQ(files::ReadAll(target).value_or(""), "second");
    EXPECT_EQ(std::distance(fs::directory_iterator(target.parent_path()), fs::directory_iterator{}), 1);
}

TEST(Files, WriteInterruptedBeforeRenameKeepsTheOldFile) {
    TempFolder dir;
    const fs::path target = dir.path() / "save.json";
    ASSERT_TRUE(files::WriteAtomic(target, "old"));
    files::FailNextWriteBeforeRename(true);
    EXPECT_FALSE(files::WriteAtomic(target, "new"));
    EXPECT_EQ(files::ReadAll(target).value_or(""), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator{}), 1);
}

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
    EXPECT_FALSE(files::ReadAll(dir.path() / "nothing").has_value());
}
