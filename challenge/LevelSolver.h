#pragma once
// Exact-cover solver for challenge levels: in how many ways do the level's pieces, at their catalogue
// shapes and without rotation, cover every empty cell of its figure exactly once?
//
// Knuth's Algorithm X on bitboards: the board (at most 8 x 8) is one 64-bit mask, every placement of a
// piece is a mask, and each step covers the free cell that the fewest remaining placements can cover.
// Pieces are branched on by id with a count, not one by one, so two pieces of the same id swapping
// places are one solution. A placement counts only where the game accepts the drop: the piece's centre
// cell on a cell of the grid (PieceFootprint). Pure: no state between calls, no allocation per node.
//
// The node count (placements tried) is the level's search effort: a level where every step is forced
// takes one node per piece; each wrong guess the solver has to back out of adds to it.
#include <cstdint>
#include <vector>

#include "challenge/Level.h"
#include "challenge/PieceFootprint.h"

namespace Level {

struct PiecePlacement {
    int32_t id = 0;
    Cell anchor;  // the cell under the piece's centre cell
    friend bool operator==(const PiecePlacement&, const PiecePlacement&) = default;
};

struct SolveResult {
    int64_t solutions = 0;  // distinct solutions, counted up to the limit
    int64_t nodes = 0;      // search effort: placements tried
    // The first solution found, in the order the solver placed the pieces; empty when there is none.
    std::vector<PiecePlacement> firstSolution;
};

class LevelSolver {
  public:
    // Uses the figure and the piece ids of the level, not its solution places. Expects a level with a
    // rectangular board of at most 8 x 8 (FindLevelProblem checks that); any other board, or an id
    // outside the catalogue, has no solution.
    static SolveResult Solve(const Level& level, int64_t solutionLimit);
};

}  // namespace Level
