// One play of a level: drops, pick-ups, the reset button, hints and their costs, the guide's end and
// a finish that pays once.
#include <gtest/gtest.h>

#include "challenge/ChallengeRound.h"
#include "challenge/LevelSequence.h"
#include "core/Keys.h"
#include "core/UserData.h"
#include "engine/StoredSettings.h"
#include "engine/World.h"
#include "tests/support/LogCapture.h"

using namespace Level;
using ::Level::Scene::WoodType;
namespace Keys = Core::Keys;

namespace {

// 0 0 0     piece 0: id 6 "111" centred on (0, 1)
// 0 0 0     piece 1: id 4 "11" centred on (1, 1); piece 2: id 1 on (1, 2)
// 0 0 0     piece 3: id 6 centred on (2, 1)
::Level::Level ThreeRows() {
    // The second part holds three parallel rows: ids, solution rows and solution columns. Piece 2
    // reads down the third column as id 1 at (1, 2). The pieces cover 3 + 2 + 1 + 3 = 9 cells,
    // exactly the figure, so a board with every piece at its solution is full.
    return {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {{6, 4, 1, 6}, {0, 1, 1, 2}, {1, 1, 2, 1}}};
}

class ChallengeRoundTest : public testing::Test {
  protected:
    // A new in-memory store for each test keeps coins and progress from leaking between tests; the
    // sums below count on a starting balance of 100.
    void SetUp() override { engine::StoredSettings::OpenInMemory(); }
    void TearDown() override { engine::StoredSettings::Close(); }

    // Drops a piece with its drop point right on its solution cell.
    static ChallengeRound::DropResult DropAtSolution(ChallengeRound& round, size_t piece) {
        // Board positions are relative to the container, so the container's offset is added to get
        // the drop point. The index is dereferenced unchecked: the piece's solution must be a cell
        // of the figure.
        const auto wood = round.board().IndexOf(round.pieces()[piece].solution);
        return round.Drop(piece, round.board().allWood()[*wood].position + kContainer, kContainer);
    }
    // Counts cells still open to a piece; the full figure starts at 9 and each covered cell takes
    // one off.
    static size_t FreeCells(const ChallengeRound& round) {
        size_t n = 0;
        for (const BoardWood& wood : round.board().allWood())
            n += wood.type == WoodType::Empty ? 1 : 0;
        return n;
    }
    static constexpr engine::Vec2 kContainer{0, 250};
    engine::World world;
    LogCapture log;
};

using Drop = ChallengeRound::DropResult;

}  // namespace

TEST_F(ChallengeRoundTest, TheLastDropCompletesAndTheFinishPaysOnce) {
    ChallengeRound round(ThreeRows(), 12, false);
    EXPECT_EQ(DropAtSolution(round, 0), Drop::Placed);
    EXPECT_EQ(DropAtSolution(round, 1), Drop::Placed);
    EXPECT_EQ(DropAtSolution(round, 2), Drop::Placed);
    // Asking too early must not use up the single finish: the call after the last drop still has
    // to succeed.
    EXPECT_EQ(round.DoneLevel(), std::nullopt) << "not finished yet";
    EXPECT_EQ(DropAtSolution(round, 3), Drop::LevelCompleted);
    EXPECT_TRUE(round.IsCompleted());
    EXPECT_TRUE(round.board().IsFilled());

    // In the 0.2 s before the finish: no piece can be lifted, dropped or reset.
    EXPECT_FALSE(round.AcceptsInput());
    // Piece 3 does lie on the board, so the refusal comes from the completed state and not from
    // the piece being in the tray.
    EXPECT_FALSE(round.Lift(3));
    EXPECT_TRUE(round.ResetPieces().empty());
    EXPECT_TRUE(round.board().IsFilled());

    const auto finish = round.DoneLevel();
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->challengeCount, 1);
    EXPECT_EQ(round.DoneLevel(), std::nullopt) << "a second finish";
    // 100 at the start plus 10 for one finish; a second payment would make it 120.
    EXPECT_EQ(UserData::Money(), 110);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 1);
    EXPECT_EQ(Keys::PlayLevelId.Get(), 13);
}

TEST_F(ChallengeRoundTest, LiftingAPlacedPieceFreesItsCellsAtOnce) {
    ChallengeRound round(ThreeRows(), 5, false);
    ASSERT_EQ(DropAtSolution(round, 0), Drop::Placed);
    // Piece 0 covers three of the nine cells.
    EXPECT_EQ(FreeCells(round), 6u);
    EXPECT_EQ(round.allWidget(), (std::vector<size_t>{1, 2, 3}));

    EXPECT_TRUE(round.Lift(0));
    EXPECT_EQ(FreeCells(round), 9u);
    EXPECT_EQ(round.allWidget(), (std::vector<size_t>{1, 2, 3, 0})) << "a lifted piece goes last";
    EXPECT_FALSE(round.Lift(0)) << "a tray piece has nothing to free";

    // Dropped where nothing is in reach: refused, and the cells stay free.
    EXPECT_EQ(round.Drop(0, {1000, 1000}, kContainer), Drop::Refused);
    EXPECT_EQ(FreeCells(round), 9u);
    // A piece of three cannot lie across the covered middle row.
    ASSERT_EQ(DropAtSolution(round, 1), Drop::Placed);
    // Pieces 1 and 2 share the middle row, so piece 1 covers (1, 0) and (1, 1). Piece 0 centred
    // here would need all three cells of that row.
    const auto middle = round.board().allWood()[*round.board().IndexOf({1, 1})].position + kContainer;
    EXPECT_EQ(round.Drop(0, middle, kContainer), Drop::Refused);
}

