// The board screen's looks: the shake after a clear of three lines or more (the view around the
// board and the trophy move and come back exactly), and the tray pieces dressed for the theme,
// with the heart and crown marks and the faint face of special pieces on the dark themes.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "board/AllTextManager.h"
#include "board/MainGameUIController.h"
#include "engine/Image.h"
#include "tests/board/BoardSetups.h"

namespace {

using engine::Vec2;

class BoardShake : public BoardSetups {
  protected:
    engine::RectTransform& View() { return *board().mainGameUIController->rectTransform().parent(); }
    engine::RectTransform& Trophy() { return board().mainGameUIController->trophyImage->rectTransform(); }

    // How far the view and the trophy strayed from where they stood, frame by frame for `seconds`.
    struct Strays {
        float position = 0, rotation = 0;
        int firstMovedFrame = -1;
    };
    Strays Watch(float seconds) {
        const Vec2 view = View().anchoredPosition();
        const float trophy = Trophy().localRotation();
        Strays strays;
        const int frames = static_cast<int>(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            h.StepFrames(1);
            const Vec2 d = View().anchoredPosition() - view;
            const float position = std::hypot(d.x, d.y);
            const float rotation = std::abs(Trophy().localRotation() - trophy);
            if (strays.firstMovedFrame < 0 && (position > 0 || rotation > 0)) strays.firstMovedFrame = frame;
            strays.position = std::max(strays.position, position);
            strays.rotation = std::max(strays.rotation, rotation);
        }
        return strays;
    }
};

struct ShakeCase {
    const char* name;
    int lines;
    bool shakes;
};
void PrintTo(const ShakeCase& c, std::ostream* out) {
    *out << c.name;
}

class BoardShakeByLines : public BoardShake, public ::testing::WithParamInterface<ShakeCase> {};

// Row 4 and column 4 wait for the cell (4, 4), a single cell completes both; with column 5 and
// (4, 5) waiting as well, a bar of two completes three lines.
TEST_P(BoardShakeByLines, ThreeLinesShakeTheBoardAndTheTrophyWhichEndWhereTheyStarted) {
    const ShakeCase c = GetParam();
    const bool three = c.lines == 3;
    MainGameController& b = Load(2);
    std::vector<CellCoord> cells = Row(4, 0, 3);
    for (const auto& more : {Row(4, three ? 6 : 5, 9), Column(4, 0, 3), Column(4, 5, 9)})
        cells.insert(cells.end(), more.begin(), more.end());
    if (three)
        for (const auto& more : {Column(5, 0, 3), Column(5, 5, 9)})
            cells.insert(cells.end(), more.begin(), more.end());
    Fill(cells);
    GiveTray({three ? 4 : 1, 1, 1});
    const Vec2 viewAtRest = View().anchoredPosition();
    const float trophyAtRest = Trophy().localRotation();
    ASSERT_TRUE(LandOn(Waiting(0), {4, three ? 5 : 4}));
    ASSERT_EQ(b.elinimateCount, c.lines);

    const Strays strays = Watch(1.3f);
    if (c.shakes) {
        EXPECT_GT(strays.position, 1.0f);
        EXPECT_GT(strays.rotation, 5.0f);
        EXPECT_GE(strays.firstMovedFrame, 5);  // after the 0.1 s delay
    } else {
        EXPECT_EQ(strays.position, 0);
        EXPECT_EQ(strays.rotation, 0);
    }
    EXPECT_EQ(View().anchoredPosition(), viewAtRest);
    EXPECT_EQ(Trophy().localRotation(), trophyAtRest);
}

INSTANTIATE_TEST_SUITE_P(Table, BoardShakeByLines,
                         ::testing::Values(ShakeCase{"TwoLines", 2, false}, ShakeCase{"ThreeLines", 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two big clears in quick succession (or a clear and a bomb): the second shake starts while the
// first is still under way, and the board still comes to rest where it stood before both.
TEST_F(BoardShake, AShakeStartedDuringAnotherStillEndsWhereTheBoardStood) {
    MainGameController& b = Load(2);
    const Vec2 viewAtRest = View().anchoredPosition();
    const float trophyAtRest = Trophy().localRotation();
    b.mainGameUIController->Shake(0.1f);
    Watch(0.4f);
    ASSERT_NE(View().anchoredPosition(), viewAtRest);  // mid-shake
    b.mainGameUIController->Shake(0.1f);
    const Strays strays = Watch(1.5f);
    EXPECT_GT(strays.position, 1.0f);
    EXPECT_EQ(View().anchoredPosition(), viewAtRest);
    EXPECT_EQ(Trophy().localRotation(), trophyAtRest);
}

struct LookCase {
    int theme;
    BurloBlock::BlockTypes kind;
};

std::string LookCaseName(const LookCase& c) {
    return "Theme" + std::to_string(c.theme) +
           (c.kind == BurloBlock::BlockTypes::IsHeart ? "Heart" : "Crown");
}
void PrintTo(const LookCase& c, std::ostream* out) {
    *out << LookCaseName(c);
}

class BoardTrayLooks : public BoardSetups, public ::testing::WithParamInterface<LookCase> {};

// In Levels mode with one kind already handed out, every new piece with a filled top-left cell
// carries the other kind. Each cell look shows the theme's variant only; the look of the special
// block (the one at its tray place) shows its mark on its full wooden face, on every theme.
TEST_P(BoardTrayLooks, EachLookShowsTheThemeVariantAndTheSpecialBlockItsMark) {
    const LookCase c = GetParam();
    const bool heart = c.kind == BurloBlock::BlockTypes::IsHeart;
    MainController::Playmode = MainController::PlayMode::Level;
    MainController::TotalTarget = 5;
    Load(c.theme);
    AllTextManager& state = *AllTextManager::Instance();
    state.Restart();
    (heart ? state.TaajBlockGenerateNum : state.HeartBlockGenerateNum) = 5;
    GiveTray({19, 7, 10});
    h.StepFrames(1);

    int marked = 0;
    for (auto& widget : board().widgets) {
        engine::GameObject* looks = widget->staticChildRectTransform.Get();
        ASSERT_EQ(looks->childCount(), widget->blocks.size());
        for (size_t k = 0; k < looks->childCount(); ++k) {
            engine::GameObject* look = looks->GetChild(k);
            const size_t variants = look->childCount() - 4;  // any side shadows come first
            for (size_t v = 0; v < 4; ++v)
                EXPECT_EQ(look->GetChild(variants + v)->activeSelf(), static_cast<int>(v) == c.theme - 1)
                    << "piece " << widget->id << " look " << k << " variant " << v + 1;
            engine::GameObject* shown = look->GetChild(variants + static_cast<size_t>(c.theme - 1));
            // The special block's place in the tray tells which look is its.
            bool special = false;
            for (auto& block : widget->blocks)
                special = special || (block->ObjectType == c.kind &&
                                      block->startPosition == look->rectTransform().localPosition());
            marked += special ? 1 : 0;
            const engine::Color tint = shown->GetComponent<engine::Image>()->color();
            EXPECT_EQ(tint, engine::Color::White()) << "piece " << widget->id;
            EXPECT_EQ(shown->GetChild(0)->activeSelf(), special && heart)
                << "heart mark, piece " << widget->id;
            EXPECT_EQ(shown->GetChild(1)->activeSelf(), special && !heart)
                << "crown mark, piece " << widget->id;
        }
    }
    EXPECT_EQ(marked, 2);  // 19 and 10 carry one each, 7 none
}

INSTANTIATE_TEST_SUITE_P(EveryTheme, BoardTrayLooks,
                         ::testing::Values(LookCase{1, BurloBlock::BlockTypes::IsHeart},
                                           LookCase{2, BurloBlock::BlockTypes::IsHeart},
                                           LookCase{3, BurloBlock::BlockTypes::IsHeart},
                                           LookCase{4, BurloBlock::BlockTypes::IsHeart},
                                           LookCase{2, BurloBlock::BlockTypes::IsTaaj},
                                           LookCase{3, BurloBlock::BlockTypes::IsTaaj}),
                         [](const auto& info) { return LookCaseName(info.param); });

}  // namespace
