// The arcade save file: content and key order, emptying, and a missing file staying missing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "board/GameDataSave.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

namespace {
class GameDataSaveTest : public ::testing::Test {
  protected:
    GameDataSaveTest() { engine::DataFolder::Set(dir.path()); }
    ~GameDataSaveTest() override { engine::DataFolder::Set({}); }
    std::string FileText() { return engine::files::ReadAll(GameDataSave::FilePath()).value_or("<missing>"); }
    TempFolder dir;
};
}  // namespace

TEST_F(GameDataSaveTest, WritesScoreBlocksAndPiecesInRecordOrder) {
    std::vector<BlockData> blocks;
    for (int i = 0; i < 12; ++i)
        blocks.push_back({i % 9, i / 10, i % 10});
    GameDataSave::SaveLevelData(blocks, 85, {{7, 0, 0, 246.5f}, {19, 2, 0, 246.5f}}, 0);

    const std::string text = FileText();
    const auto json = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(json["Score"], 85);
    EXPECT_EQ(json["AllBlock"].size(), 12u);
    ASSERT_EQ(json["widgets"].size(), 2u);
    EXPECT_EQ(json["widgets"][0]["Index"], 0);
    EXPECT_EQ(json["widgets"][1]["Index"], 2);
    EXPECT_FLOAT_EQ(json["widgets"][1]["Y"].get<float>(), 246.5f);
    EXPECT_EQ(text.rfind("{\"Score\":85,\"AllBlock\":[{\"ColorID\":0,\"RowNum\":0,\"ColumnNum\":0}", 0), 0u);
    EXPECT_NE(text.find("{\"Id\":7,\"Index\":0,\"X\":0.0,\"Y\":246.5}"), std::string::npos);
    EXPECT_FALSE(GameDataSave::levelData.has_value());  // emptied after the write
}

TEST_F(GameDataSaveTest, ClearEmptiesAnExistingFileAndLeavesAMissingOneMissing) {
    GameDataSave::DataClear(GameModel::Ten);
    EXPECT_FALSE(std::filesystem::exists(GameDataSave::FilePath()));

    GameDataSave::SaveLevelData({{1, 2, 3}}, 5, {}, 0);
    GameDataSave::DataClear(GameModel::Eight);  // both board sizes share the file
    EXPECT_EQ(FileText(), "");
}

TEST_F(GameDataSaveTest, WriteWithoutARecordLeavesAnEmptyFile) {
    GameDataSave::WirteData(GameModel::Ten);
    EXPECT_EQ(FileText(), "");
}
