/*
 * Holds the fixed piece tables and builds from them what the rest of the game reads. The
 * constructor parses the shape strings into grids and loads the rate rows into two maps plus a
 * list of their order. Colour and turn lookups are static and read their tables directly, with
 * entry id - 1 for a piece.
 */
#include "board/WidgetData.h"

#include <string_view>

namespace {

// Each shape as its rows, top first, separated by '/'.
constexpr std::string_view kShapes[WidgetData::kPieceCount] = {
    "1",           "1/1",         "1/1/1",       "11",          "11/10",       "111",
    "01/11",       "10/11",       "1111",        "11/11",       "11/01",       "1/1/1/1",
    "11111",       "1/1/1/1/1",   "111/100/100", "001/001/111", "100/100/111", "111/001/001",
    "111/111/111", "010/111/010", "111/010",     "111/100",     "001/111",     "010/111",
    "10/10/11",    "11/01/01",    "10/11/10",    "01/11/01",    "10/11/01",    "01/11/10",
    "011/110",     "110/011",     "100/111",     "111/001",     "01/01/11",    "11/10/10",
};

// Following the entries walks a piece through its turns: 5 gives 8, then 7, then 11, then 5 again,
// while 1 and 10 give themselves.
constexpr int32_t kTurnsTo[WidgetData::kPieceCount] = {
    1,  4,  6,  2,  8,  3,  11, 7,  12, 10, 5,  9,  14, 13, 17, 18, 16, 15,
    19, 20, 27, 25, 26, 28, 23, 22, 24, 21, 31, 32, 30, 29, 35, 36, 34, 33,
};

// The length 19 is repeated as a bound in ColorId, so the two must change together.
constexpr int32_t kColorIds[19] = {0, 1, 1, 2, 2, 3, 4, 4, 4, 4, 5, 5, 6, 6, 7, 7, 7, 7, 8};

struct Rate {
    int32_t id, start, end;
};
// In the order the tables are entered.
constexpr Rate kRates[] = {
    {1, 100, 75},  {2, 100, 75},  {4, 100, 75},  {3, 90, 80},   {6, 90, 80},   {5, 85, 90},
    {7, 85, 90},   {8, 85, 90},   {11, 85, 90},  {10, 90, 95},  {9, 85, 95},   {12, 85, 95},
    {21, 70, 100}, {24, 70, 100}, {27, 70, 100}, {28, 70, 100}, {13, 75, 100}, {14, 75, 100},
    {15, 70, 100}, {16, 70, 100}, {17, 70, 100}, {18, 70, 100}, {19, 70, 100},
};

WidgetShape Parse(std::string_view rows) {
    // Starts with one empty row so that the first digit has a row to go into; "11/10" becomes the
    // rows 1,1 and 1,0.
    WidgetShape shape(1);
    for (char c : rows) {
        if (c == '/')
            shape.emplace_back();
        else
            shape.back().push_back(c == '1' ? 1 : 0);
    }
    return shape;
}

}  // namespace

WidgetData::WidgetData() {
    for (std::string_view rows : kShapes)
        allWidgetConfig.push_back(Parse(rows));
    // The maps sort by id, so the row order, which begins 1, 2, 4, 3, has to be kept separately.
    for (const Rate& r : kRates) {
        startWidgetAppearRate[r.id] = r.start;
        endWidgetAppearRate[r.id] = r.end;
        rateKeyOrder.push_back(r.id);
    }
}

int32_t WidgetData::ColorId(int32_t id) {
    return id >= 1 && id <= 19 ? kColorIds[id - 1] : 0;
}

int32_t WidgetData::TurnsTo(int32_t id) {
    return id >= 1 && id <= kPieceCount ? kTurnsTo[id - 1] : id;
}
