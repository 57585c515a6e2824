/*
 * Counts a level's solutions by depth-first search over bit masks. Solve packs the empty figure
 * cells into one mask, groups equal piece ids into kinds and lists each kind's possible placements
 * once; Search then places pieces recursively, taking cells out of the mask it passes down. The
 * mask travels by value, while the piece counts and the current path are shared by all depths and
 * must be restored after each try.
 */
#include "challenge/LevelSolver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

#include "board/WidgetData.h"

namespace Level {
namespace {

constexpr int kCells = kMaxBoardSide * kMaxBoardSide;

// The stride is the largest board side, not the level's width, so with a side of 8 cell (2, 3) is
// bit 19 on any board.
int Bit(Cell c) {
    return c.row * kMaxBoardSide + c.column;
}

struct Placement {
    uint64_t mask = 0;
    Cell anchor;
};

struct PieceKind {
    int32_t id = 0;
    int32_t left = 0;  // pieces of this id not yet placed
    std::vector<Placement> placements;
};

class Search {
  public:
    Search(std::vector<PieceKind> kinds, int64_t limit) : kinds_(std::move(kinds)), limit_(limit) {}

    SolveResult Run(uint64_t free) {
        Visit(free);
        // The result is moved out, so a Search serves a single Run.
        return std::move(result_);
    }

  private:
    void Visit(uint64_t free) {
        if (free == 0) {
            // Piece cells add up to the free cells, so an empty board means every piece is placed.
            if (result_.solutions++ == 0) result_.firstSolution = path_;
            return;
        }
        // Count, for every free cell, the placements that still fit and cover it; a free cell or a
        // waiting kind with none is a dead end.
        std::array<uint8_t, kCells> cover{};
        // A k-cell piece can cover a given cell from at most k anchors, and the distinct kinds
        // together have no more cells than the board, so these counts stay within 64 and fit a
        // byte.
        for (const PieceKind& kind : kinds_) {
            if (kind.left == 0) continue;
            bool fits = false;
            for (const Placement& p : kind.placements) {
                if ((p.mask & ~free) != 0) continue;
                fits = true;
                for (uint64_t m = p.mask; m != 0; m &= m - 1)
                    ++cover[static_cast<size_t>(std::countr_zero(m))];
            }
            if (!fits) return;
        }
        int best = -1;
        for (uint64_t m = free; m != 0; m &= m - 1) {
            const int cell = std::countr_zero(m);
            // The strict comparison lets the lowest bit win a tie, which keeps the search order
            // and the first solution repeatable.
            if (best < 0 || cover[static_cast<size_t>(cell)] < cover[static_cast<size_t>(best)]) best = cell;
        }
        if (cover[static_cast<size_t>(best)] == 0) return;

        // Each solution covers this cell exactly once, so trying just the placements over it
        // misses no solution and counts none twice.
        const uint64_t cellBit = uint64_t{1} << best;
        for (PieceKind& kind : kinds_) {
            if (kind.left == 0) continue;
            for (const Placement& p : kind.placements) {
                if ((p.mask & cellBit) == 0 || (p.mask & ~free) != 0) continue;
                ++result_.nodes;
                --kind.left;
                path_.push_back({kind.id, p.anchor});
                Visit(free & ~p.mask);
                path_.pop_back();
                ++kind.left;
                // Tested after each visit, so the count stops exactly at the limit. With a limit
                // of 2, a result of 1 means the solution is unique. The count and path are already
                // restored at this point.
                if (result_.solutions >= limit_) return;
            }
        }
    }

    // Never resized during the search: Visit holds references into it across its recursive calls.
    std::vector<PieceKind> kinds_;
    int64_t limit_;
    std::vector<PiecePlacement> path_;
    SolveResult result_;
};

// Keeps Bit below 64 and lets the caller index each row by the first row's width.
bool IsSolvableBoard(const IntRows& board) {
    if (board.empty() || board.size() > static_cast<size_t>(kMaxBoardSide)) return false;
    const size_t width = board.front().size();
    return width > 0 && width <= static_cast<size_t>(kMaxBoardSide) &&
           std::all_of(board.begin(), board.end(), [&](const auto& row) { return row.size() == width; });
}

}  // namespace

SolveResult LevelSolver::Solve(const Level& level, int64_t solutionLimit) {
    const IntRows& board = level.allWoodPosition;
    if (!IsSolvableBoard(board) || level.allWidget.empty() || solutionLimit <= 0) return {};
    const int32_t height = static_cast<int32_t>(board.size());
    const int32_t width = static_cast<int32_t>(board.front().size());

    uint64_t free = 0;
    for (int32_t r = 0; r < height; ++r)
        for (int32_t c = 0; c < width; ++c)
            if (board[static_cast<size_t>(r)][static_cast<size_t>(c)] == kEmptyCode)
                free |= uint64_t{1} << Bit({r, c});

    std::vector<PieceKind> kinds;
    int pieceCells = 0;
    for (int32_t id : level.allWidget[0]) {
        if (id < 1 || id > WidgetData::kPieceCount) return {};
        auto same = std::find_if(kinds.begin(), kinds.end(), [&](const PieceKind& k) { return k.id == id; });
        // The insertion may move the vector's elements, so the iterator it returns replaces the
        // old one. Ids 7, 7, 12 end as kind 7 with two left and kind 12 with one.
        if (same == kinds.end()) same = kinds.insert(kinds.end(), PieceKind{id, 0, {}});
        ++same->left;
        pieceCells += static_cast<int>(PieceFootprint(id, {}).size());
    }
    // Unequal totals rule out an exact cover, and Visit relies on equality when it takes an empty
    // mask as a finished solution.
    if (pieceCells != std::popcount(free)) return {};

    for (PieceKind& kind : kinds) {
        // Anchors run over the whole grid, filled or not, because a piece's centre may be an empty
        // cell of its shape.
        for (int32_t r = 0; r < height; ++r) {
            for (int32_t c = 0; c < width; ++c) {
                uint64_t mask = 0;
                bool onFigure = true;
                for (Cell cell : PieceFootprint(kind.id, {r, c})) {
                    // The bounds come before the bit test: with a stride of 8, column 8 of row 0
                    // would share its bit with column 0 of row 1.
                    onFigure = cell.row >= 0 && cell.row < height && cell.column >= 0 &&
                               cell.column < width && (free >> Bit(cell) & 1) != 0;
                    if (!onFigure) break;
                    mask |= uint64_t{1} << Bit(cell);
                }
                if (onFigure) kind.placements.push_back({mask, {r, c}});
            }
        }
    }
    return Search(std::move(kinds), solutionLimit).Run(free);
}

}  // namespace Level
