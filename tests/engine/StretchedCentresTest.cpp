// A sliced picture's opaque middle is stretched once into a texture of its own on the software
// renderer, and copied from then on. That must never change the picture: a dialog panel sliding in,
// fading, tinted, growing and at rest, and a panel whose middle is see-through, are drawn a frame at a
// time by one renderer and each frame compared bit for bit with the same frame drawn by a fresh
// renderer, which has no frame before and so stretches every middle as it is drawn. Each step also
// says whether a middle is made: only a middle asked for at the same size two frames running is, and
// never a see-through one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/CanvasGroup.h"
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

constexpr int kWidth = 360, kHeight = 640;
constexpr char kSeeThrough[] = "Test/SeeThroughPanel";

struct Scene {
    GameObject* frame = nullptr;  // the dialog's panel, under a group that fades it
    CanvasGroup* group = nullptr;
    GameObject* seeThrough = nullptr;
};

// A 64-pixel square panel with opaque 16-pixel borders and a half-transparent middle.
std::filesystem::path WriteSeeThroughPanel(const std::filesystem::path& folder) {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool middle = x >= 16 && x < 48 && y >= 16 && y < 48;
            static_cast<Uint32*>(picture->pixels)[y * picture->pitch / 4 + x] =
                middle ? 0x80f0e0c0u : 0xff804020u;
        }
    const std::filesystem::path file = folder / "SeeThroughPanel.png";
    IMG_SavePNG(picture, file.string().c_str());
    SDL_FreeSurface(picture);
    return file;
}

Scene Build(const std::filesystem::path& seeThroughFile) {
    Scene s;
    GameObject* canvas = uitest::MakeCanvas();
    uitest::MakePicture("Background", canvas, {0, 0}, {1080, 1920}, "Sprites/Themes/Grass/Background");
    GameObject* dialog = GameObject::Create("Dialog", canvas);
    dialog->rectTransform().sizeDelta({1080, 1920});
    s.group = dialog->AddComponent<CanvasGroup>();
    Sprite frame;
    frame.path = "Sprites/Dialog/Frame";
    frame.borderLeft = frame.borderBottom = frame.borderRight = frame.borderTop = 48;
    Resources::RegisterSprite(frame);
    s.frame = uitest::MakePicture("Frame", dialog, {0, 40}, {900, 1100}, "Sprites/Dialog/Frame");
    s.frame->GetComponent<Image>()->type(Image::Type::Sliced);
    Sprite panel;
    panel.path = kSeeThrough;
    panel.file = seeThroughFile;
    panel.borderLeft = panel.borderBottom = panel.borderRight = panel.borderTop = 16;
    Resources::RegisterSprite(panel);
    s.seeThrough = uitest::MakePicture("SeeThrough", canvas, {0, -700}, {700, 400}, kSeeThrough);
    s.seeThrough->GetComponent<Image>()->type(Image::Type::Sliced);
    s.seeThrough->SetActive(false);
    return s;
}

struct Step {
    std::string name;
    std::function<void(Scene&)> change;
    size_t made;  // middles made by this frame
};

class StretchedCentresTest : public ::testing::TestWithParam<Uint32> {
  protected:
    StretchedCentresTest() {
        Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
        std::filesystem::create_directories(folder_);
    }
    ~StretchedCentresTest() override {
        Resources::SetAssetRoots({});
        std::filesystem::remove_all(folder_);
    }
    const std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() / ("bp_centres_" + std::to_string(::getpid()));
};

TEST_P(StretchedCentresTest, EveryFrameMatchesStretchingAsItIsDrawn) {
    World world;
    Screen::Resize(kWidth, kHeight);
    Scene scene = Build(WriteSeeThroughPanel(folder_));
    testsupport::SoftwareTarget target(kWidth, kHeight, GetParam());
    sdl::SdlRenderer drawer(target.renderer);
    auto moveBy = [](GameObject* o, Vec2 by) {
        o->rectTransform().anchoredPosition(o->rectTransform().anchoredPosition() + by);
    };
    auto grow = [](GameObject* o) {
        o->rectTransform().sizeDelta(o->rectTransform().sizeDelta() + Vec2{9, 12});
    };
    const std::vector<Step> steps = {
        {"the dialog's first frame: stretched as it is drawn", [](Scene&) {}, 0},
        {"the same size the next frame: its middle made", [](Scene&) {}, 1},
        {"sliding down by whole pixels",
         [&](Scene& s) {
             moveBy(s.frame, {0, -30});
         },
         0},
        {"faded by its group", [](Scene& s) { s.group->alpha(0.55f); }, 0},
        {"tinted and faded",
         [](Scene& s) {
             s.frame->GetComponent<Image>()->color({1, 0.8f, 0.6f, 0.9f});
         },
         0},
        {"growing", [&](Scene& s) { grow(s.frame); }, 0},
        {"growing on", [&](Scene& s) { grow(s.frame); }, 0},
        {"at rest at its new size", [](Scene&) {}, 1},
        {"a panel with a see-through middle", [](Scene& s) { s.seeThrough->SetActive(true); }, 0},
        {"the see-through panel again: never made", [](Scene&) {}, 0},
        {"the see-through panel moved",
         [&](Scene& s) {
             moveBy(s.seeThrough, {3, 0});
         },
         0},
    };
    DrawList list;
    size_t madeBefore = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(scene);
        world.Step(World::kFrameSeconds);
        list.Build(world);
        drawer.Draw(list);
        drawer.EndFrame();
        EXPECT_EQ(drawer.stretchedCentres() - madeBefore, step.made);
        madeBefore = drawer.stretchedCentres();

        testsupport::SoftwareTarget fresh(kWidth, kHeight, GetParam());
        sdl::SdlRenderer reference(fresh.renderer);
        reference.Draw(list);
        ASSERT_EQ(reference.stretchedCentres(), 0u);
        EXPECT_TRUE(target.Pixels() == fresh.Pixels()) << "differs from stretching the middle as drawn";
    }
}

INSTANTIATE_TEST_SUITE_P(WindowLayouts, StretchedCentresTest,
                         ::testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

}  // namespace