TEST_F(ChallengeRoundTest, ResetSendsEveryPlacedPieceHomeInPlacingOrder) {
    ChallengeRound round(ThreeRows(), 5, false);
    EXPECT_TRUE(round.ResetPieces().empty());
    EXPECT_EQ(log.lines().size(), 0u) << "an empty reset does nothing";

    // Placed out of index order, so that placing order and index order give different results
    // below.
    for (size_t piece : {2u, 0u, 1u})
        ASSERT_EQ(DropAtSolution(round, piece), Drop::Placed);
    EXPECT_EQ(round.ResetPieces(), (std::vector<size_t>{2, 0, 1}));
    EXPECT_EQ(FreeCells(round), 9u);
    // Piece 3 never left the tray and stays in front; the others are appended as they come home.
    EXPECT_EQ(round.allWidget(), (std::vector<size_t>{3, 2, 0, 1}));
    EXPECT_TRUE(round.onGridWidgetList().empty());
}

TEST_F(ChallengeRoundTest, ResetOfAPieceAlreadyTakenBackIsOnlyLogged) {
    ChallengeRound round(ThreeRows(), 5, false);
    ASSERT_EQ(DropAtSolution(round, 0), Drop::Placed);
    ASSERT_EQ(DropAtSolution(round, 1), Drop::Placed);
    ASSERT_TRUE(round.Lift(0));
    // Lifting piece 0 returned it to the tray but left it in the list of placed pieces, so the
    // reset still reports it. Adding it to the tray again is what gets logged.
    EXPECT_EQ(round.ResetPieces(), (std::vector<size_t>{0, 1}));
    EXPECT_TRUE(log.Contains("allWidget Add widget error Widget 0 (id 6)"));
    EXPECT_EQ(round.allWidget(), (std::vector<size_t>{2, 3, 0, 1})) << "each piece once";
}

TEST_F(ChallengeRoundTest, HintsCostSixtyTakenInTrayOrderAndRefusedBelowSixty) {
    ChallengeRound round(ThreeRows(), 5, false);
    const auto first = round.Hint();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->piece, 0u);
    EXPECT_EQ(first->wood, round.board().IndexOf({0, 1}));
    // 100 - 60 leaves 40, too little for another hint.
    EXPECT_EQ(UserData::Money(), 40);

    EXPECT_EQ(round.Hint(), std::nullopt);
    EXPECT_TRUE(log.Contains("money not enough"));
    EXPECT_FALSE(round.pieces()[1].hinted);
    EXPECT_EQ(UserData::Money(), 40);

    UserData::AddMoney(100);
    // The refused hint left piece 1 unmarked, so it is still next in the tray; 40 + 100 - 60 = 80.
    EXPECT_EQ(round.Hint()->piece, 1u);
    EXPECT_EQ(UserData::Money(), 80);
    EXPECT_FALSE(round.AllTrayPiecesHinted());
}

TEST_F(ChallengeRoundTest, GuideHintsAreFreeAndAHintedPieceIsNotHintedAgain) {
    ChallengeRound round(ThreeRows(), kGuideLevelId, true);
    ASSERT_EQ(round.Hint()->piece, 0u);
    ASSERT_EQ(DropAtSolution(round, 0), Drop::Placed);
    // The tray is now 1, 2, 3, 0, with piece 0 still marked as hinted.
    ASSERT_TRUE(round.Lift(0));
    EXPECT_EQ(round.Hint()->piece, 1u) << "the lifted piece stays hinted";
    EXPECT_EQ(round.Hint()->piece, 2u);
    EXPECT_EQ(round.Hint()->piece, 3u);
    EXPECT_TRUE(round.AllTrayPiecesHinted());
    EXPECT_EQ(round.Hint(), std::nullopt);
    EXPECT_TRUE(log.Contains("nothing need hint"));
    EXPECT_EQ(UserData::Money(), 100);
}

TEST_F(ChallengeRoundTest, HintWithoutASolutionCellChargesNothing) {
    ::Level::Level level = ThreeRows();
    // Row 1 of the table holds the solution rows, so piece 0 now belongs at (9, 1), outside the
    // three-row figure. The hint has to find the cell before it takes coins or marks the piece.
    level.allWidget[1][0] = 9;
    ChallengeRound round(std::move(level), 5, false);
    EXPECT_EQ(round.Hint(), std::nullopt);
    EXPECT_EQ(UserData::Money(), 100);
    EXPECT_FALSE(round.pieces()[0].hinted);
    EXPECT_TRUE(log.Contains("piece id 6 belongs at (9, 1)"));
}

TEST_F(ChallengeRoundTest, FinishingTheGuideStoresItDoneAndPaysNothing) {
    ChallengeRound round(ThreeRows(), kGuideLevelId, true);
    for (size_t piece : {0u, 1u, 2u})
        ASSERT_EQ(DropAtSolution(round, piece), Drop::Placed);
    // The last drop itself ends the guide and stores it as done, without waiting for DoneLevel,
    // which then has nothing to pay.
    EXPECT_EQ(DropAtSolution(round, 3), Drop::GuideCompleted);
    EXPECT_FALSE(round.isGuideState());
    EXPECT_EQ(Keys::IsFirstPlayChallenge.Get(), 1);
    EXPECT_EQ(round.DoneLevel(), std::nullopt);
    EXPECT_EQ(UserData::Money(), 100);
    EXPECT_EQ(Keys::ChallengeCount.Get(), 0);
}
