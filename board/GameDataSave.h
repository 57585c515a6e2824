#pragma once
// The arcade save file: the game in progress (score, blocks on the board, waiting pieces) written as
// one compact JSON object to "GameDataSaved.json" in the data folder after every settled landing and
// whenever the app is paused, loses or regains focus, quits, or the player leaves for the home
// screen; removed once the game is over. The board reads it back when it opens in Arcade mode, so
// neither a quit nor a crash loses the game.
//
// The record's first keys are "Score", "AllBlock" and "widgets" in this order; what the reader needs
// to know whose game it is ("Version", "Mode", "Model", "Level") follows them. Writes go through the
// atomic file write, so a crash mid-write leaves the previous save whole. A landing's save is written
// by the background writer (files::LatestWriter), so the frame never waits for the disk, and does not
// wait for the disk either (a kill still leaves a whole file; see files::Durability); the saves made
// as the app pauses, loses focus or quits are written at once and reach the disk before they return
// (one that would write again what the last of them wrote, with nothing done to the file since, has
// nothing to do).
// Reading or removing the file first lets a save still on its way finish. The reader trusts nothing
// in the file: a save that does not describe a game this board could be in is set aside, never
// played and never silently overwritten.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/GameModel.h"
#include "board/WidgetData.h"
#include "engine/Files.h"

struct LevelData {
    static constexpr int32_t kVersion = 1;

    int32_t Score = 0;
    std::vector<BlockData> AllBlock;
    std::vector<WidgetDataModel> widgets;
    int32_t Version = kVersion;
    int32_t Mode = 1;  // MainController::PlayMode: Level = 0, Arcade = 1
    GameModel Model = GameModel::Ten;
    int32_t Level = 0;  // the level played in Levels mode, 0 in Arcade
};

class GameDataSave {
  public:
    static inline std::optional<LevelData> levelData;

    // The record from the board's state and the mode being played, then written (both board sizes
    // share one file).
    static void SaveLevelData(std::vector<BlockData> allBlock, int32_t score,
                              std::vector<WidgetDataModel> allWidgets, GameModel model,
                              engine::files::Durability durability = engine::files::Durability::Disk);
    // Creates or overwrites the file; with a pending record, writes it and empties the record.
    static void WirteData(GameModel model,
                          engine::files::Durability durability = engine::files::Durability::Disk);
    // Waits for a landing's save still on its way to the file.
    static void FinishWrites();
    // The game is over: the file goes; a missing file stays missing.
    static void DataClear(GameModel model);

    // The Arcade game saved for a board of this size, if there is one. A file that cannot be read or
    // does not hold a game is set aside with one log line; a game of another board or mode is left
    // where it is.
    static std::optional<LevelData> ReadArcadeGame(GameModel model);

    static std::filesystem::path FilePath();
    static std::string ToJson(const LevelData& data);
    // The record in text, or nullopt with the reason in problem. Checks every field against the
    // board the record names: cells inside it, no cell twice, no full line, known pieces in distinct
    // tray slots.
    static std::optional<LevelData> FromJson(std::string_view text, std::string& problem);
};
