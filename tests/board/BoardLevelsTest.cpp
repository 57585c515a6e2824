// The Levels mode on the board: which new pieces carry a heart or crown block and until when, how
// broken special blocks count towards the target (once, also at a crossing; not when a new game
// sweeps them), the icons that fly to the target counter, and no coins for lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/ImageGold.h"
#include "board/WidgetData.h"
#include "core/UserData.h"
#include "tests/board/BoardSetups.h"

namespace {

using Kind = BurloBlock::BlockTypes;

class BoardLevels : public BoardSetups {
  protected:
    BoardLevels() {
        MainController::Playmode = MainController::PlayMode::Level;
        MainController::TotalTarget = 2;
    }
    AllTextManager& state() { return *AllTextManager::Instance(); }

    // The special blocks of a waiting piece, with where they sit in its shape (row, column).
    static std::vector<std::pair<Kind, CellCoord>> Specials(const BurloWidget& piece) {
        std::vector<std::pair<Kind, CellCoord>> found;
        for (auto& block : piece.blocks)
            if (block->ObjectType != Kind::Normal)
                found.push_back(
                    {block->ObjectType,
                     {block->rowNum + piece.centreYIndex, block->columnNum + piece.centreXIndex}});
        return found;
    }
    // A fresh board scene with nothing generated yet.
    MainGameController& LoadWithNothingGenerated() {
        MainGameController& b = Load(2);
        state().Restart();
        return b;
    }
};

// The pieces whose top-left shape cell is empty; they never carry a special block.
const std::vector<int> kEmptyTopLeft = {7, 16, 20, 23, 24, 28, 30, 31, 35};

class BoardLevelsPieces : public BoardLevels, public ::testing::WithParamInterface<int> {};

TEST_P(BoardLevelsPieces, APieceCarriesOneSpecialBlockOnItsTopLeftCellIfThatCellIsFilled) {
    const int id = GetParam();
    LoadWithNothingGenerated();
    GiveTray({id});
    const auto specials = Specials(Waiting(0));
    const bool carries = std::find(kEmptyTopLeft.begin(), kEmptyTopLeft.end(), id) == kEmptyTopLeft.end();
    EXPECT_EQ(WidgetData::Instance().Shape(id)[0][0] != 0, carries);
    if (!carries) {
        EXPECT_TRUE(specials.empty());
        EXPECT_EQ(state().HeartBlockGenerateNum + state().TaajBlockGenerateNum, 0);
        return;
    }
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0].second, (CellCoord{0, 0}));
    const bool heart = specials[0].first == Kind::IsHeart;
    EXPECT_EQ(state().HeartBlockGenerateNum, heart ? 1 : 0);
    EXPECT_EQ(state().TaajBlockGenerateNum, heart ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EveryId, BoardLevelsPieces, ::testing::Range(1, 37));

// Target 2: the first four pieces with a filled top-left cell carry two hearts and two crowns
// between them, in any order; after that no piece carries one, and neither does Arcade.
TEST_F(BoardLevels, SpecialBlocksAreHandedOutUntilBothTargetsAreGenerated) {
    LoadWithNothingGenerated();
    int hearts = 0, crowns = 0;
    for (const std::vector<int>& tray : {std::vector<int>{19, 7, 10}, {1, 1, 7}, {19, 19, 19}}) {
        GiveTray(tray);
        for (auto& widget : board().widgets)
            for (const auto& [kind, at] : Specials(*widget)) {
                hearts += kind == Kind::IsHeart ? 1 : 0;
                crowns += kind == Kind::IsTaaj ? 1 : 0;
            }
    }
    EXPECT_EQ(hearts, 2);
    EXPECT_EQ(crowns, 2);
    EXPECT_EQ(state().HeartBlockGenerateNum, 2);
    EXPECT_EQ(state().TaajBlockGenerateNum, 2);
}

// Three hearts and one crown of three handed out: the next piece carries the crown.
TEST_F(BoardLevels, OnceOneKindIsHandedOutTheOtherComes) {
    MainController::TotalTarget = 3;
    LoadWithNothingGenerated();
    state().HeartBlockGenerateNum = 3;
    state().TaajBlockGenerateNum = 1;
    GiveTray({19});
    const auto specials = Specials(Waiting(0));
    ASSERT_EQ(specials.size(), 1u);
    EXPECT_EQ(specials[0].first, Kind::IsTaaj);
    EXPECT_EQ(state().TaajBlockGenerateNum, 2);
}

