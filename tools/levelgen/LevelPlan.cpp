#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "Figures.h"

namespace {

struct Band {
    int32_t pieces;
    int levels;
};
// 6 + 9 + 10 + 12 + 13 = 50 daily levels.
constexpr Band kBands[] = {{4, 6}, {5, 9}, {6, 10}, {7, 12}, {8, 13}};
constexpr int kDailyLevels = 50;
// A figure needs a few unique puzzles at a piece count to be used there, so the plan has efforts to
// choose from.
constexpr size_t kFewestPuzzlesPerFigure = 4;

// Cells per piece outside this range make tilings that are either all single blocks or mostly
// the big square; neither is fun.
constexpr double kFewestCellsPerPiece = 2.8;
constexpr double kMostCellsPerPiece = 6.5;

int EmptyCells(const Figure& figure) {
    int n = 0;
    for (const std::string& row : figure.rows)
        n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return n;
}

uint64_t StreamSeed(uint64_t seed, size_t figure, int32_t pieces) {
    return seed * 1000003u + figure * 16u + static_cast<uint64_t>(pieces);
}

size_t FigureNamed(const char* name) {
    const auto& figures = AllFigures();
    for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i].name == name) return i;
    std::fprintf(stderr, "levelgen: no figure named %s\n", name);
    std::exit(2);
}

// The piece size a figure is cut into most pleasantly: mostly four- and five-block pieces.
constexpr double kBestCellsPerPiece = 4.3;

// The puzzles of one band and figure, easiest first.
std::vector<const Puzzle*> PuzzlesOf(const std::vector<Puzzle>& pool, size_t figure) {
    std::vector<const Puzzle*> found;
    for (const Puzzle& p : pool)
        if (p.figure == figure) found.push_back(&p);
    std::stable_sort(found.begin(), found.end(),
                     [](const Puzzle* a, const Puzzle* b) { return a->effort < b->effort; });
    return found;
}

// Gives every band its figures: the figures, smallest first, are handed out to the bands in order
// (so figures grow with the piece count), each only to a band where it has a puzzle, at the least
// total distance from the best cells per piece. A small dynamic programme over (figure, band, taken).
std::vector<std::vector<size_t>> AssignFigures(const std::vector<std::vector<Puzzle>>& pools) {
    const auto& figures = AllFigures();
    std::vector<size_t> order(figures.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return EmptyCells(figures[a]) < EmptyCells(figures[b]); });
    const size_t bands = std::size(kBands);
    std::vector<std::vector<bool>> usable(bands, std::vector<bool>(figures.size(), false));
    for (size_t b = 0; b < bands; ++b)
        for (size_t f = 0; f < figures.size(); ++f) {
            const auto options = PuzzlesOf(pools[b], f);
            usable[b][f] = options.size() >= kFewestPuzzlesPerFigure;
        }

    constexpr double kImpossible = std::numeric_limits<double>::infinity();
    const int most = 16;
    // cost[i][b][c]: least cost of filling bands b.. from figure order[i] on, c figures in band b.
    std::vector<double> cost((order.size() + 1) * (bands + 1) * most, kImpossible);
    auto at = [&](size_t i, size_t b, int c) -> double& { return cost[(i * (bands + 1) + b) * most + c]; };
    for (size_t i = order.size() + 1; i-- > 0;) {
        for (size_t b = bands + 1; b-- > 0;) {
            for (int c = 0; c < most; ++c) {
                if (b == bands) {
                    at(i, b, c) = 0;
                    continue;
                }
                if (i == order.size() || c >= kBands[b].levels) continue;
                double best = at(i + 1, b, c);
                if (usable[b][order[i]]) {
                    const double own =
                        std::abs(static_cast<double>(EmptyCells(figures[order[i]])) / kBands[b].pieces -
                                 kBestCellsPerPiece);
                    best = std::min(
                        best, own + (c + 1 == kBands[b].levels ? at(i + 1, b + 1, 0) : at(i + 1, b, c + 1)));
                }
                at(i, b, c) = best;
            }
        }
    }
    std::vector<std::vector<size_t>> chosen(bands);
    if (at(0, 0, 0) == kImpossible) return {};
    size_t b = 0;
    int c = 0;
    for (size_t i = 0; i < order.size() && b < bands; ++i) {
        if (at(i, b, c) == at(i + 1, b, c)) continue;  // skipping this figure is as good
        chosen[b].push_back(order[i]);
        if (++c == kBands[b].levels) {
            ++b;
            c = 0;
        }
    }
    return chosen;
}

// The effort the plan aims at for daily level `level`: rising evenly on a log scale from a level where
// every move is forced (four nodes) to the hardest puzzle found.
double DesiredEffort(int level, int64_t hardest) {
    const double low = std::log(4.0), high = std::log(static_cast<double>(hardest));
    return std::exp(low + (high - low) * (level - 1) / (kDailyLevels - 1));
}

