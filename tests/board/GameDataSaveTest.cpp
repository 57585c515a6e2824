// The arcade save file: content and key order, removal at game end, and the reader that trusts
// nothing in the file.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "board/GameDataSave.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/LatestWriter.h"
#include "engine/StoredSettings.h"
#include "screens/MainController.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// Gives each test its own empty data folder, so a save left by one test cannot be read by the
// next. The data folder, play mode and level number are static state, which is why the destructor
// puts them back.
class GameDataSaveTest : public ::testing::Test {
  protected:
    GameDataSaveTest() { engine::DataFolder::Set(dir.path()); }
    ~GameDataSaveTest() override {
        // The destructor's body runs before dir is destroyed, so the data folder stops pointing at
        // the temporary one while that still exists.
        engine::DataFolder::Set({});
        MainController::Playmode = MainController::PlayMode::Arcade;
        MainController::LevelNum = 0;
    }
    std::string FileText() { return engine::files::ReadAll(GameDataSave::FilePath()).value_or("<missing>"); }
    void WriteFile(const std::string& text) {
        // ASSERT_TRUE compiles only in a function returning void, so this helper cannot hand back
        // the result instead.
        ASSERT_TRUE(engine::files::WriteAtomic(GameDataSave::FilePath(), text));
    }
    // Counts the files the reader moved out of the way: it renames an unusable save to a name
    // containing ".bad-". Zero after a refused read means the file was left alone.
    size_t SetAsideCount() {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            n += entry.path().filename().string().find(".bad-") != std::string::npos ? 1 : 0;
        return n;
    }
    TempFolder dir;
};

// A valid Arcade record on the 8 x 8 board, for the cases below to spoil one field of.
nlohmann::ordered_json ValidRecord() {
    // An ordered_json keeps the keys as written here, so dump() can be compared with the file's
    // text. Mode 1 is Arcade and Model 2 the 8 x 8 board; the blocks share row 7 and tray slot 1
    // is empty, which the spoiled cases build on.
    return nlohmann::ordered_json::parse(
        R"({"Score":40,"AllBlock":[{"ColorID":3,"RowNum":7,"ColumnNum":0,"Shadow":true},
        {"ColorID":3,"RowNum":7,"ColumnNum":1,"Shadow":false}],
        "widgets":[{"Id":7,"Index":0,"X":0.0,"Y":-120.0},{"Id":36,"Index":2,"X":12.5,"Y":-90.0}],
        "Version":1,"Mode":1,"Model":2,"Level":0})");
}
}  // namespace

TEST_F(GameDataSaveTest, WritesTheRecordKeysFirstAndWhoseGameItIsAfterThem) {
    std::vector<BlockData> blocks;
    for (int i = 0; i < 12; ++i)
        blocks.push_back({i % 9, i / 10, i % 10, i != 0});
    // The blocks run ten to a row, so two of them lie in columns 8 and 9, outside an 8 x 8 board.
    // Writing does not check this but reading does, so the test looks at the text itself.
    GameDataSave::SaveLevelData(blocks, 85, {{7, 0, 0, 246.5f}, {19, 2, 0, 246.5f}}, GameModel::Eight);

    const std::string text = FileText();
    const auto json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.push_back(key);
    // The order holds only because the text was parsed as ordered_json; the plain json type sorts
    // its keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"Score", "AllBlock", "widgets", "Version", "Mode", "Model",
                                              "Level"}));
    EXPECT_EQ(json["Score"], 85);
    EXPECT_EQ(json["AllBlock"].size(), 12u);
    ASSERT_EQ(json["widgets"].size(), 2u);
    EXPECT_EQ(json["widgets"][1]["Index"], 2);
    EXPECT_FLOAT_EQ(json["widgets"][1]["Y"].get<float>(), 246.5f);
    EXPECT_EQ(json["Mode"], 1);
    EXPECT_EQ(json["Model"], 2);
    // With a start position of 0, rfind can match only at the very beginning, so this tests that
    // the text starts with these keys in this order.
    EXPECT_EQ(
        text.rfind(
            "{\"Score\":85,\"AllBlock\":[{\"ColorID\":0,\"RowNum\":0,\"ColumnNum\":0,\"Shadow\":false}", 0),
        0u);
    // A whole position is still written as a decimal, 0.0 and not 0, as the JSON library writes
    // floating-point numbers.
    EXPECT_NE(text.find("{\"Id\":7,\"Index\":0,\"X\":0.0,\"Y\":246.5}"), std::string::npos);
    EXPECT_FALSE(GameDataSave::levelData.has_value());  // emptied after the write
}

