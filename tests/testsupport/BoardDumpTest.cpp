#include <gtest/gtest.h>

#include "tests/board/BoardScene.h"
#include "testsupport/BoardDump.h"

namespace {

// The dump says what a script needs to drive the board: where each cell is and what lies there, the
// tray, and the piece in the hand with its anchor.
TEST_F(BoardScene, TheDumpShowsCellsCentresBlocksTrayAndTheHeldPiece) {
    MainGameController& b = Load(2);
    Fill(Row(0, 0, 1));
    GiveTray({1, 4, 19});
    nlohmann::json dump = BoardDump();
    EXPECT_EQ(dump["size"], 10);
    EXPECT_EQ(dump["cells"][0][1], 1);
    EXPECT_EQ(dump["cells"][0][2], 0);
    const engine::Vec2 centre = b.CellPosition({0, 0});
    EXPECT_EQ(dump["centres"][0][0][0].get<float>(), centre.x);
    EXPECT_EQ(dump["centres"][0][0][1].get<float>(), centre.y);
    EXPECT_EQ(dump["blocks"].size(), 2u);
    ASSERT_EQ(dump["tray"].size(), 3u);
    EXPECT_EQ(dump["tray"][2]["id"], 19);
    EXPECT_EQ(dump["tray"][2]["slot"], 2);
    EXPECT_TRUE(dump["held"].is_null());

    const engine::Vec2 offset = PickUp(Waiting(1));
    h.MoveTo(b.CellPosition({5, 5}) - offset);
    dump = BoardDump();
    EXPECT_EQ(dump["held"]["id"], 4);
    EXPECT_NEAR(dump["held"]["anchor"][0].get<float>(), b.CellPosition({5, 5}).x, 0.5f);
    EXPECT_NEAR(dump["held"]["anchor"][1].get<float>(), b.CellPosition({5, 5}).y, 0.5f);
    h.Release();
    Settle();
    EXPECT_EQ(BoardDump()["score"], 2);
}

}  // namespace
