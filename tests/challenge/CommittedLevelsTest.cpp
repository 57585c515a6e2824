// The 51 committed level files, read the way the game reads them: each must load and keep every
// level rule, have exactly one solution (the one it names), and the daily levels must grow harder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "board/BurloWidgetCreateCtrl.h"
#include "challenge/LevelFile.h"
#include "challenge/LevelSequence.h"
#include "challenge/LevelSolver.h"
#include "challenge/TrayLayout.h"
#include "content/ChallengeScene.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

using namespace Level;

namespace {

constexpr int32_t kLastLevel = kDailyLevelCount;

std::vector<PiecePlacement> FilePlacements(const ::Level::Level& level) {
    std::vector<PiecePlacement> placements;
    for (size_t i = 0; i < level.allWidget[0].size(); ++i)
        placements.push_back({level.allWidget[0][i], {level.allWidget[1][i], level.allWidget[2][i]}});
    return placements;
}

std::vector<PiecePlacement> Sorted(std::vector<PiecePlacement> placements) {
    std::sort(placements.begin(), placements.end(), [](const PiecePlacement& a, const PiecePlacement& b) {
        return std::tie(a.id, a.anchor.row, a.anchor.column) < std::tie(b.id, b.anchor.row, b.anchor.column);
    });
    return placements;
}

struct Loaded {
    ::Level::Level level;
    SolveResult solved;
};

class CommittedLevels : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        for (int32_t id = 0; id <= kLastLevel; ++id) {
            LevelRead read = LevelFile::Load(BP_SOURCE_ASSETS, id);
            ASSERT_TRUE(read.level) << read.error;
            levels_.push_back({*read.level, LevelSolver::Solve(*read.level, 10)});
        }
    }
    static void TearDownTestSuite() { levels_.clear(); }
    static std::vector<Loaded> levels_;
};
std::vector<Loaded> CommittedLevels::levels_;

}  // namespace

TEST_F(CommittedLevels, EachHasExactlyTheOneSolutionItNames) {
    ASSERT_EQ(levels_.size(), static_cast<size_t>(kLastLevel + 1));
    for (size_t id = 0; id < levels_.size(); ++id) {
        const Loaded& l = levels_[id];
        EXPECT_EQ(l.solved.solutions, 1) << "level " << id;
        EXPECT_EQ(Sorted(l.solved.firstSolution), Sorted(FilePlacements(l.level))) << "level " << id;
    }
}

TEST_F(CommittedLevels, TheGuideIsSmallWithFourDifferentPieces) {
    const ::Level::Level& guide = levels_[kGuideLevelId].level;
    std::vector<int32_t> ids = guide.allWidget[0];
    ASSERT_EQ(ids.size(), 4u);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_LE(guide.allWoodPosition.size() * guide.allWoodPosition.front().size(), 25u);
}

TEST_F(CommittedLevels, DailyLevelsGrowInPiecesAndSearchEffort) {
    for (int32_t id = 2; id <= kLastLevel; ++id) {
        const Loaded& before = levels_[static_cast<size_t>(id - 1)];
        const Loaded& now = levels_[static_cast<size_t>(id)];
        EXPECT_GE(now.level.allWidget[0].size(), before.level.allWidget[0].size()) << "level " << id;
        EXPECT_GE(now.solved.nodes, before.solved.nodes) << "level " << id;
    }
    EXPECT_EQ(levels_[1].level.allWidget[0].size(), 4u);
    EXPECT_EQ(levels_[kLastLevel].level.allWidget[0].size(), 8u);
    // The curve climbs, not just stays level: the last level takes many times the first one's effort.
    EXPECT_GT(levels_[kLastLevel].solved.nodes, 10 * levels_[1].solved.nodes);
}

// Pieces that come too close in the tray read as one (a 1x5 beside a 1x4 looks like a bar of nine).
TEST_F(CommittedLevels, TrayPiecesStayHalfATrayCellApart) {
    const float cell = static_cast<float>(BurloWidgetCreateCtrl::Instance().startBoxWidth);
    for (size_t id = 0; id < levels_.size(); ++id)
        EXPECT_GE(SmallestTrayGap(kChallengeTrayWidth, cell, levels_[id].level.allWidget[0]),
                  LeastTrayGap(cell))
            << "level " << id;
}

TEST_F(CommittedLevels, AreWrittenInTheGeneratorsOwnLayout) {
    for (int32_t id = 0; id <= kLastLevel; ++id) {
        const auto text = engine::files::ReadAll(LevelFile::PathIn(BP_SOURCE_ASSETS, id));
        ASSERT_TRUE(text);
        EXPECT_EQ(LevelFile::Write(levels_[static_cast<size_t>(id)].level), *text) << "level " << id;
    }
}

// Runs the generator itself with the committed seed and compares every byte.
TEST(LevelGenerator, ReproducesTheCommittedFilesFromTheirSeed) {
    TempFolder out;
    // Appended piece by piece: gcc 12 misreads a chain of operator+ on temporaries as an overflow.
    std::string command = "\"";
    command += BP_LEVELGEN;
    command += "\" --seed 1 --out \"";
    command += out.path().string();
    command += "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (int32_t id = 0; id <= kLastLevel; ++id) {
        const auto made = engine::files::ReadAll(LevelFile::PathIn(out.path(), id));
        const auto committed = engine::files::ReadAll(LevelFile::PathIn(BP_SOURCE_ASSETS, id));
        ASSERT_TRUE(made && committed) << "level " << id;
        EXPECT_EQ(*made, *committed) << "level " << id;
    }
}
