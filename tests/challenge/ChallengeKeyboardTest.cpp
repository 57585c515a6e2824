// The challenge by keyboard: each waiting piece picked with 1, moved cell by cell over the figure to
// where it belongs and placed with Enter solves the level; a piece over a place it does not fit
// shakes and stays picked.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "board/PieceKeyboard.h"
#include "engine/EventSystem.h"
#include "engine/ScriptDump.h"
#include "tests/challenge/ChallengeScene.h"
#include "testsupport/StateDumps.h"

namespace {

class ChallengeKeyboard : public ChallengeScene {
  protected:
    void Key(engine::Key key) {
        h.world().events().KeyDown(key);
        h.StepFrames(1);
    }
    PieceKeyboard& keyboard() { return *controller().woodParentTransform->GetComponent<PieceKeyboard>(); }
    // One cell of the figure, in canvas units.
    float Step() {
        float step = std::numeric_limits<float>::max();
        const auto& woods = controller().round()->board().allWood();
        for (const auto& a : woods)
            for (const auto& b : woods) {
                const float dx = std::fabs(a.position.x - b.position.x);
                if (dx > 1 && dx < step) step = dx;
            }
        return step;
    }
    // The keys that take the held piece's anchor to the centre of `cell`.
    void MoveHeldTo(Level::Cell cell) {
        const engine::Vec2 from = keyboard().held()->AnchorPosition();
        const engine::Vec2 to = CellPosition(cell);
        const int columns = static_cast<int>(std::lround((to.x - from.x) / Step()));
        const int rows = static_cast<int>(std::lround((to.y - from.y) / Step()));
        for (int i = 0; i < std::abs(columns); ++i)
            Key(columns > 0 ? engine::Key::Right : engine::Key::Left);
        for (int i = 0; i < std::abs(rows); ++i)
            Key(rows > 0 ? engine::Key::Up : engine::Key::Down);
    }
};

TEST_F(ChallengeKeyboard, KeysAloneSolveALevel) {
    Level::LevelController& level = OpenDaily(3);
    const size_t pieces = level.widgets.size();
    for (size_t placed = 0; placed < pieces; ++placed) {
        ASSERT_FALSE(level.allWidget().empty());
        Level::Scene::Widget* next = level.allWidget().front();
        Key(engine::Key::Digit1);
        ASSERT_EQ(keyboard().held(), next) << placed;
        MoveHeldTo({next->woodRowIndex, next->woodColumnIndex});
        Key(engine::Key::Enter);
        Settle();
        EXPECT_TRUE(level.round()->pieces()[next->pieceIndex].onBoard()) << placed;
    }
    EXPECT_TRUE(level.round()->board().IsFilled());
}

// A bot playing through a script steers by the dump: the piece in hand, the cell it is over and
// the cell it belongs on.
TEST_F(ChallengeKeyboard, TheDumpShowsThePieceInHandAndTheCellItIsOver) {
    testsupport::RegisterStateDumps();
    Level::LevelController& level = OpenDaily(3);
    EXPECT_TRUE(engine::ScriptDump::Make(h.world())["challenge"]["held"].is_null());
    Level::Scene::Widget* first = level.allWidget().front();
    Key(engine::Key::Digit1);
    nlohmann::json held = engine::ScriptDump::Make(h.world())["challenge"]["held"];
    ASSERT_FALSE(held.is_null());
    EXPECT_EQ(held["piece"], first->pieceIndex);
    ASSERT_FALSE(held["cell"].is_null());
    MoveHeldTo({first->woodRowIndex, first->woodColumnIndex});
    const nlohmann::json dump = engine::ScriptDump::Make(h.world())["challenge"];
    EXPECT_EQ(dump["held"]["cell"], dump["pieces"][first->pieceIndex]["solution"]);
    EXPECT_EQ(dump["held"]["cell"], nlohmann::json::array({first->woodRowIndex, first->woodColumnIndex}));
}

TEST_F(ChallengeKeyboard, APlaceThatDoesNotFitShakesAndKeepsThePiece) {
    Level::LevelController& level = OpenDaily(3);
    Level::Scene::Widget* first = level.allWidget().front();
    Key(engine::Key::Digit1);
    MoveHeldTo({first->woodRowIndex, first->woodColumnIndex});
    Key(engine::Key::Enter);
    Settle();
    // The next piece over the first one's cells cannot go there.
    Level::Scene::Widget* second = level.allWidget().front();
    Key(engine::Key::Digit1);
    MoveHeldTo({first->woodRowIndex, first->woodColumnIndex});
    Key(engine::Key::Enter);
    EXPECT_EQ(keyboard().held(), second);
    EXPECT_FALSE(level.round()->pieces()[second->pieceIndex].onBoard());
    Key(engine::Key::Back);  // and Esc sends it home
    Settle();
    EXPECT_EQ(keyboard().held(), nullptr);
    EXPECT_FALSE(second->IsHeld());
}

}  // namespace
