// Every cue of the boards at the moment the player meets it, heard through the real input path:
// a piece pressed and let go, lines cleared, a new game over old blocks, the refresh button, the end
// of an arcade game; a challenge piece, a finished puzzle and the day's last one with their buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MainGameUIController.h"
#include "core/Keys.h"
#include "economy/LoseDialog.h"
#include "platform/Reg.h"
#include "tests/board/BoardScene.h"
#include "tests/challenge/ChallengeScene.h"
#include "tests/support/RecordingPlatform.h"

namespace {

using Cues = std::vector<std::string>;

// The platform is registered by address. The destructor body runs before the member is destroyed,
// so clearing the pointer there keeps Reg from holding a dead object.
class BoardCues : public BoardScene {
  protected:
    BoardCues() { Core::Reg::SetPlatformAPI(&platform); }
    ~BoardCues() override { Core::Reg::SetPlatformAPI(nullptr); }
    RecordingPlatform platform;
};

// The two flags leave the same cell open, row 7 column 0, so one drop there can complete a row, a
// column or both. The cues in heard are compared whole, in order.
struct DropCase {
    const char* name;
    bool rowAlmostFull;     // row 7 full but for column 0
    bool columnAlmostFull;  // column 0 full but for row 7
    CellCoord cell;
    Cues heard;
};

class BoardDropCues : public BoardCues, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BoardDropCues, PickUpAndPutFrameEveryDropAndAClearAddsBlockDown) {
    const DropCase c = GetParam();
    Load(2);
    if (c.rowAlmostFull) Fill(Row(7, 1, 9));
    if (c.columnAlmostFull) {
        // The column is filled in two stretches, rows 0 to 6 and 8 to 9, to skip row 7. Together
        // with the row fill from column 1, only {7, 0} stays empty on both lines.
        Fill(Column(0, 0, 6));
        Fill(Column(0, 8, 9));
    }
    GiveTray({1, 1, 1});
    // Clearing comes after the board is set up, so only the drop itself is counted.
    h.ClearCues();
    DropOnCell(Waiting(0), c.cell);
    Settle();
    EXPECT_EQ(h.PlayedCues(), c.heard);
}