TEST_F(BoardLevels, ArcadeHandsOutNone) {
    MainController::Playmode = MainController::PlayMode::Arcade;
    LoadWithNothingGenerated();
    GiveTray({19, 19, 19});
    for (auto& widget : board().widgets)
        EXPECT_TRUE(Specials(*widget).empty());
}

// A heart piece of one cell lands on the crossing of row 3 and column 5 and completes both; a crown
// and another heart lie in the two lines. Each special block counts once, each sends one icon to its
// counter, and the icons are gone after their flight. Lines pay no coins in Levels.
TEST_F(BoardLevels, ClearedSpecialBlocksCountOnceAndSendTheirIconsToTheTargets) {
    MainController::TotalTarget = 5;
    MainGameController& b = LoadWithNothingGenerated();
    std::vector<CellCoord> line = Row(3, 1, 4);
    std::vector<CellCoord> more = Row(3, 6, 9);
    line.insert(line.end(), more.begin(), more.end());
    more = Column(5, 0, 2);
    line.insert(line.end(), more.begin(), more.end());
    more = Column(5, 4, 8);
    line.insert(line.end(), more.begin(), more.end());
    Fill(line);
    PutBlock({3, 0}, "Heartblock");
    PutBlock({9, 5}, "Tajblock");
    state().TaajBlockGenerateNum = 5;  // so the single cell carries a heart
    GiveTray({1, 7, 7});
    ASSERT_EQ(Specials(Waiting(0)).size(), 1u);
    ASSERT_EQ(Specials(Waiting(0))[0].first, Kind::IsHeart);
    UserData::Money(100);

    ASSERT_TRUE(LandOn(Waiting(0), {3, 5}));
    EXPECT_EQ(b.elinimateCount, 2);
    EXPECT_EQ(state().HeartBlockBrokenNum, 2);
    EXPECT_EQ(state().TaajBlockBrokenNum, 1);
    EXPECT_EQ(UserData::Money(), 100);

    engine::GameObject* powerUps = engine::Harness::Find("PowerUps");
    ASSERT_NE(powerUps, nullptr);
    std::vector<engine::Ref<ImageGold>> icons;
    for (size_t i = 0; i < powerUps->childCount(); ++i)
        icons.emplace_back(powerUps->GetChild(i)->GetComponent<ImageGold>());
    ASSERT_EQ(icons.size(), 3u);
    engine::GameObject* targets = engine::Harness::Find("Targets");
    ASSERT_NE(targets, nullptr);
    const engine::Vec2 crownCounter = targets->GetChild(0)->rectTransform().position();
    const engine::Vec2 heartCounter = targets->GetChild(1)->rectTransform().position();
    std::vector<engine::Vec2> lastSeen(icons.size());
    std::vector<std::string> names(icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        ASSERT_TRUE(icons[i]);
        names[i] = icons[i]->gameObject()->name();
    }
    // The longest flight: 0.5 s wait, 0.6 s until the fade, 0.2 s of fade.
    for (int frame = 0; frame < 90; ++frame) {
        for (size_t i = 0; i < icons.size(); ++i)
            if (icons[i]) lastSeen[i] = icons[i]->rectTransform().position();
        h.StepFrames(1);
    }
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_FALSE(icons[i]) << names[i] << " is still there after its flight";
        const engine::Vec2 counter = names[i] == "HeartObj" ? heartCounter : crownCounter;
        EXPECT_NEAR(lastSeen[i].x, counter.x, 0.01f) << names[i];
        EXPECT_NEAR(lastSeen[i].y, counter.y, 0.01f) << names[i];
    }
    EXPECT_EQ(std::count(names.begin(), names.end(), "HeartObj"), 2);
}

// A new game sweeps the board: its heart block falls away but is not broken towards the target.
TEST_F(BoardLevels, ABlockSweptByANewGameDoesNotCount) {
    MainGameController& b = LoadWithNothingGenerated();
    engine::Ref<engine::GameObject> heart(PutBlock({2, 2}, "Heartblock").gameObject());
    PutBlock({5, 5}, "Tajblock");
    b.ResetGame();
    h.StepSeconds(2.5f);
    EXPECT_EQ(state().HeartBlockBrokenNum, 0);
    EXPECT_EQ(state().TaajBlockBrokenNum, 0);
    EXPECT_EQ(engine::Harness::Find("PowerUps")->childCount(), 0u);
    // It did fall away: it is back in the pool.
    const auto& pooled = ObjectPool::Instance().pool["Heartblock"];
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), heart), pooled.end());
}

}  // namespace
