#pragma once
// The arcade save file: the game in progress (score, blocks on the board, waiting pieces) written as
// one compact JSON object to "GameDataSaved.json" in the data folder whenever the app is paused,
// loses or regains focus, quits, or the player leaves for the home screen, and emptied (length 0)
// once the game is over. The board never reads it back. Writes go through the atomic file write,
// so a crash mid-write leaves the previous save whole instead of a truncated file.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "board/GameModel.h"
#include "board/WidgetData.h"

struct LevelData {
    int32_t Score = 0;
    std::vector<BlockData> AllBlock;
    std::vector<WidgetDataModel> widgets;
};

class GameDataSave {
  public:
    static inline std::optional<LevelData> levelData;

    // The record from the board's state, then written for the 10 x 10 model (both sizes share one
    // file). The id is not used.
    static void SaveLevelData(std::vector<BlockData> allBlock, int32_t score,
                              std::vector<WidgetDataModel> allWidgets, int32_t id);
    // Creates or overwrites the file; with a pending record, writes it and empties the record.
    static void WirteData(GameModel model);
    // Empties an existing file; a missing file stays missing.
    static void DataClear(GameModel model);

    static std::filesystem::path FilePath();
    static std::string ToJson(const LevelData& data);
};