TEST_F(GameDataSaveTest, ALevelsGameRecordsItsModeAndLevel) {
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::LevelNum = 17;
    GameDataSave::SaveLevelData({}, 3, {}, GameModel::Ten);
    const auto json = nlohmann::json::parse(FileText());
    EXPECT_EQ(json["Mode"], 0);
    EXPECT_EQ(json["Level"], 17);
    EXPECT_FALSE(GameDataSave::ReadArcadeGame(GameModel::Ten).has_value());
    EXPECT_EQ(SetAsideCount(), 0u);  // another mode's game is left alone, not treated as damage
}

TEST_F(GameDataSaveTest, ClearRemovesTheFileAndAMissingOneStaysMissing) {
    // Clearing with no save on the disk must be harmless and must not create a file.
    GameDataSave::DataClear(GameModel::Ten);
    EXPECT_FALSE(fs::exists(GameDataSave::FilePath()));

    GameDataSave::SaveLevelData({{1, 2, 3}}, 5, {}, GameModel::Ten);
    GameDataSave::DataClear(GameModel::Eight);  // both board sizes share the file
    EXPECT_FALSE(fs::exists(GameDataSave::FilePath()));
}

// A landing's save is written off the frame; whatever the game does with the file next comes after it.
TEST_F(GameDataSaveTest, ALandingsSaveOnItsWayNeverLandsAfterWhatFollowsIt) {
    using engine::files::Durability;
    // Durability::Process is what makes this a save written off the frame. The column follows the
    // score's last digit, so consecutive saves differ in their blocks as well.
    auto landing = [](int32_t score) {
        GameDataSave::SaveLevelData({{1, 0, score % 10}}, score, {}, GameModel::Ten, Durability::Process);
    };
    struct Case {
        const char* what;
        std::function<void()> next;
        std::optional<int32_t> scoreInTheFile;  // none: no file
    };
    const Case cases[] = {
        {"the game ends", [] { GameDataSave::DataClear(GameModel::Ten); }, std::nullopt},
        {"the app pauses", [] { GameDataSave::SaveLevelData({}, 7, {}, GameModel::Ten, Durability::Disk); },
         7},
        {"another landing", [&] { landing(99); }, 99},
        {"nothing", [] {}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Thirty saves in a row make it likely that one is still being written when the next step
        // comes. In the last case nothing follows, and the read itself must still see number 30,
        // not an earlier one.
        for (int32_t score = 1; score <= 30; ++score)
            landing(score);
        c.next();
        const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(GameModel::Ten);
        EXPECT_EQ(saved ? std::optional<int32_t>(saved->Score) : std::nullopt, c.scoreInTheFile);
        // The data folder is shared by all the cases, so each has to leave it without a save.
        GameDataSave::DataClear(GameModel::Ten);
    }
    // A read that met a half-written file would have set it aside, so zero also shows that none
    // did.
    EXPECT_EQ(SetAsideCount(), 0u);
}

// A landing's coins and best are committed before its board is saved; a save handed over while the
// settings are still uncommitted is the game's own mistake (every landing of the bot's games in
// ArcadeBotTest goes through this check).
TEST(GameDataSaveDeathTest, ASaveHandedOverBeforeTheSettingsCommitStopsATestBuild) {
    using engine::files::Durability;
    TempFolder dir;
    // This test has no fixture, so it sets the data folder itself and has to reset it at the end.
    engine::DataFolder::Set(dir.path());
    auto save = [] { GameDataSave::SaveLevelData({{1, 0, 3}}, 3, {}, GameModel::Ten, Durability::Process); };
    // The statement runs in a child process, so the batch it leaves open does not touch this one.
    // The text is matched as a pattern against what the child prints to the error stream before it
    // dies.
    EXPECT_DEATH(
        {
            const engine::StoredSettings::Batch landing;
            save();
        },
        "the board's save was handed over before the settings written with it were committed");
    { const engine::StoredSettings::Batch landing; }
    save();  // after the batch: fine
    // The save was handed to the background writer, so it has to be finished before the file is
    // read and the data folder reset.
    ASSERT_TRUE(engine::files::BackgroundWriter().Finish());
    EXPECT_TRUE(GameDataSave::ReadArcadeGame(GameModel::Ten).has_value());
    engine::DataFolder::Set({});
}

// Losing focus, pausing and quitting each save the same game to the disk; only the first writes.
TEST_F(GameDataSaveTest, AGameAlreadySavedToTheDiskIsNotWrittenAgain) {
    using engine::files::Durability;
    auto save = [](int32_t score, Durability durability) {
        GameDataSave::SaveLevelData({{1, 0, 3}}, score, {}, GameModel::Ten, durability);
    };
    // Between the two disk saves, the first always with score 5, something may happen to the file;
    // rewritten says whether the second save has to write again.
    struct Case {
        const char* what;
        std::function<void()> between;
        int32_t secondScore;
        bool rewritten;
    };
    // The last two cases save the very game that was first written, yet must write: the file holds
    // score 9 in one and is gone in the other. Comparing with the last disk save alone would
    // wrongly skip them.
    const Case cases[] = {
        {"the same game again", [] {}, 5, false},
        {"another score", [] {}, 6, true},
        {"a landing's save between", [&] { save(9, Durability::Process); }, 5, true},
        {"the game cleared between", [] { GameDataSave::DataClear(GameModel::Ten); }, 5, true},
    };
    // The probe lies in the same folder because a hard link cannot cross file systems.
    const fs::path probe = dir.path() / "first-save";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save(5, Durability::Disk);
        // A second name for the file as first written: a rewrite puts another file under the save's name.
        fs::create_hard_link(GameDataSave::FilePath(), probe);
        c.between();
        save(c.secondScore, Durability::Disk);
        // equivalent() asks whether both names lead to the same file, not whether the contents
        // match. The probe keeps the first file alive even after a clear, so a new file cannot
        // take over its identity and pass for the old one.
        EXPECT_EQ(!fs::equivalent(probe, GameDataSave::FilePath()), c.rewritten);
        const std::optional<LevelData> saved = GameDataSave::ReadArcadeGame(GameModel::Ten);
        EXPECT_EQ(saved ? saved->Score : -1, c.secondScore);
        // Creating the next case's link would fail if the probe's name were still in use.
        fs::remove(probe);
        // Without the clear, the next case's first save could be skipped as the same game already
        // on the disk.
        GameDataSave::DataClear(GameModel::Ten);
    }
}

