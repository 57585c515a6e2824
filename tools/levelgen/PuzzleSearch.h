#pragma once
// Cutting puzzles from a figure: random exact covers of its cells with a given number of catalogue
// pieces (at most two of one id, at most one single block), each kept only when its piece set fills
// the figure in exactly one way (LevelSolver, pieces of the same id counting once). Every figure of
// the catalogue has unique piece sets at the piece counts its size suits, so no level needs to settle
// for more than one solution. A piece set whose pieces cannot stand half a tray cell apart in the
// tray, in any order tried, is not kept either.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "challenge/Level.h"

struct Puzzle {
    size_t figure = 0;  // index in AllFigures()
    Level::Level level;
    int64_t effort = 0;  // solver nodes, measured on the level as written (tray order included)
    int32_t pieces() const { return static_cast<int32_t>(level.allWidget[0].size()); }
};

// Pieces go into the tray in shuffled order, so the tray does not give the solution away; the guide
// lists them top to bottom, the order in which its hand shows them.
enum class TrayOrder { Shuffled, TopToBottom };

std::vector<Puzzle> FindPuzzles(size_t figure, int32_t pieces, TrayOrder order, uint64_t seed);
