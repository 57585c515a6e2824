// The figure and the tray stacked by their sizes: the rule on plain numbers, then every committed
// level on the real screen, where a short figure must not leave a band of empty wood above its tray
// and a press on the figure must never pick a tray piece.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "challenge/LevelSequence.h"
#include "challenge/PlayColumn.h"
#include "challenge/TrayLayout.h"
#include "engine/EventSystem.h"
#include "engine/Screen.h"
#include "tests/challenge/ChallengeScene.h"

namespace {

using Level::ColumnPlaces;
using Level::PlaceFigureAndTray;
using Level::PlayColumn;
using Level::TraySpan;

TEST(PlayColumn, StacksFigureAndTrayByTheirSizesAndCentresThePair) {
    const PlayColumn column{.top = 600, .bottom = -900, .gap = 150};
    struct Case {
        const char* what;
        float figureHeight;
        TraySpan tray;
        ColumnPlaces expected;
    };
    for (const Case& c : {
             // 354 + 150 + 200 = 704 of 1500: the pair's top at -150 + 352.
             Case{"short figure, one tray row", 354, {-170, 30}, {.figureY = 25, .trayY = -332}},
             // 826 + 150 + 524 fills the column exactly.
             Case{"tall figure, two tray rows", 826, {-170, 354}, {.figureY = 187, .trayY = -730}},
             // 944 + 500 leaves 56 of the 150 wanted: the gap gives way, the pair fills the column.
             Case{"little room for the gap", 944, {-250, 250}, {.figureY = 128, .trayY = -650}},
             // Taller than the column: the figure stays under the button row, the tray runs lower.
             Case{"taller than the column", 1200, {-200, 400}, {.figureY = 0, .trayY = -1000}},
         }) {
        SCOPED_TRACE(c.what);
        const ColumnPlaces places = PlaceFigureAndTray(column, c.figureHeight, c.tray);
        EXPECT_FLOAT_EQ(places.figureY, c.expected.figureY);
        EXPECT_FLOAT_EQ(places.trayY, c.expected.trayY);
    }
}

TEST(PlayColumn, TheTraySpanReachesFromTheLowestToTheHighestPieceAsDrawn) {
    // A single block in the lower row, a three-tall bar above it: cells of 56.
    const std::vector<int32_t> ids{1, 3, 1, 1, 3};
    const TraySpan span = Level::TrayVerticalSpan(1000, 56, ids);
    const std::vector<engine::Vec2> homes = Level::TrayPositionsOf(1000, ids);
    EXPECT_FLOAT_EQ(span.low, homes[0].y - 28);
    EXPECT_FLOAT_EQ(span.high, homes[4].y + 84);
    EXPECT_FLOAT_EQ(Level::TrayVerticalSpan(1000, 56, {}).high, 0);
}

class ChallengeLayout : public ChallengeScene {
  protected:
    // The lowest edge of an object's box, in canvas units.
    static float Bottom(std::string_view name) {
        engine::GameObject* object = engine::Harness::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? engine::Harness::PositionOf(*object).y - object->rectTransform().size().y / 2 : 0;
    }
    bool UnderTheTray(const engine::GameObject* hit) {
        for (; hit; hit = hit->parent())
            if (hit == controller().widgetParentTransform.Get()) return true;
        return false;
    }
};

TEST_F(ChallengeLayout, EveryLevelStacksItsFigureJustAboveItsTray) {
    Core::Keys::IsFirstPlayChallenge.Set(1);
    for (int32_t id = Level::kGuideLevelId; id <= Level::kDailyLevelCount; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        Level::LevelController::levelToOpen = id;
        Open();
        ASSERT_EQ(controller().levelId, id);
        const engine::Rect figure = controller().FigureRect();
        const std::vector<engine::Rect> tray = controller().TrayRects();
        float trayTop = -1e9f, trayBottom = 1e9f;
        for (const engine::Rect& piece : tray) {
            trayTop = std::max(trayTop, piece.max.y);
            trayBottom = std::min(trayBottom, piece.min.y);
        }
        // Clear of the button row and the hint's price tag, and of the screen's foot.
        EXPECT_LE(figure.max.y, std::min(Bottom("ResetBtn"), Bottom("Canvas/HintBtn/Price")));
        EXPECT_GE(trayBottom, -engine::Screen::kLayoutHeight / 2 + 40);
        // The wood between the figure and its pieces is one gap, however short the figure; less only
        // where figure and tray fill the whole column.
        const Level::PlayColumn column = controller().playColumn.value();
        const bool full = figure.max.y - trayBottom >= column.top - column.bottom - 0.5f;
        if (full)
            EXPECT_LE(figure.min.y - trayTop, column.gap);
        else
            EXPECT_NEAR(figure.min.y - trayTop, column.gap, 0.5f);

        // A press on any cell of the figure reaches the board, never a tray piece's touch square.
        const Level::ChallengeBoard& board = controller().round()->board();
        for (const Level::BoardWood& wood : board.allWood()) {
            const engine::Vec2 at = controller().BoardPosition() + wood.position;
            const engine::GameObject* hit = h.world().events().Raycast(engine::Screen::ToScreen(at));
            EXPECT_FALSE(UnderTheTray(hit)) << "cell " << wood.cell.row << "," << wood.cell.column;
        }
    }
}

}  // namespace
