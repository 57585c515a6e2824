#include "PuzzleSearch.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>

#include "Figures.h"
#include "Rng.h"
#include "board/BurloWidgetCreateCtrl.h"
#include "board/WidgetData.h"
#include "challenge/LevelSolver.h"
#include "challenge/LevelValidation.h"
#include "challenge/PieceFootprint.h"
#include "challenge/TrayLayout.h"
#include "content/ChallengeScene.h"

namespace {

constexpr int kSide = Level::kMaxBoardSide;
constexpr int kLargestPiece = 9;
constexpr int kAttempts = 160;         // tilings tried per figure and piece count
constexpr int kStepsPerAttempt = 600;  // search steps one tiling may take before it is given up
constexpr int kMostOfOneId = 2;        // more copies of one piece make dull puzzles
constexpr int kReshuffles = 200;       // tray orders tried before a piece set is given up
constexpr uint64_t kReshuffleMix = 0xD1B54A32D192ED03ull;

struct Option {
    int32_t id;
    Level::Cell anchor;
    uint64_t mask;
    int size;
};

// A random exact cover of the figure's cells with exactly `pieces` pieces.
class Tiler {
  public:
    Tiler(const Level::IntRows& board, int32_t pieces, Rng& rng) : pieces_(pieces), rng_(rng) {
        const int32_t height = static_cast<int32_t>(board.size());
        const int32_t width = static_cast<int32_t>(board.front().size());
        auto free = [&](Level::Cell c) {
            return c.row >= 0 && c.row < height && c.column >= 0 && c.column < width &&
                   board[static_cast<size_t>(c.row)][static_cast<size_t>(c.column)] == Level::kEmptyCode;
        };
        for (int32_t r = 0; r < height; ++r)
            for (int32_t c = 0; c < width; ++c)
                if (free({r, c})) figure_ |= uint64_t{1} << (r * kSide + c);
        for (int32_t id = 1; id <= WidgetData::kPieceCount; ++id) {
            for (int32_t r = 0; r < height; ++r) {
                for (int32_t c = 0; c < width; ++c) {
                    const std::vector<Level::Cell> cells = Level::PieceFootprint(id, {r, c});
                    if (!std::all_of(cells.begin(), cells.end(), free)) continue;
                    uint64_t mask = 0;
                    for (Level::Cell cell : cells)
                        mask |= uint64_t{1} << (cell.row * kSide + cell.column);
                    byLowestCell_[static_cast<size_t>(std::countr_zero(mask))].push_back(
                        {id, {r, c}, mask, static_cast<int>(cells.size())});
                }
            }
        }
    }

    bool Tile(std::vector<Option>& out) {
        out.clear();
        used_.fill(0);
        steps_ = 0;
        return Extend(figure_, pieces_, out);
    }

  private:
    bool Extend(uint64_t free, int32_t piecesLeft, std::vector<Option>& out) {
        const int cells = std::popcount(free);
        if (cells == 0) return piecesLeft == 0;
        if (piecesLeft == 0 || cells < piecesLeft || cells > piecesLeft * kLargestPiece) return false;
        if (++steps_ > kStepsPerAttempt) return false;
        // Every tiling covers the lowest free cell with a piece whose own lowest cell it is. Options of
        // about the average size still needed come first, so the count of pieces comes out right.
        // Keys are unique (rank, then position), so the order is the same with any sort.
        const std::vector<Option>& options = byLowestCell_[static_cast<size_t>(std::countr_zero(free))];
        std::vector<uint64_t>& order = orders_[static_cast<size_t>(piecesLeft)];
        order.clear();
        for (size_t i = 0; i < options.size(); ++i) {
            const Option& o = options[i];
            if ((o.mask & ~free) != 0 || used_[static_cast<size_t>(o.id)] >= kMostOfOneId) continue;
            if (o.id == 1 && used_[1] > 0) continue;
            const uint64_t offSize = static_cast<uint64_t>(std::abs(o.size * piecesLeft - cells)) * 400 /
                                     static_cast<uint64_t>(piecesLeft);
            order.push_back((rng_.Below(1000) + offSize) << 32 | i);
        }
        std::sort(order.begin(), order.end());
        for (size_t k = 0; k < order.size(); ++k) {
            const Option& o = options[static_cast<size_t>(order[k] & 0xFFFFFFFFu)];
            ++used_[static_cast<size_t>(o.id)];
            out.push_back(o);
            if (Extend(free & ~o.mask, piecesLeft - 1, out)) return true;
            out.pop_back();
            --used_[static_cast<size_t>(o.id)];
        }
        return false;
    }

