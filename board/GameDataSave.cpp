#include "board/GameDataSave.h"

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"

std::filesystem::path GameDataSave::FilePath() {
    return engine::DataFolder::Path() / "GameDataSaved.json";
}

std::string GameDataSave::ToJson(const LevelData& data) {
    // ordered_json keeps the keys in the record's order.
    nlohmann::ordered_json root;
    root["Score"] = data.Score;
    root["AllBlock"] = nlohmann::ordered_json::array();
    for (const BlockData& b : data.AllBlock)
        root["AllBlock"].push_back(
            {{"ColorID", b.ColorID}, {"RowNum", b.RowNum}, {"ColumnNum", b.ColumnNum}});
    root["widgets"] = nlohmann::ordered_json::array();
    for (const WidgetDataModel& w : data.widgets)
        root["widgets"].push_back({{"Id", w.Id}, {"Index", w.Index}, {"X", w.X}, {"Y", w.Y}});
    return root.dump();
}

void GameDataSave::SaveLevelData(std::vector<BlockData> allBlock, int32_t score,
                                 std::vector<WidgetDataModel> allWidgets, int32_t /*id*/) {
    levelData = LevelData{score, std::move(allBlock), std::move(allWidgets)};
    WirteData(GameModel::Ten);
}

void GameDataSave::WirteData(GameModel /*model*/) {
    const std::string text = levelData ? ToJson(*levelData) : std::string();
    if (!engine::files::WriteAtomic(FilePath(), text))
        engine::Log::Error("the arcade game could not be saved");
    levelData.reset();
}

void GameDataSave::DataClear(GameModel /*model*/) {
    engine::Log::Info("delete data");
    std::error_code ec;
    if (!std::filesystem::exists(FilePath(), ec)) return;
    if (!engine::files::WriteAtomic(FilePath(), ""))
        engine::Log::Error("the arcade save file could not be emptied");
}
