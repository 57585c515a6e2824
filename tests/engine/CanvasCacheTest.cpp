// The software renderer's canvas cache must never change the picture: every frame drawn through it
// is compared bit for bit with the same frame drawn by a fresh renderer, which has no frame before
// and so draws every call. The steps walk the cache through its states: a small change drawn again by
// itself (growing over a turned picture it would cut), two changes far apart drawn again as two
// boxes, nothing kept, everything under a dimmer over the
// whole canvas kept, a change under the kept layers, growing back, and a frame whose backdrop no
// longer covers the canvas. A frame the same as the one before draws nothing at all: the window
// already shows it. Both window surface layouts are checked (the offscreen window has no alpha
// channel, a plain surface does).
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/engine/UiScene.h"
#include "tests/support/SoftwareTarget.h"

using namespace engine;

namespace {

constexpr int kWidth = 360, kHeight = 640;

// A software renderer drawing into a surface of its own, in the layout under test.
struct Target : testsupport::SoftwareTarget {
    explicit Target(Uint32 format) : SoftwareTarget(kWidth, kHeight, format) {}
};

struct Frame {
    GameObject* backdrop = nullptr;
    GameObject* block = nullptr;  // one block in the middle of the board
    Text* score = nullptr;
    Text* coins = nullptr;        // at the foot of the canvas to the right, far from the score
    GameObject* spark = nullptr;  // a speck over a corner of the piece turning in the hand
    Image* dimmer = nullptr;      // over the whole canvas
};

enum class Kept { None, Fewer, More, Same };
enum class Drawn { All, Part, Nothing };  // Nothing: the same as the frame before, left as it is

struct Step {
    std::string name;
    std::function<void(Frame&)> change;
    Kept kept;  // calls kept in the cache after this frame, against the step before
    Drawn drawn = Drawn::All;
    size_t boxes = 1;  // Drawn::Part: how many areas are drawn again
};

Frame BuildBoard() {
    Frame f;
    GameObject* canvas = uitest::MakeCanvas();
    const std::string theme = "Sprites/Themes/Grass/";
    f.backdrop = uitest::MakePicture("Background", canvas, {0, 0}, {1080, 1920}, theme + "Background");
    GameObject* board = uitest::MakePicture("Board", canvas, {0, 100}, {600, 600}, theme + "Board");
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const Vec2 at{(col - 2) * 110.0f, (row - 2) * 110.0f};
            uitest::MakePicture("Cell", board, at, {110, 110}, theme + "Cell");
            GameObject* block = uitest::MakePicture("Block", board, at, {110, 110}, theme + "Block");
            if (row == 2 && col == 2) f.block = block;
        }
    // A piece turning in the hand: not on whole pixels, drawn as triangles.
    uitest::MakePicture("Held", canvas, {120, -500}, {110, 110}, theme + "Block")
        ->rectTransform()
        .localRotation(17);
    f.spark = uitest::MakePicture("Spark", canvas, {170, -450}, {20, 20}, theme + "Heart");
    f.spark->SetActive(false);
    auto label = [&](const std::string& name, Vec2 at, const std::string& text) {
        GameObject* object = GameObject::Create(name, canvas);
        object->rectTransform().anchoredPosition(at);
        object->rectTransform().sizeDelta({600, 150});
        Text* shown = object->AddComponent<Text>();
        shown->text(text);
        shown->fontSize(96);
        shown->outlineColor(Color::Rgb(0x4a2a12));
        shown->outlineWidth(4);
        return shown;
    };
    f.score = label("Score", {0, 760}, "1250");
    f.coins = label("Coins", {420, -880}, "70");
    GameObject* dimmer = GameObject::Create("Dimmer", canvas);
    dimmer->rectTransform().sizeDelta({Screen::kLayoutWidth, Screen::kLayoutHeight});
    f.dimmer = dimmer->AddComponent<Image>();
    f.dimmer->color({0, 0, 0, 0.3f});
    dimmer->SetActive(false);
    return f;
}

class CanvasCacheTest : public ::testing::TestWithParam<Uint32> {
  protected:
    CanvasCacheTest() { Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS}); }
    ~CanvasCacheTest() override { Resources::SetAssetRoots({}); }
};

