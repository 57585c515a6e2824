#include <gtest/gtest.h>

#include <algorithm>

#include "challenge/LevelSolver.h"
#include "challenge/PieceFootprint.h"

using namespace Level;

namespace {

// A level from its board and piece ids; the solver never reads the solution places.
::Level::Level Puzzle(IntRows board, std::vector<int32_t> ids) {
    return {std::move(board),
            {ids, std::vector<int32_t>(ids.size(), 0), std::vector<int32_t>(ids.size(), 0)}};
}

}  // namespace

TEST(PieceFootprint, LaysTheShapeAroundItsCentreCell) {
    // A 1 x 4 piece centred on column 7 covers columns 5 to 8.
    EXPECT_EQ(PieceFootprint(9, {0, 7}), (std::vector<Cell>{{0, 5}, {0, 6}, {0, 7}, {0, 8}}));
    // The 3 x 3 square covers its centre and the eight cells around it.
    const std::vector<Cell> square = PieceFootprint(19, {4, 4});
    EXPECT_EQ(square.size(), 9u);
    EXPECT_EQ(square.front(), (Cell{3, 3}));
    EXPECT_EQ(square.back(), (Cell{5, 5}));
    // Shape 15 (111 / 100 / 100) leaves its own centre cell free.
    const std::vector<Cell> corner = PieceFootprint(15, {1, 1});
    EXPECT_EQ(corner, (std::vector<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}));
    // A 2 x 2 shape centres on its bottom-right cell.
    EXPECT_EQ(PieceFootprint(10, {1, 1}), (std::vector<Cell>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
}

TEST(PieceFootprint, IsEmptyForIdsOutsideTheCatalogue) {
    EXPECT_TRUE(PieceFootprint(0, {0, 0}).empty());
    EXPECT_TRUE(PieceFootprint(37, {0, 0}).empty());
}

struct SolverCase {
    const char* what;
    IntRows board;
    std::vector<int32_t> ids;
    int64_t solutions;
};

class SolverCounts : public testing::TestWithParam<SolverCase> {};

TEST_P(SolverCounts, CountsDistinctSolutions) {
    const SolveResult result = LevelSolver::Solve(Puzzle(GetParam().board, GetParam().ids), 100);
    EXPECT_EQ(result.solutions, GetParam().solutions);
    EXPECT_EQ(result.firstSolution.empty(), GetParam().solutions == 0);
}

INSTANTIATE_TEST_SUITE_P(
    LevelSolver, SolverCounts,
    testing::Values(
        // Four identical horizontal dominoes in a 2 x 4 box: one way, not 4! orderings of the copies.
        SolverCase{"identical_ids_count_once", {{0, 0, 0, 0}, {0, 0, 0, 0}}, {4, 4, 4, 4}, 1},
        // Pieces keep their orientation: horizontal dominoes cannot fill a 4 x 1 column.
        SolverCase{"no_rotation", {{0}, {0}, {0}, {0}}, {4, 4}, 0},
        SolverCase{"vertical_dominoes_fill_a_column", {{0}, {0}, {0}, {0}}, {2, 2}, 1},
        // One vertical domino at either end of a 2 x 3 box, two horizontal ones beside it.
        SolverCase{"two_solutions", {{0, 0, 0}, {0, 0, 0}}, {2, 4, 4}, 2},
        SolverCase{"cells_do_not_add_up", {{0, 0, 0}, {0, 0, 0}}, {2, 4}, 0},
        SolverCase{"right_count_wrong_shapes", {{0, 0}, {0, 0}}, {4, 2}, 0},
        // Shape 15's centre cell is empty; it may stand over a cell outside the figure.
        SolverCase{"centre_over_an_out_cell", {{0, 0, 0}, {0, 1, 1}, {0, 1, 1}}, {15}, 1},
        // Fixed cells are never covered; the dominoes turn round the ring either way.
        SolverCase{"fixed_cells_stay", {{0, 0, 0}, {0, -1, 0}, {0, 0, 0}}, {4, 2, 4, 2}, 2},
        SolverCase{"out_cells_stay", {{0, 0, 0}, {0, 5, 0}, {0, 0, 0}}, {10, 1, 1, 1, 1}, 0},
        // A row of five: the single block at either end or in the middle, dominoes beside it.
        SolverCase{"single_block_has_choices", {{0, 0, 0, 0, 0}}, {1, 4, 4}, 3}),
    [](const testing::TestParamInfo<SolverCase>& info) { return std::string(info.param.what); });

TEST(LevelSolver, ReportsTheSolutionItFound) {
    const SolveResult result = LevelSolver::Solve(Puzzle({{0, 0, 0}, {0, 0, 0}}, {2, 4, 4}), 1);
    EXPECT_EQ(result.solutions, 1);  // stopped at the limit
    std::vector<PiecePlacement> found = result.firstSolution;
    ASSERT_EQ(found.size(), 3u);
    auto byPlace = [](const PiecePlacement& a, const PiecePlacement& b) {
        return std::tie(a.anchor.row, a.anchor.column, a.id) < std::tie(b.anchor.row, b.anchor.column, b.id);
    };
    std::sort(found.begin(), found.end(), byPlace);
    // Either the vertical domino on the left (centre on its lower cell) or on the right.
    const std::vector<PiecePlacement> left{{4, {0, 2}}, {2, {1, 0}}, {4, {1, 2}}};
    const std::vector<PiecePlacement> right{{4, {0, 1}}, {4, {1, 1}}, {2, {1, 2}}};
    EXPECT_TRUE(found == left || found == right);
}

TEST(LevelSolver, EffortGrowsWithEveryWrongGuess) {
    // Every step forced: one node per piece.
    EXPECT_EQ(LevelSolver::Solve(Puzzle({{0, 0, 0, 0}, {0, 0, 0, 0}}, {4, 4, 4, 4}), 2).nodes, 4);
    // The single block offers choices that fail (an odd stretch left beside it), and the search backs
    // out of them.
    EXPECT_GT(LevelSolver::Solve(Puzzle({{0, 0, 0, 0, 0}}, {1, 4, 4}), 100).nodes, 3);
}

TEST(LevelSolver, BoardsItCannotHoldHaveNoSolution) {
    EXPECT_EQ(LevelSolver::Solve(Puzzle({}, {1}), 10).solutions, 0);
    EXPECT_EQ(LevelSolver::Solve(Puzzle({{0, 0}, {0}}, {1, 1, 1}), 10).solutions, 0);
    EXPECT_EQ(LevelSolver::Solve(Puzzle({IntRows::value_type(9, 0)}, {13, 6, 1}), 10).solutions, 0);
    EXPECT_EQ(LevelSolver::Solve(Puzzle({{0}}, {99}), 10).solutions, 0);
    EXPECT_EQ(LevelSolver::Solve(::Level::Level{{{0}}, {}}, 10).solutions, 0);
}
