#include "board/GameDataSave.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "board/BoardGrid.h"
#include "board/PlacementRules.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/LatestWriter.h"
#include "engine/Log.h"
#include "engine/StoredSettings.h"
#include "engine/Wiring.h"
#include "screens/MainController.h"

namespace {

using Json = nlohmann::ordered_json;

// A whole board of blocks and a full tray is a few kilobytes; anything far larger is not a save.
constexpr std::uintmax_t kMaxSaveBytes = 1 << 20;

// Reads one field, recording the first thing wrong with the record.
class FieldReader {
  public:
    explicit FieldReader(std::string& problem) : problem_(problem) {}
    bool ok() const { return problem_.empty(); }

    int32_t Int(const Json& object, const char* key, int64_t low, int64_t high) {
        const Json* value = Find(object, key);
        if (!value) return 0;
        if (!value->is_number_integer()) return Fail(std::string("\"") + key + "\" is not a whole number"), 0;
        const auto number = value->get<int64_t>();
        if (number < low || number > high)
            return Fail(std::string("\"") + key + "\" is " + std::to_string(number) + ", expected " +
                        std::to_string(low) + " to " + std::to_string(high)),
                   0;
        return static_cast<int32_t>(number);
    }
    float Number(const Json& object, const char* key) {
        const Json* value = Find(object, key);
        if (!value) return 0;
        const double number = value->is_number() ? value->get<double>() : std::nan("");
        if (!std::isfinite(number) || std::abs(number) > 1e6)
            return Fail(std::string("\"") + key + "\" is not a position"), 0;
        return static_cast<float>(number);
    }
    bool Bool(const Json& object, const char* key) {
        const Json* value = Find(object, key);
        if (!value) return false;
        if (!value->is_boolean()) return Fail(std::string("\"") + key + "\" is not true or false"), false;
        return value->get<bool>();
    }
    const Json* Array(const Json& object, const char* key, size_t maxSize) {
        const Json* value = Find(object, key);
        if (!value) return nullptr;
        if (!value->is_array() || value->size() > maxSize)
            return Fail(std::string("\"") + key + "\" is not a list of at most " + std::to_string(maxSize)),
                   nullptr;
        return value;
    }
    void Fail(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
    }

  private:
    const Json* Find(const Json& object, const char* key) {
        if (!ok()) return nullptr;
        const auto it = object.find(key);
        if (it == object.end()) {
            Fail(std::string("\"") + key + "\" is missing");
            return nullptr;
        }
        return &*it;
    }
    std::string& problem_;
};

// The board the blocks describe must be one the game can reach: no cell twice, no line left full.
void CheckBoard(const LevelData& data, FieldReader& read) {
    BoardGrid grid(data.Model);
    std::vector<CellCoord> cells;
    cells.reserve(data.AllBlock.size());
    for (const BlockData& b : data.AllBlock) {
        const CellCoord at{b.RowNum, b.ColumnNum};
        if (!grid.Contains(at))
            return read.Fail("block at row " + std::to_string(b.RowNum) + ", column " +
                             std::to_string(b.ColumnNum) + " is outside the board");
        if (grid.TypeAt(at) != WoodType::Empty)
            return read.Fail("two blocks at row " + std::to_string(b.RowNum) + ", column " +
                             std::to_string(b.ColumnNum));
        cells.push_back(at);
        CommitPlacement(grid, std::span<const CellCoord>(&cells.back(), 1));
    }
    for (int32_t line = 0; line < grid.levelWidth; ++line)
        if (grid.allRowBlockCount[static_cast<size_t>(line)] == grid.levelWidth ||
            grid.allColumnBlockCount[static_cast<size_t>(line)] == grid.levelWidth)
            return read.Fail("line " + std::to_string(line) + " is full");
}

// The save this run last wrote to the disk itself (Durability::Disk), while nothing else has been done
// to the file since. Losing focus, pausing and quitting come one after another with the same game;
// writing and flushing the same bytes again would add nothing.
struct SavedToDisk {
    std::filesystem::path file;
    std::string text;
};
std::optional<SavedToDisk> savedToDisk;

// Compact JSON text, as the JSON library dumps it, for records whose keys need no escaping.
class RecordText {
  public:
    explicit RecordText(size_t blocks) {
        text_.reserve(kFixedPart + kPerBlock * blocks);
        text_ += '{';
    }
    void Key(std::string_view key) {
        Separate();
        text_ += '"';
        text_ += key;
        text_ += "\":";
        first_ = true;  // the value follows without a comma
    }
    void Open(char bracket) {
        Separate();
        text_ += bracket;
        first_ = true;
    }
    void Close(char bracket) {
        text_ += bracket;
        first_ = false;
    }
    void Field(std::string_view key, int32_t value) {
        Key(key);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        text_.append(digits, end);
        first_ = false;
    }
    void Field(std::string_view key, bool value) {
        Key(key);
        text_ += value ? "true" : "false";
        first_ = false;
    }
    // Positions go through the library's own number format ("0.0", "246.5", the shortest digits
    // that read back the same double), so the text matches what it has always written.
    void Field(std::string_view key, float value) {
        Key(key);
        text_ += Json(static_cast<double>(value)).dump();
        first_ = false;
    }
    std::string Finish() {
        text_ += '}';
        return std::move(text_);
    }