TEST_P(CanvasCacheTest, EveryFrameMatchesAFullDraw) {
    World world;
    Screen::Resize(kWidth, kHeight);
    Frame frame = BuildBoard();
    Target target(GetParam());
    sdl::SdlRenderer drawer(target.renderer);
    const std::vector<Step> steps = {
        {"first frame", [](Frame&) {}, Kept::None},
        {"unchanged", [](Frame&) {}, Kept::Same, Drawn::Nothing},
        {"only the score changes", [](Frame& f) { f.score->text("1300"); }, Kept::Same, Drawn::Part},
        {"a block taken off the board", [](Frame& f) { f.block->SetActive(false); }, Kept::Same, Drawn::Part},
        {"the board still", [](Frame&) {}, Kept::Same, Drawn::Nothing},
        {"the score and the coins, far apart",
         [](Frame& f) {
             f.score->text("1310");
             f.coins->text("60");
         },
         Kept::Same, Drawn::Part, 2},
        {"a dimmer over everything", [](Frame& f) { f.dimmer->gameObject()->SetActive(true); }, Kept::More},
        {"the dimmer darker",
         [](Frame& f) {
             f.dimmer->color({0, 0, 0, 0.5f});
         },
         Kept::Same},
        {"the score changes under it", [](Frame& f) { f.score->text("1350"); }, Kept::None, Drawn::Part},
        {"the dimmer gone", [](Frame& f) { f.dimmer->gameObject()->SetActive(false); }, Kept::More},
        {"the dimmer back as the score changes under it",
         [](Frame& f) {
             f.dimmer->gameObject()->SetActive(true);
             f.score->text("1375");
         },
         Kept::Fewer},
        {"a spark by the turning piece, under the dimmer", [](Frame& f) { f.spark->SetActive(true); },
         Kept::Same, Drawn::Part},
        {"the block back, faded: under the kept layers",
         [](Frame& f) {
             f.block->SetActive(true);
             f.block->GetComponent<Image>()->color({1, 1, 1, 0.5f});
         },
         Kept::None, Drawn::Part},
        {"the score changes again", [](Frame& f) { f.score->text("1400"); }, Kept::Same, Drawn::Part},
        {"the backdrop no longer covers the canvas",
         [](Frame& f) {
             f.backdrop->rectTransform().anchoredPosition({40, 0});
         },
         Kept::None},
    };
    DrawList list;
    size_t keptBefore = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(frame);
        world.Step(World::kFrameSeconds);
        list.Build(world);
        EXPECT_EQ(drawer.Draw(list), step.drawn != Drawn::Nothing);
        drawer.EndFrame();
        const std::vector<SDL_Rect> parts = drawer.redrawnAreas();
        if (step.drawn == Drawn::All) {
            EXPECT_TRUE(parts.empty());
        }
        if (step.drawn == Drawn::Part) {
            ASSERT_EQ(parts.size(), step.boxes);
            int pixels = 0;
            SDL_Rect around = parts.front();
            for (const SDL_Rect& part : parts) {
                EXPECT_FALSE(SDL_RectEmpty(&part));
                pixels += part.w * part.h;
                SDL_UnionRect(&around, &part, &around);
            }
            EXPECT_LT(pixels * 3, kWidth * kHeight);
            // Far apart: one box round both would be more than a third of the canvas, drawn otherwise.
            if (step.boxes > 1) {
                EXPECT_GT(around.w * around.h * 3, kWidth * kHeight);
            }
        }
        if (step.name.starts_with("a spark")) {
            // The spark alone is 7 pixels wide; the turned piece under it, about 46.
            ASSERT_FALSE(parts.empty());
            EXPECT_GE(parts.front().w, 46);
            EXPECT_GE(parts.front().h, 46);
        }
        const std::vector<Uint32> drawn = target.Pixels();

        Target fresh(GetParam());
        sdl::SdlRenderer reference(fresh.renderer);
        reference.Draw(list);
        ASSERT_EQ(reference.cachedCalls(), 0u);
        EXPECT_TRUE(drawn == fresh.Pixels()) << "the cached frame differs from a full draw";

        const size_t kept = drawer.cachedCalls();
        switch (step.kept) {
            case Kept::None:
                EXPECT_EQ(kept, 0u);
                break;
            case Kept::Fewer:
                EXPECT_LT(kept, keptBefore);
                EXPECT_GT(kept, 0u);
                break;
            case Kept::More:
                EXPECT_GT(kept, keptBefore);
                break;
            case Kept::Same:
                EXPECT_EQ(kept, keptBefore);
                break;
        }
        keptBefore = kept;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowLayouts, CanvasCacheTest,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

}  // namespace
