// The piece catalogue against the game's table, written out here as a designer reads it: each id's
// rows (top first, '/' between rows), its colour id and the id the turn power-up makes of it.
#include "board/WidgetData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One expected catalogue entry. The shape stays a text picture here and becomes a WidgetShape only
// when Parse reads it.
struct Piece {
    int32_t id;
    std::string_view rows;
    int32_t colour;
    int32_t turnsTo;
};

// The array's length is the expected piece count, so a new piece in WidgetData needs a row here
// too. Turning is not always a swap: 5 goes to 8, 7, 11 and back to 5, while 2 and 4 turn into
// each other.
constexpr Piece kCatalogue[] = {
    {1, "1", 0, 1},
    {2, "1/1", 1, 4},
    {3, "1/1/1", 1, 6},
    {4, "11", 2, 2},
    {5, "11/10", 2, 8},
    {6, "111", 3, 3},
    {7, "01/11", 4, 11},
    {8, "10/11", 4, 7},
    {9, "1111", 4, 12},
    {10, "11/11", 4, 10},
    {11, "11/01", 5, 5},
    {12, "1/1/1/1", 5, 9},
    {13, "11111", 6, 14},
    {14, "1/1/1/1/1", 6, 13},
    {15, "111/100/100", 7, 17},
    {16, "001/001/111", 7, 18},
    {17, "100/100/111", 7, 16},
    {18, "111/001/001", 7, 15},
    {19, "111/111/111", 8, 19},
    {20, "010/111/010", 0, 20},
    {21, "111/010", 0, 27},
    {22, "111/100", 0, 25},
    {23, "001/111", 0, 26},
    {24, "010/111", 0, 28},
    {25, "10/10/11", 0, 23},
    {26, "11/01/01", 0, 22},
    {27, "10/11/10", 0, 24},
    {28, "01/11/01", 0, 21},
    {29, "10/11/01", 0, 31},
    {30, "01/11/10", 0, 32},
    {31, "011/110", 0, 30},
    {32, "110/011", 0, 29},
    {33, "100/111", 0, 35},
    {34, "111/001", 0, 36},
    {35, "01/01/11", 0, 34},
    {36, "11/10/10", 0, 33},
};

// Starts with one empty row and opens another at each '/', so "11/10" becomes {{1, 1}, {1, 0}}. A
// character other than '1' or '/' becomes an empty cell.
WidgetShape Parse(std::string_view rows) {
    WidgetShape shape(1);
    for (const char cell : rows) {
        if (cell == '/')
            shape.emplace_back();
        else
            shape.back().push_back(cell == '1' ? 1 : 0);
    }
    return shape;
}

// The size check is fatal, so a missing or extra piece stops the test before the pieces are
// compared one by one.
TEST(PieceCatalogue, HoldsTheThirtySixPiecesOfTheTableInIdOrder) {
    const WidgetData& data = WidgetData::Instance();
    ASSERT_EQ(data.allWidgetConfig.size(), std::size(kCatalogue));
    for (const Piece& piece : kCatalogue) {
        SCOPED_TRACE("piece " + std::to_string(piece.id));
        EXPECT_EQ(data.Shape(piece.id), Parse(piece.rows));
        EXPECT_EQ(WidgetData::ColorId(piece.id), piece.colour);
        EXPECT_EQ(WidgetData::TurnsTo(piece.id), piece.turnsTo);
    }
}

// 0 and 37 lie just beyond the two ends of the valid range 1 to 36.
TEST(PieceCatalogue, IdsOutsideTheTableHaveColourZeroAndTurnIntoThemselves) {
    for (const int32_t id : {0, -1, 37, 1000}) {
        EXPECT_EQ(WidgetData::ColorId(id), 0) << id;
        EXPECT_EQ(WidgetData::TurnsTo(id), id) << id;
    }
}

}  // namespace
