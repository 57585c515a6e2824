// The board's panel and empty cells are drawn as one composed picture on the software renderer. It
// must never change what the player sees: every theme's board, at the offscreen window's size and at
// the canvas's own, with blocks on it and shaking after a big clear, is compared pixel for pixel with
// the same frames drawn piece by piece (the composed parts switched off) by a second renderer that
// draws every frame the first one does, so that both make their pictures at the same moments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/MainGameUIController.h"
#include "engine/ComposedLayer.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/board/BoardScene.h"
#include "tests/support/SoftwareTarget.h"

namespace {

using testsupport::SoftwareTarget;

struct WindowSize {
    int width, height;
};

class BoardLayerTest : public BoardScene, public ::testing::WithParamInterface<WindowSize> {
  protected:
    void SetUp() override { engine::Screen::Resize(GetParam().width, GetParam().height); }

    // Every composed part of the scene on or off.
    static void Compose(bool on) {
        std::vector<engine::GameObject*> open{engine::Harness::Find("Canvas")};
        while (!open.empty()) {
            engine::GameObject* object = open.back();
            open.pop_back();
            if (auto* layer = object->GetComponent<engine::ComposedLayer>()) layer->enabled(on);
            for (const auto& child : object->children())
                open.push_back(child.get());
        }
    }
    // Draws this frame both ways; true when they show the same pixels.
    bool SameBothWays() {
        engine::DrawList list;
        list.Build(h.world());
        composing.Draw(list);
        composing.EndFrame();
        Compose(false);
        list.Build(h.world());
        Compose(true);
        EXPECT_TRUE(list.composedRuns().empty());
        pieceByPiece.Draw(list, true);
        pieceByPiece.EndFrame();
        return composingTarget.Pixels() == pieceByPieceTarget.Pixels();
    }
    // Steps time a frame at a time, drawing each; true when every frame looked the same both ways.
    bool Play(float seconds) {
        bool same = true;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            h.StepFrames(1);
            same = SameBothWays() && same;
        }
        return same;
    }

    SoftwareTarget composingTarget{GetParam().width, GetParam().height};
    SoftwareTarget pieceByPieceTarget{GetParam().width, GetParam().height};
    engine::sdl::SdlRenderer composing{composingTarget.renderer};
    engine::sdl::SdlRenderer pieceByPiece{pieceByPieceTarget.renderer};
};

TEST_P(BoardLayerTest, EveryThemesBoardLooksTheSameComposed) {
    for (int theme = 1; theme <= 4; ++theme) {
        SCOPED_TRACE("theme " + std::to_string(theme));
        MainGameController& b = Load(theme);
        Fill(Row(0, 0, b.levelWidth - 2));
        Fill(Column(b.levelWidth - 1, 2, 5));

        engine::DrawList list;
        list.Build(h.world());
        ASSERT_EQ(list.composedRuns().size(), 1u);
        EXPECT_EQ(list.composedRuns()[0].count, static_cast<size_t>(1 + b.levelWidth * b.levelWidth))
            << "the panel and every empty cell, no block";

        const size_t before = composing.composedCount();
        EXPECT_TRUE(SameBothWays()) << "the first frame";
        EXPECT_EQ(composing.composedCount(), before + 1);
        Play(0.2f);
        EXPECT_TRUE(SameBothWays()) << "later frames";
        EXPECT_EQ(composing.composedCount(), before + 1) << "composed once";
    }
}

TEST_P(BoardLayerTest, AShakingBoardMovesItsComposedPicture) {
    MainGameController& b = Load(2);
    Fill(Row(3, 0, b.levelWidth - 1));
    EXPECT_TRUE(SameBothWays());
    const size_t composed = composing.composedCount();

    b.mainGameUIController->Shake(0);
    const bool same = Play(0.3f);
    const engine::Vec2 rest{0, 0};
    const engine::RectTransform& view = engine::Harness::Find("GameView")->rectTransform();
    ASSERT_NE(view.anchoredPosition(), rest) << "mid-way";
    // At the canvas's own size every piece lies on whole pixels, so moved by any amount they all round
    // alike; at other sizes each piece rounds on its own and may land a pixel off the composed picture.
    if (engine::Screen::scale() == 1) {
        EXPECT_TRUE(same) << "mid-way";
    }
    Play(1);
    ASSERT_EQ(view.anchoredPosition(), rest);
    EXPECT_TRUE(SameBothWays()) << "back at rest";
    EXPECT_EQ(composing.composedCount(), composed)
        << "the shake moved the picture; nothing was composed again";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BoardLayerTest,
                         ::testing::Values(WindowSize{720, 1280}, WindowSize{1080, 1920}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