    int32_t pieces_;
    Rng& rng_;
    uint64_t figure_ = 0;
    std::array<std::vector<Option>, kSide * kSide> byLowestCell_;
    std::array<int, WidgetData::kPieceCount + 1> used_{};
    std::array<std::vector<uint64_t>, Level::kMaxPieces + 1> orders_;  // one buffer per search depth
    int steps_ = 0;
};

std::vector<int32_t> IdsOf(const std::vector<Option>& tiling) {
    std::vector<int32_t> ids;
    for (const Option& o : tiling)
        ids.push_back(o.id);
    return ids;
}

bool PiecesStandApart(const std::vector<Option>& tiling) {
    const float cell = static_cast<float>(BurloWidgetCreateCtrl::Instance().startBoxWidth);
    return Level::SmallestTrayGap(kChallengeTrayWidth, cell, IdsOf(tiling)) >= Level::LeastTrayGap(cell);
}

// The tray order, or none when the pieces cannot stand apart in the tray. A shuffled tray whose
// pieces come too close is shuffled again from a source of its own, so that trays that are fine at
// once come out exactly as before and the search's own draws do not move.
std::optional<Level::Level> MakeLevel(const Level::IntRows& board, std::vector<Option> tiling,
                                      TrayOrder order, Rng& rng, uint64_t reshuffleSeed) {
    if (order == TrayOrder::Shuffled) {
        rng.Shuffle(tiling);
        Rng reshuffle(reshuffleSeed);
        for (int tries = 0; !PiecesStandApart(tiling); ++tries) {
            if (tries == kReshuffles) return std::nullopt;
            reshuffle.Shuffle(tiling);
        }
    } else {
        std::sort(tiling.begin(), tiling.end(), [](const Option& a, const Option& b) {
            return std::pair(a.anchor.row, a.anchor.column) < std::pair(b.anchor.row, b.anchor.column);
        });
        if (!PiecesStandApart(tiling)) return std::nullopt;
    }
    Level::Level level{board, Level::IntRows(3)};
    for (const Option& o : tiling) {
        level.allWidget[0].push_back(o.id);
        level.allWidget[1].push_back(o.anchor.row);
        level.allWidget[2].push_back(o.anchor.column);
    }
    return level;
}

}  // namespace

std::vector<Puzzle> FindPuzzles(size_t figure, int32_t pieces, TrayOrder order, uint64_t seed) {
    const Level::IntRows board = BoardOf(AllFigures()[figure]);
    Rng rng(seed);
    Tiler tiler(board, pieces, rng);
    std::set<std::vector<int32_t>> seenPieceSets;
    std::vector<Puzzle> found;
    std::vector<Option> tiling;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!tiler.Tile(tiling)) continue;
        std::vector<int32_t> ids;
        for (const Option& o : tiling)
            ids.push_back(o.id);
        std::sort(ids.begin(), ids.end());
        // The same piece set on the same figure is the same puzzle, whatever tiling found it.
        if (!seenPieceSets.insert(ids).second) continue;
        std::optional<Level::Level> level =
            MakeLevel(board, tiling, order, rng, seed ^ (attempt + 1) * kReshuffleMix);
        if (!level) continue;
        Puzzle puzzle{figure, std::move(*level), 0};
        if (auto problem = Level::FindLevelProblem(puzzle.level)) {
            std::fprintf(stderr, "levelgen: internal error, %s: %s\n", AllFigures()[figure].name.c_str(),
                         problem->c_str());
            std::exit(2);
        }
        // Solving up to two is enough: a second solution rules the piece set out.
        const Level::SolveResult solved = Level::LevelSolver::Solve(puzzle.level, 2);
        if (solved.solutions != 1) continue;
        puzzle.effort = solved.nodes;
        found.push_back(std::move(puzzle));
    }
    return found;
}