TEST_F(GameDataSaveTest, WriteWithoutARecordLeavesAnEmptyFileThatHoldsNoGame) {
    // No SaveLevelData came before, so there is no record to write. An empty file counts as no
    // game, not as damage, and is therefore not set aside.
    GameDataSave::WirteData(GameModel::Ten);
    EXPECT_EQ(FileText(), "");
    EXPECT_FALSE(GameDataSave::ReadArcadeGame(GameModel::Ten).has_value());
    EXPECT_EQ(SetAsideCount(), 0u);
}

TEST_F(GameDataSaveTest, WhatIsWrittenReadsBackTheSame) {
    std::string problem;
    const auto data = GameDataSave::FromJson(ValidRecord().dump(), problem);
    ASSERT_TRUE(data.has_value()) << problem;
    // Comparing the text covers every field and the key order at once.
    EXPECT_EQ(GameDataSave::ToJson(*data), ValidRecord().dump());
}

// The record is written without building a JSON tree; its text must be the library's compact dump
// of the same record, so every reader of the file (and every older save) agrees on it.
TEST_F(GameDataSaveTest, TheRecordTextIsTheJsonLibrarysDumpOfTheRecord) {
    // Builds the expected text with the library, adding the keys in the file's order because
    // ordered_json dumps them as they were added.
    auto libraryText = [](const LevelData& data) {
        nlohmann::ordered_json root;
        root["Score"] = data.Score;
        // The explicit array matters for a record without blocks: an untouched value would be
        // dumped as null instead of []. The same goes for the widgets below.
        root["AllBlock"] = nlohmann::ordered_json::array();
        for (const BlockData& b : data.AllBlock)
            root["AllBlock"].push_back({{"ColorID", b.ColorID},
                                        {"RowNum", b.RowNum},
                                        {"ColumnNum", b.ColumnNum},
                                        {"Shadow", b.Shadow}});
        root["widgets"] = nlohmann::ordered_json::array();
        for (const WidgetDataModel& w : data.widgets)
            root["widgets"].push_back({{"Id", w.Id}, {"Index", w.Index}, {"X", w.X}, {"Y", w.Y}});
        root["Version"] = data.Version;
        root["Mode"] = data.Mode;
        root["Model"] = static_cast<int32_t>(data.Model);
        root["Level"] = data.Level;
        return root.dump();
    };
    // Cells 0 to 98 fill the 10 x 10 board except (9, 9). Its full lines do not matter here, since
    // only the reader refuses them.
    std::vector<BlockData> fullBoard;
    for (int32_t i = 0; i < 99; ++i)
        fullBoard.push_back({i % 9, i / 10, i % 10, i % 3 != 0});
    // The records aim at what hand-written output gets wrong: empty lists, the largest 32-bit
    // score, negative zero, very small and large positions, and floats without a short decimal
    // form. The library prints 246.37f as the double it widens to, 246.3699951171875.
    const LevelData records[] = {
        {},
        {40, {{3, 7, 0, true}}, {{7, 0, 0, -120}}},
        {2147483647, fullBoard, {{1, 0, -0.0f, 246.37f}, {36, 1, 1e-3f, -1e6f}, {42, 2, 12.5f, 1.0f / 3}}},
        {12, {}, {{19, 2, 333.3f, -90}}, LevelData::kVersion, 0, GameModel::Eight, 17},
    };
    for (const LevelData& record : records)
        EXPECT_EQ(GameDataSave::ToJson(record), libraryText(record));
}