  private:
    static constexpr size_t kFixedPart = 256, kPerBlock = 64;
    void Separate() {
        if (!first_) text_ += ',';
        first_ = false;
    }
    std::string text_;
    bool first_ = true;
};

}  // namespace

std::filesystem::path GameDataSave::FilePath() {
    return engine::DataFolder::Path() / "GameDataSaved.json";
}

std::string GameDataSave::ToJson(const LevelData& data) {
    // Written straight out in the record's key order: a landing writes the record every time, and
    // building a JSON tree of it first cost more than the rest of the landing.
    RecordText out(data.AllBlock.size());
    out.Field("Score", data.Score);
    out.Key("AllBlock");
    out.Open('[');
    for (const BlockData& b : data.AllBlock) {
        out.Open('{');
        out.Field("ColorID", b.ColorID);
        out.Field("RowNum", b.RowNum);
        out.Field("ColumnNum", b.ColumnNum);
        out.Field("Shadow", b.Shadow);
        out.Close('}');
    }
    out.Close(']');
    out.Key("widgets");
    out.Open('[');
    for (const WidgetDataModel& w : data.widgets) {
        out.Open('{');
        out.Field("Id", w.Id);
        out.Field("Index", w.Index);
        out.Field("X", w.X);
        out.Field("Y", w.Y);
        out.Close('}');
    }
    out.Close(']');
    out.Field("Version", data.Version);
    out.Field("Mode", data.Mode);
    out.Field("Model", static_cast<int32_t>(data.Model));
    out.Field("Level", data.Level);
    return out.Finish();
}

std::optional<LevelData> GameDataSave::FromJson(std::string_view text, std::string& problem) {
    problem.clear();
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    FieldReader read(problem);
    LevelData data;
    data.Version = read.Int(root, "Version", LevelData::kVersion, LevelData::kVersion);
    data.Mode = read.Int(root, "Mode", 0, 1);
    data.Model = static_cast<GameModel>(read.Int(root, "Model", 1, 2));
    data.Level = read.Int(root, "Level", 0, std::numeric_limits<int32_t>::max());
    data.Score = read.Int(root, "Score", 0, std::numeric_limits<int32_t>::max());
    if (const Json* blocks = read.Array(root, "AllBlock", 100)) {
        for (const Json& b : *blocks) {
            if (!b.is_object()) read.Fail("a block is not an object");
            if (!read.ok()) break;
            BlockData block;
            block.ColorID = read.Int(b, "ColorID", 0, WidgetData::kPieceCount);
            block.RowNum = read.Int(b, "RowNum", 0, 9);
            block.ColumnNum = read.Int(b, "ColumnNum", 0, 9);
            block.Shadow = read.Bool(b, "Shadow");
            data.AllBlock.push_back(block);
        }
    }
    if (const Json* pieces = read.Array(root, "widgets", 3)) {
        std::set<int32_t> slots;
        for (const Json& w : *pieces) {
            if (!w.is_object()) read.Fail("a piece is not an object");
            if (!read.ok()) break;
            WidgetDataModel piece;
            piece.Id = read.Int(w, "Id", 1, WidgetData::kPieceCount);
            piece.Index = read.Int(w, "Index", 0, 2);
            piece.X = read.Number(w, "X");
            piece.Y = read.Number(w, "Y");
            if (read.ok() && !slots.insert(piece.Index).second)
                read.Fail("two pieces in tray slot " + std::to_string(piece.Index));
            data.widgets.push_back(piece);
        }
    }
    if (read.ok()) CheckBoard(data, read);
    if (!read.ok()) return std::nullopt;
    return data;
}

