// Flat rectangles (dimmers, plain overlays, glows) on the software renderer are copies of a tile of
// their colour under the rectangle's alpha rather than SDL's filled rectangles, which blend four
// times slower. The picture must not move: each case is drawn over a backdrop both ways, and the
// tiles must cover exactly the pixels the fill covers (tile seams, partial tiles, fractional
// corners), reach exactly the fill's colour where opaque, and differ from the fill's blend by no
// more than its rounding (two steps of 255) where blended.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderer.h"
#include "tests/engine/UiScene.h"

using namespace engine;

namespace {

constexpr int kWidth = 720, kHeight = 1280;

struct Surface {
    Surface()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    }
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<size_t>(y) * surface->pitch);
        return row[x] & 0xffffff;
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

struct Case {
    std::string name;
    Vec2 at, size;  // layout units
    Color color;
};

int LargestChannelGap(Uint32 a, Uint32 b) {
    int gap = 0;
    for (int shift : {0, 8, 16})
        gap = std::max(
            gap, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return gap;
}

class FlatRectTest : public ::testing::Test {
  protected:
    FlatRectTest() { Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS}); }
    ~FlatRectTest() override { Resources::SetAssetRoots({}); }
};

TEST_F(FlatRectTest, TilesCoverWhatTheFillCoversInItsColour) {
    const std::vector<Case> cases = {
        {"a dimmer over the whole canvas", {0, 0}, {1080, 1920}, Color::Rgb(0x1a0d05, 0.85f)},
        {"several tiles each way from a fractional corner",
         {13.3f, -41.7f},
         {700.5f, 455.2f},
         Color::Rgb(0xfff3b0, 0.5f)},
        {"one cell's glow", {-201.4f, 300.9f}, {94, 94}, Color::Rgb(0xfff3b0, 0.5f)},
        {"opaque", {100, -600}, {801, 77}, Color::Rgb(0x336699)},
        {"a sliver thinner than a pixel", {0, 500}, {600, 0.4f}, Color::Rgb(0x000000, 0.7f)},
        {"clear", {0, 0}, {500, 500}, Color::Rgb(0xffffff, 0.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Screen::Resize(kWidth, kHeight);
        GameObject* canvas = uitest::MakeCanvas();
        GameObject* backdrop = GameObject::Create("Background", canvas);
        backdrop->rectTransform().sizeDelta({Screen::kLayoutWidth, Screen::kLayoutHeight});
        backdrop->AddComponent<Image>()->sprite(Resources::LoadSprite("Sprites/Themes/Grass/Background"));
        GameObject* flat = GameObject::Create("Flat", canvas);
        flat->rectTransform().anchoredPosition(c.at);
        flat->rectTransform().sizeDelta(c.size);
        flat->AddComponent<Image>()->color(c.color);
        world.Step(World::kFrameSeconds);
        DrawList list;
        list.Build(world);

        Surface tiled;
        sdl::SdlRenderer(tiled.renderer).Draw(list);
        SDL_RenderFlush(tiled.renderer);

        // The same backdrop, then SDL's own fill of the rectangle's window pixels.
        flat->SetActive(false);
        list.Build(world);
        Surface filled;
        sdl::SdlRenderer(filled.renderer).Draw(list);
        const Vec2 topLeft = Screen::ToScreen(c.at + Vec2{-c.size.x / 2, c.size.y / 2});
        const Vec2 bottomRight = Screen::ToScreen(c.at + Vec2{c.size.x / 2, -c.size.y / 2});
        const SDL_FRect area{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        const auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
        SDL_SetRenderDrawColor(filled.renderer, byte(c.color.r), byte(c.color.g), byte(c.color.b),
                               byte(c.color.a));
        SDL_RenderFillRectF(filled.renderer, &area);
        SDL_RenderFlush(filled.renderer);

        const int allowed = c.color.a < 1 ? 2 : 0;
        int worst = 0, differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int gap = LargestChannelGap(tiled.At(x, y), filled.At(x, y));
                worst = std::max(worst, gap);
                differing += gap > allowed;
            }
        EXPECT_LE(worst, allowed);
        EXPECT_EQ(differing, 0) << "pixels beyond the fill's rounding";
    }
}

}  // namespace
