// A composed part (a board's panel and cells) is drawn into a picture of its own once, and again only
// when what it shows changes: a piece's look, a piece moving against the others, the window's size, or
// the part coming to rest somewhere its pieces no longer land on the pixels they were composed on.
// Blocks over it, or the whole part moving, never compose it again. Every frame is compared with the
// same frame drawn piece by piece by a second renderer that draws every frame the first one does.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/ComposedLayer.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/engine/UiScene.h"
#include "tests/support/SoftwareTarget.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;  // the targets' size; the window may be smaller

struct Board {
    GameObject* view = nullptr;  // what the shake moves: the panel and the grid
    GameObject* panel = nullptr;
    std::vector<GameObject*> cells;
    GameObject* block = nullptr;
    std::vector<ComposedLayer*> marks;
};

Board BuildBoard() {
    Board b;
    GameObject* canvas = uitest::MakeCanvas();
    const std::string theme = "Sprites/Themes/Grass/";
    uitest::MakePicture("Background", canvas, {0, 0}, {1080, 1920}, theme + "Background");
    b.view = GameObject::Create("View", canvas);
    b.view->rectTransform().anchoredPosition({0, 150});
    b.panel = uitest::MakePicture("Panel", b.view, {0, 0}, {500, 500}, theme + "Board");
    b.marks.push_back(b.panel->AddComponent<ComposedLayer>());
    GameObject* grid = GameObject::Create("Grid", b.view);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            GameObject* cell = uitest::MakePicture("Cell", grid, {(col - 1.5f) * 110, (row - 1.5f) * 110},
                                                   {110, 110}, theme + "Cell");
            b.marks.push_back(cell->AddComponent<ComposedLayer>());
            b.cells.push_back(cell);
        }
    b.block = uitest::MakePicture("Block", grid, {55, 55}, {110, 110}, theme + "Block");
    b.block->SetActive(false);
    return b;
}

struct Step {
    std::string name;
    std::function<void(Board&)> change;
    bool composedAgain;
    bool moving = false;  // one frame; at a size where each piece rounds to its own pixel, not exact
};

// A picture whose drawn size changed is stretched from its old size for a few frames (the piece by
// piece renderer's cells, a pixel wider or narrower while the board moves): a step at rest lasts long
// enough for every picture to be made at its size.
constexpr int kRestFrames = 8;

class ComposedLayerTest : public ::testing::Test {
  protected:
    ComposedLayerTest() { Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS}); }
    ~ComposedLayerTest() override { Resources::SetAssetRoots({}); }

    // Draws this frame both ways; true when they show the same pixels.
    bool SameBothWays(Board& board) {
        DrawList list;
        list.Build(world);
        composing.Draw(list);
        composing.EndFrame();
        for (ComposedLayer* mark : board.marks)
            mark->enabled(false);
        list.Build(world);
        for (ComposedLayer* mark : board.marks)
            mark->enabled(true);
        pieceByPiece.Draw(list, true);
        pieceByPiece.EndFrame();
        return composingTarget.Pixels() == pieceByPieceTarget.Pixels();
    }

    World world;
    testsupport::SoftwareTarget composingTarget{kWidth, kHeight};
    testsupport::SoftwareTarget pieceByPieceTarget{kWidth, kHeight};
    sdl::SdlRenderer composing{composingTarget.renderer};
    sdl::SdlRenderer pieceByPiece{pieceByPieceTarget.renderer};
};

TEST_F(ComposedLayerTest, ComposedAgainOnlyWhenWhatItShowsChanges) {
    Screen::Resize(720, 1280);  // two thirds of a pixel per unit: pieces round on their own
    Board board = BuildBoard();
    auto moveView = [](Vec2 to) { return [to](Board& b) { b.view->rectTransform().anchoredPosition(to); }; };
    const std::vector<Step> steps = {
        {"the first frame", [](Board&) {}, true},
        {"nothing changes", [](Board&) {}, false},
        {"a block comes onto the board", [](Board& b) { b.block->SetActive(true); }, false},
        {"the board moves a part of a pixel", moveView({1.3f, 148.8f}), false, true},
        {"and on", moveView({-2.1f, 151.7f}), false, true},
        {"back where it was composed", moveView({0, 150}), false},
        {"and stays", [](Board&) {}, false},
        {"a cell looks different",
         [](Board& b) {
             b.cells[5]->GetComponent<Image>()->color({1, 0.8f, 0.8f, 1});
         },
         true},
        {"a cell moves against the others",
         [](Board& b) {
             b.cells[0]->rectTransform().anchoredPosition({-170, -170});
         },
         true},
        {"the panel of another theme",
         [](Board& b) {
             b.panel->GetComponent<Image>()->sprite(Resources::LoadSprite("Sprites/Themes/Sand/Board"));
         },
         true},
        {"the board moves", moveView({3.4f, 152.2f}), false, true},
        {"and rests there, off the pixels it was composed on", [](Board&) {}, true},
        {"a cell fewer: another board size", [](Board& b) { b.cells[15]->SetActive(false); }, true},
        {"the window changes size", [](Board&) { Screen::Resize(kWidth, kHeight); }, true},
        {"at one pixel a unit, the board moves", moveView({3, 149}), false, true},
        {"and rests there: every piece landed a whole number of pixels over", [](Board&) {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const size_t before = composing.composedCount();
        step.change(board);
        bool same = false;
        for (int frame = 0; frame < (step.moving ? 1 : kRestFrames); ++frame) {
            world.Step(World::kFrameSeconds);
            same = SameBothWays(board);
        }
        if (!step.moving || Screen::scale() == 1) {
            EXPECT_TRUE(same) << "the composed frame differs from the pieces drawn one by one";
        }
        EXPECT_EQ(composing.composedCount(), before + (step.composedAgain ? 1 : 0));
    }
}

}  // namespace