// A refused drop on {7, 4}, which the row fill has taken, still sounds the put but scores nothing,
// so score_pop is absent. Completing a row and a column together gives a single block_down, not
// two, and adds praise.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardDropCues,
    ::testing::Values(
        DropCase{"Landing", false, false, {3, 3}, {"block_pick_up", "block_put", "score_pop"}},
        DropCase{
            "ClearingARow", true, false, {7, 0}, {"block_pick_up", "block_put", "block_down", "score_pop"}},
        DropCase{"ARowAndAColumnAtOnce",
                 true,
                 true,
                 {7, 0},
                 {"block_pick_up", "block_put", "block_down", "score_pop", "praise"}},
        DropCase{"OntoATakenCell", true, false, {7, 4}, {"block_pick_up", "block_put"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardCues, TheSoundSwitchSilencesTheWholeDrop) {
    // The switch is stored before the board loads, and the drop is the same row-clearing one that
    // gives four cues in the table above.
    Core::Keys::Sound.Set(0);
    Load(2);
    Fill(Row(7, 1, 9));
    GiveTray({1, 1, 1});
    h.ClearCues();
    DropOnCell(Waiting(0), {7, 0});
    Settle();
    EXPECT_EQ(h.PlayedCues(), Cues{});
}

TEST_F(BoardCues, ANewGameOverOldBlocksSoundsTheirFallUnlessTheSettingsMusicSwitchIsOff) {
    struct Case {
        const char* name;
        bool blocks;
        int musicState;  // the settings window's switch: 0 on, 1 off; -1 never stored
        Cues heard;
    };
    const Case cases[] = {{"OldBlocks", true, -1, {"block_drop"}},
                          {"OldBlocksSwitchOn", true, 0, {"block_drop"}},
                          {"OldBlocksSwitchOff", true, 1, {}},
                          {"EmptyBoard", false, -1, {}}};
    MainGameController& b = Load(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A value of -1 writes nothing, and what one round stores is still there in the next, so
        // the never-stored case over old blocks has to come first.
        if (c.musicState >= 0) Core::Keys::MusicState.Set(c.musicState);
        if (c.blocks) Fill(Row(2, 0, 4));
        h.ClearCues();
        b.ResetGame();
        // The cue is checked before Settle because ResetGame sounds it at once. Settle then lets
        // the board come to rest before the next round fills it again.
        EXPECT_EQ(h.PlayedCues(), c.heard);
        Settle();
    }
}

TEST_F(BoardCues, TheRefreshButtonClicks) {
    MainGameController& b = Load(2);
    h.ClearCues();
    h.Tap(*b.mainGameUIController->refreshBtn->gameObject());
    const Cues cues = h.PlayedCues();
    ASSERT_FALSE(cues.empty());
    // Only the first cue is pinned down, since what the button sets off may sound cues of its own
    // after the click.
    EXPECT_EQ(cues.front(), "button");
}

TEST_F(BoardCues, TheEndOfAnArcadeGameSoundsTheLoseCueOnce) {
    MainGameController& b = Load(2);
    std::vector<CellCoord> cells;
    // Each row gets one hole, at columns 0, 3, 6, 9, 2, 5, 8, 1, 4, 7 on a board of ten. No two
    // rows share a column, so no row or column is complete before the drop, and the drop at {0, 0}
    // fills the first hole.
    for (int r = 0; r < b.levelWidth; ++r)
        for (int col = 0; col < b.levelWidth; ++col)
            if (col != (r * 3) % 10) cells.push_back({r, col});
    Fill(cells);
    GiveTray({1, 19, 19});
    h.ClearCues();
    DropOnCell(Waiting(0), {0, 0});
    h.StepSeconds(3.5f);
    h.Tap("BackButton");  // past the offer to go on
    h.StepSeconds(0.5f);
    ASSERT_TRUE(LoseDialog::Instance());
    const Cues cues = h.PlayedCues();
    // The drop and the tap sound cues too, so the lose cue is counted rather than the whole list
    // compared.
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "lose"), 1);
}

class ChallengeCues : public ChallengeScene {
  protected:
    // Each piece settles before the next is dropped, so no drop begins while the last one is still
    // moving.
    void SolveAll() {
        for (size_t i = 0; i < controller().widgets.size(); ++i) {
            DropAtSolution(i);
            Settle();
        }
    }
};

TEST_F(ChallengeCues, APieceSoundsPickUpAndPut) {
    OpenDaily(1);
    h.ClearCues();
    DropAtSolution(0);
    Settle();
    // The whole list is compared: a challenge piece brings no score_pop, unlike a landing on the
    // arcade board.
    EXPECT_EQ(h.PlayedCues(), (Cues{"block_pick_up", "block_put"}));
}

TEST_F(ChallengeCues, AFinishedPuzzleSoundsTheWinAndItsButtonsClick) {
    struct Case {
        const char* name;
        int countBefore;  // the day's third puzzle opens the day-complete dialog instead
        const char* button;
    };
    for (const Case c : {Case{"WinDialog", 0, "Next"}, Case{"DayComplete", 2, "HomeButton"}}) {
        SCOPED_TRACE(c.name);
        // The stored count is how many puzzles are already finished and the one opened is the
        // next: 0 opens the first, 2 opens the third, which completes the day.
        Core::Keys::ChallengeCount.Set(c.countBefore);
        OpenDaily(c.countBefore + 1);
        h.ClearCues();
        SolveAll();
        h.StepSeconds(1.3f);  // the solved figure's beat, then the dialog
        Cues cues = h.PlayedCues();
        EXPECT_EQ(std::count(cues.begin(), cues.end(), "win"), 1);
        // The cues of the solving are cleared once the win is counted, so the list after the tap
        // must be the button's click and nothing else.
        h.ClearCues();
        ASSERT_TRUE(h.Tap(c.button));
        cues = h.PlayedCues();
        EXPECT_EQ(cues, Cues{"button"});
        h.StepSeconds(0.5f);
    }
}

}  // namespace
