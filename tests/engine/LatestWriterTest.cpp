// The background writer: the file ends with the latest contents handed over, whole, and nothing
// handed over is lost by a failure of another write or by the writer going away.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Files.h"
#include "engine/LatestWriter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

size_t Temporaries(const fs::path& folder) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        n += entry.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    return n;
}

class LatestWriterTest : public ::testing::Test {
  protected:
    std::string Text(const fs::path& file) { return engine::files::ReadAll(file).value_or("<missing>"); }
    TempFolder dir;
    const fs::path save = dir.path() / "save.json";
    const fs::path other = dir.path() / "other.json";
};
}  // namespace

TEST_F(LatestWriterTest, AfterFinishTheFileHoldsTheLastContentsHandedOver) {
    engine::files::LatestWriter writer;
    for (int move = 1; move <= 300; ++move)
        writer.Write(save, "move " + std::to_string(move));
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(Text(save), "move 300");
    EXPECT_EQ(Temporaries(dir.path()), 0u);

    writer.Write(save, "after a pause");  // the worker, idle now, takes the next write too
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(Text(save), "after a pause");
}

TEST_F(LatestWriterTest, AWriteOfAnotherFileDoesNotReplaceOneThatWaits) {
    engine::files::LatestWriter writer;
    for (int round = 1; round <= 50; ++round) {
        writer.Write(save, "save " + std::to_string(round));
        writer.Write(other, "other " + std::to_string(round));
    }
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(Text(save), "save 50");
    EXPECT_EQ(Text(other), "other 50");
}

TEST_F(LatestWriterTest, AFailedWriteKeepsTheOldFileAndIsReportedOnce) {
    engine::files::LatestWriter writer;
    writer.Write(save, "kept");
    ASSERT_TRUE(writer.Finish());
    LogCapture log;
    engine::files::FailNextWriteBeforeRename(true);
    writer.Write(save, "lost");
    EXPECT_FALSE(writer.Finish());
    EXPECT_EQ(Text(save), "kept");
    EXPECT_TRUE(log.Contains("cannot write"));
    EXPECT_EQ(Temporaries(dir.path()), 0u);
    EXPECT_TRUE(writer.Finish());  // the failure was told; nothing failed since
}

TEST_F(LatestWriterTest, TheWriterGoingAwayWritesWhatItWasHanded) {
    {
        engine::files::LatestWriter writer;
        writer.Write(save, "first");
        writer.Write(save, "last");
    }
    EXPECT_EQ(Text(save), "last");
}