void GameDataSave::SaveLevelData(std::vector<BlockData> allBlock, int32_t score,
                                 std::vector<WidgetDataModel> allWidgets, GameModel model,
                                 engine::files::Durability durability) {
    LevelData data{score, std::move(allBlock), std::move(allWidgets)};
    data.Mode = static_cast<int32_t>(MainController::Playmode);
    data.Model = model;
    data.Level = MainController::Playmode == MainController::PlayMode::Level ? MainController::LevelNum : 0;
    levelData = std::move(data);
    WirteData(model, durability);
}

void GameDataSave::WirteData(GameModel /*model*/, engine::files::Durability durability) {
    std::string text = levelData ? ToJson(*levelData) : std::string();
    levelData.reset();
    const std::filesystem::path file = FilePath();
    auto& writer = engine::files::BackgroundWriter();
    if (durability == engine::files::Durability::Process) {
        // The board's save must never be ahead of the stored coins and best: handed over inside a
        // settings batch, it could reach the disk before that batch commits, and a crash between
        // the two would resume a board whose coins were never stored.
        if (engine::StoredSettings::Batching())
            engine::Wiring::Mistake(
                "the board's save was handed over before the settings written with it were "
                "committed",
                "save after the StoredSettings::Batch of the landing ends");
        savedToDisk.reset();
        writer.Write(file, std::move(text));
        return;
    }
    // Nothing was handed to the writer since that save (that would have forgotten it).
    if (savedToDisk && savedToDisk->file == file && savedToDisk->text == text) return;
    writer.Finish();  // an earlier save still on its way must not land after this one
    savedToDisk.reset();
    if (!engine::files::WriteAtomic(file, text, durability)) {
        engine::Log::Error("the arcade game could not be saved");
        return;
    }
    savedToDisk = SavedToDisk{file, std::move(text)};
}

void GameDataSave::FinishWrites() {
    engine::files::BackgroundWriter().Finish();
}

void GameDataSave::DataClear(GameModel /*model*/) {
    engine::Log::Info("delete data");
    FinishWrites();
    savedToDisk.reset();
    // Removed rather than emptied: an empty file would look like a save that lost its contents.
    std::error_code ec;
    if (std::filesystem::remove(FilePath(), ec) || !ec) return;
    engine::Log::Error("the arcade save file could not be removed: " + ec.message());
}

std::optional<LevelData> GameDataSave::ReadArcadeGame(GameModel model) {
    FinishWrites();
    const std::filesystem::path file = FilePath();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return std::nullopt;
    std::optional<std::string> text;
    std::string problem = "it is not a regular file";
    if (std::filesystem::is_regular_file(status)) {
        const auto size = std::filesystem::file_size(file, ec);
        // A file emptied by an older version of the game holds no game.
        if (!ec && size == 0) return std::nullopt;
        problem = "it is larger than a save can be";
        if (!ec && size <= kMaxSaveBytes) text = engine::files::ReadAll(file);
        if (!ec && size <= kMaxSaveBytes && !text) problem = "it cannot be read";
    }
    std::optional<LevelData> data = text ? FromJson(*text, problem) : std::nullopt;
    if (!data) {
        savedToDisk.reset();
        const auto aside = engine::files::SetAside(file);
        engine::Log::Error("the saved game " + file.string() + " is unusable (" + problem + "); " +
                           (aside ? "kept as " + aside->string() : std::string("left in place")) +
                           ", a new game starts");
        return std::nullopt;
    }
    if (data->Mode != static_cast<int32_t>(MainController::PlayMode::Arcade) || data->Model != model)
        return std::nullopt;
    return data;
}