// Picks one puzzle per figure of a band, each with an effort in [floor, top], as near as it can to
// the targets (figures that tend to be easier take the lower ones). Returns them easiest first.
std::vector<Puzzle> PickBand(const std::vector<Puzzle>& pool, std::vector<size_t> figures, int64_t floor,
                             int64_t top, const std::vector<double>& targets) {
    auto median = [&](size_t f) {
        const auto options = PuzzlesOf(pool, f);
        return options[options.size() / 2]->effort;
    };
    std::stable_sort(figures.begin(), figures.end(),
                     [&](size_t a, size_t b) { return median(a) < median(b); });
    std::vector<Puzzle> picked;
    for (size_t j = 0; j < figures.size(); ++j) {
        const Puzzle* best = nullptr;
        double bestDistance = std::numeric_limits<double>::max();
        for (const Puzzle* p : PuzzlesOf(pool, figures[j])) {
            if (p->effort < floor || p->effort > top) continue;
            const double distance = std::abs(std::log(static_cast<double>(p->effort)) - std::log(targets[j]));
            if (distance < bestDistance) {
                best = p;
                bestDistance = distance;
            }
        }
        picked.push_back(*best);
    }
    std::stable_sort(picked.begin(), picked.end(),
                     [](const Puzzle& a, const Puzzle& b) { return a.effort < b.effort; });
    return picked;
}

}  // namespace

std::vector<Puzzle> PlanLevels(uint64_t seed) {
    const auto& figures = AllFigures();
    const size_t guideFigure = FigureNamed(kGuideFigure);
    std::vector<Puzzle> levels;

    std::vector<Puzzle> guides =
        FindPuzzles(guideFigure, 4, TrayOrder::TopToBottom, StreamSeed(seed, guideFigure, 4));
    if (guides.empty()) {
        std::fprintf(stderr, "levelgen: the guide figure has no four-piece tiling\n");
        std::exit(2);
    }
    // The guide teaches with four different pieces and never makes the player guess.
    auto repeats = [](const Puzzle& p) {
        std::set<int32_t> ids(p.level.allWidget[0].begin(), p.level.allWidget[0].end());
        return ids.size() != p.level.allWidget[0].size();
    };
    levels.push_back(*std::min_element(guides.begin(), guides.end(), [&](const Puzzle& a, const Puzzle& b) {
        return std::pair(repeats(a), a.effort) < std::pair(repeats(b), b.effort);
    }));

    // Every figure except the guide's, at every piece count its size suits.
    std::vector<std::vector<Puzzle>> pools(std::size(kBands));
    for (size_t b = 0; b < std::size(kBands); ++b) {
        const int32_t pieces = kBands[b].pieces;
        for (size_t f = 0; f < figures.size(); ++f) {
            const double perPiece = static_cast<double>(EmptyCells(figures[f])) / pieces;
            if (f == guideFigure || perPiece < kFewestCellsPerPiece || perPiece > kMostCellsPerPiece)
                continue;
            for (Puzzle& p : FindPuzzles(f, pieces, TrayOrder::Shuffled, StreamSeed(seed, f, pieces)))
                pools[b].push_back(std::move(p));
        }
    }

    const std::vector<std::vector<size_t>> bandFigures = AssignFigures(pools);
    if (bandFigures.empty()) {
        std::fprintf(stderr, "levelgen: the figures cannot fill every band\n");
        std::exit(2);
    }
    // Each band's efforts lie in a window [floor, top]: floor is the hardest level of the band below;
    // top follows the planned curve, but is at least what every figure of the band needs to reach the
    // floor and at most what every figure of the band above can still exceed.
    int64_t hardest = 1;
    for (size_t f : bandFigures.back())
        hardest = std::max(hardest, PuzzlesOf(pools.back(), f).back()->effort);
    int64_t floor = 1;
    int level = 1;
    for (size_t b = 0; b < std::size(kBands); ++b) {
        int64_t needed = floor;
        for (size_t f : bandFigures[b]) {
            const auto options = PuzzlesOf(pools[b], f);
            const auto reach = std::find_if(options.begin(), options.end(),
                                            [&](const Puzzle* p) { return p->effort >= floor; });
            if (reach == options.end()) {
                std::fprintf(stderr, "levelgen: %s has no %d-piece puzzle as hard as the band below\n",
                             figures[f].name.c_str(), kBands[b].pieces);
                std::exit(2);
            }
            needed = std::max(needed, (*reach)->effort);
        }
        int64_t allowed = std::numeric_limits<int64_t>::max();
        if (b + 1 < std::size(kBands))
            for (size_t f : bandFigures[b + 1])
                allowed = std::min(allowed, PuzzlesOf(pools[b + 1], f).back()->effort);
        const int count = kBands[b].levels;
        const auto planned = static_cast<int64_t>(std::llround(DesiredEffort(level + count - 1, hardest)));
        const int64_t top = std::max(needed, std::min(planned, allowed));
        std::vector<double> targets;
        for (int j = 0; j < count; ++j)
            targets.push_back(DesiredEffort(level + j, hardest));
        std::vector<Puzzle> picked = PickBand(pools[b], bandFigures[b], floor, top, targets);
        floor = picked.back().effort;
        level += count;
        for (Puzzle& p : picked)
            levels.push_back(std::move(p));
    }
    return levels;
}