TEST_F(GameDataSaveTest, ARecordThatNoGameCouldBeInIsRefusedWithItsReason) {
    using Json = nlohmann::ordered_json;
    // spoil damages one thing in a valid record, and reason is a piece of the message the reader
    // must give, so a refusal on other grounds fails the test.
    struct Case {
        const char* name;
        std::function<void(Json&)> spoil;
        const char* reason;
    };
    // Some values are chosen to slip past a careless check. The score 1 << 40 would become 0 if
    // cut to 32 bits before its range is tested, and row 8 exists on the 10 x 10 board, so the
    // limit has to come from the record's Model.
    const std::vector<Case> cases = {
        {"old file without a version", [](Json& j) { j.erase("Version"); }, "\"Version\" is missing"},
        {"a later version", [](Json& j) { j["Version"] = 2; }, "\"Version\" is 2"},
        {"unknown mode", [](Json& j) { j["Mode"] = 3; }, "\"Mode\" is 3"},
        {"unknown board", [](Json& j) { j["Model"] = 0; }, "\"Model\" is 0"},
        {"negative score", [](Json& j) { j["Score"] = -1; }, "\"Score\" is -1"},
        {"score beyond 32 bits", [](Json& j) { j["Score"] = 1LL << 40; }, "\"Score\" is 1099511627776"},
        {"score as text", [](Json& j) { j["Score"] = "40"; }, "not a whole number"},
        {"block outside the 8 x 8 board", [](Json& j) { j["AllBlock"][0]["RowNum"] = 8; },
         "outside the board"},
        {"two blocks on one cell", [](Json& j) { j["AllBlock"][1]["ColumnNum"] = 0; }, "two blocks at row 7"},
        {"shadow not a flag", [](Json& j) { j["AllBlock"][0]["Shadow"] = 1; }, "not true or false"},
        {"a full row",
         [](Json& j) {
             j["AllBlock"] = Json::array();
             // Eight blocks fill row 3 of the 8 x 8 board. A landing clears full lines, so no
             // saved game can hold one.
             for (int c = 0; c < 8; ++c)
                 j["AllBlock"].push_back({{"ColorID", 1}, {"RowNum", 3}, {"ColumnNum", c}, {"Shadow", true}});
         },
         "line 3 is full"},
        {"unknown piece", [](Json& j) { j["widgets"][0]["Id"] = 37; }, "\"Id\" is 37"},
        {"two pieces in one slot", [](Json& j) { j["widgets"][1]["Index"] = 0; },
         "two pieces in tray slot 0"},
        {"four pieces",
         [](Json& j) {
             // The four copies also share slot 0, so the expected reason requires the count to be
             // checked before the slots.
             j["widgets"] = Json::array({j["widgets"][0], j["widgets"][0], j["widgets"][0], j["widgets"][0]});
         },
         "at most 3"},
        {"position not a number", [](Json& j) { j["widgets"][0]["X"] = "left"; }, "not a position"},
        {"blocks not a list", [](Json& j) { j["AllBlock"] = 5; }, "not a list"},
        {"a block not an object", [](Json& j) { j["AllBlock"][0] = 5; }, "not an object"},
        {"not an object at all", [](Json& j) { j = Json::array(); }, "not a JSON object"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh record, so the damage of one does not carry over to the
        // next.
        Json record = ValidRecord();
        c.spoil(record);
        std::string problem;
        EXPECT_FALSE(GameDataSave::FromJson(record.dump(), problem).has_value()) << c.name;
        EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
    }
    std::string problem;
    // Text cut off in the middle is not JSON at all; it has to come back as a refusal with some
    // reason, not as an exception.
    EXPECT_FALSE(GameDataSave::FromJson("{\"Score\":4", problem).has_value());
    EXPECT_FALSE(problem.empty());
}

TEST_F(GameDataSaveTest, AnUnusableSaveIsSetAsideWithOneLogLine) {
    WriteFile("{\"Score\":");
    LogCapture log;
    EXPECT_FALSE(GameDataSave::ReadArcadeGame(GameModel::Ten).has_value());
    EXPECT_EQ(log.Count("error"), 1u);
    EXPECT_TRUE(log.Contains("a new game starts"));
    // The save's own name must be free again while the damaged file is kept under another, so it
    // is moved and not deleted.
    EXPECT_FALSE(fs::exists(GameDataSave::FilePath()));
    EXPECT_EQ(SetAsideCount(), 1u);
}

TEST_F(GameDataSaveTest, OnlyTheBoardOfTheSavedSizeResumesIt) {
    WriteFile(ValidRecord().dump());
    // The record is for 8 x 8, so the 10 x 10 board gets nothing, but the file has to stay where
    // it is for the second read to succeed.
    EXPECT_FALSE(GameDataSave::ReadArcadeGame(GameModel::Ten).has_value());
    const auto eight = GameDataSave::ReadArcadeGame(GameModel::Eight);
    ASSERT_TRUE(eight.has_value());
    EXPECT_EQ(eight->Score, 40);
    EXPECT_EQ(SetAsideCount(), 0u);
}
