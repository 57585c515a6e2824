#pragma once
// The piece catalogue: the 36 fixed shapes, the two appearance-rate tables of the arcade supply, the
// colour id and turn successor of every id, and the small records that the board and the save file
// share. It is the only place that defines a shape; everything else knows a piece by its id (1-36).
// Created once on first access and never changed afterwards.
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "board/WoodTypes.h"
#include "core/Singleton.h"

using WidgetShape = std::vector<std::vector<int32_t>>;  // rows, top first; 1 filled, 0 empty

class WidgetData : public Singleton<const WidgetData> {
  public:
    std::vector<WidgetShape> allWidgetConfig;          // entry id - 1
    std::map<int32_t, int32_t> startWidgetAppearRate;  // score below 3000
    std::map<int32_t, int32_t> endWidgetAppearRate;    // score 3000 and above
    // The keys of both rate maps in the order they were entered (the supply walks them in this order).
    std::vector<int32_t> rateKeyOrder;

    const WidgetShape& Shape(int32_t id) const { return allWidgetConfig.at(static_cast<size_t>(id - 1)); }

    static int32_t ColorId(int32_t id);  // 0 for ids outside 1-19
    static int32_t TurnsTo(int32_t id);  // the id the turn power-up replaces this one with

    static constexpr int32_t kPieceCount = 36;

  private:
    friend Singleton<const WidgetData>;
    WidgetData();
};

// Shape geometry that every user derives the same way.
struct ShapeGeometry {
    int32_t width = 0, height = 0;     // boxWidthCount, boxHighCount
    int32_t centreX = 0, centreY = 0;  // anchor column and row
    explicit ShapeGeometry(const WidgetShape& shape)
        : width(shape.empty() ? 0 : static_cast<int32_t>(shape.front().size())),
          height(static_cast<int32_t>(shape.size())),
          centreX(width / 2),
          centreY(height / 2) {}
};

// One board cell and a cell state: the clearing announcement's message.
struct WidgetInfo {
    int32_t row = 0;
    int32_t column = 0;
    WoodType type = WoodType::Block;
    WidgetInfo(int32_t r, int32_t c) : row(r), column(c) {}
    WidgetInfo(int32_t r, int32_t c, WoodType t) : row(r), column(c), type(t) {}
};

// Saved form of one waiting piece.
struct WidgetDataModel {
    int32_t Id = 0;
    int32_t Index = 0;
    float X = 0, Y = 0;
};

// Saved form of one block on the board.
struct BlockData {
    int32_t ColorID = 0;
    int32_t RowNum = 0;
    int32_t ColumnNum = 0;
    bool Shadow = true;  // the drop shadow under the block, as its piece had it
};

// Game-wide constants.
namespace GameDefine {
inline constexpr int32_t WIN_AWARD = 10;
inline constexpr int32_t HINT_EXPEND = 60;
inline constexpr int32_t MAX_LEVEL = 50;
inline constexpr int32_t REFESH_EXPEND = 60;
inline constexpr int32_t UNLOCK_CHALLENGE_SCORE = 1000;
inline constexpr int32_t ELIMINATE_STRENGTH = 3;
inline constexpr int32_t COMBINE_OFFSET = 15;
inline constexpr int32_t CHALLENGE_BOX_WIDTH = 118;
inline constexpr int32_t NORMAL_BOX_WIDTH = 94;
inline constexpr const char* MUSIC_STATE = "MusicState";
inline constexpr const char* SOUND_STATE = "ShoundState";
inline constexpr const char* MAIN_GAME_RESET_TIP = "MainGameRefreshDontTip";
inline constexpr const char* CHALLENGE_GAME_RESET_TIP = "ChallengeGameRefreshDontTip";
inline constexpr const char* FIRST_CHALLENGE = "IsFirstPlayChallenge";
}  // namespace GameDefine
