#pragma once
// Cutting puzzles from a figure: random exact covers of its cells with a given number of catalogue
// pieces, each kept only when its piece set fills the figure in exactly one way (LevelSolver, pieces
// of the same id counting once). When a figure and piece count admit no unique set, the sets with the
// fewest solutions are kept instead, so the plan can still fill a place and say so.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "challenge/Level.h"

struct Puzzle {
    size_t figure = 0;  // index in AllFigures()
    Level::Level level;
    int64_t solutions = 0;  // counted up to kSolutionLimit
    int64_t effort = 0;     // solver nodes, measured on the level as written (tray order included)
    int32_t pieces() const { return static_cast<int32_t>(level.allWidget[0].size()); }
};

inline constexpr int64_t kSolutionLimit = 1000;

// Pieces go into the tray in shuffled order, so the tray does not give the solution away; the guide
// lists them top to bottom, the order in which its hand shows them.
enum class TrayOrder { Shuffled, TopToBottom };

std::vector<Puzzle> FindPuzzles(size_t figure, int32_t pieces, TrayOrder order, uint64_t seed);
