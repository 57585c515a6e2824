// Pictures and texts that change size every frame (a dialog popping in) must not be made afresh
// every frame, yet must come back to their exact size once they rest; a first frame that shows a
// picture at several sizes makes each exactly. Flat pictures (the dimmer) are known by their colour.
#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/Resources.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextTextures.h"

using namespace engine;

namespace {

class TextureSettleTest : public ::testing::Test {
  protected:
    TextureSettleTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
    }
    // The renderer draws into the surface, so it goes first. The asset roots are shared by the
    // whole process and are cleared so that the next test starts without them.
    ~TextureSettleTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        Resources::SetAssetRoots({});
    }
    // Declared before the renderer because members are initialised in this order and the renderer
    // is created from the surface.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(TextureSettleTest, APictureGrowingEveryFrameIsMadeOnceEveryFewFramesAndExactAtRest) {
    sdl::SpriteTextures sprites(renderer_);
    const Sprite* coin = Resources::LoadSprite("Sprites/Icons/Coin");
    ASSERT_NE(coin, nullptr);
    constexpr int kFrames = 30;
    // Distinct textures stand for pictures made: a frame that is handed an earlier texture again
    // adds nothing to the set.
    std::set<SDL_Texture*> made;
    for (int frame = 0; frame < kFrames; ++frame) {
        // The size asked for goes from 40 to 69, a new one each frame, so an exact match would
        // need 30 textures.
        const auto* picture = sprites.Get(*coin, {40.0f + frame, 40.0f + frame});
        ASSERT_NE(picture, nullptr);
        made.insert(picture->texture);
        sprites.EndFrame();
    }
    // One texture for each full run of kSettleFrames, and one more for the first frame, which has
    // nothing earlier to reuse.
    EXPECT_LE(made.size(), static_cast<size_t>(kFrames / sdl::SpriteTextures::kSettleFrames + 1));
    const sdl::SpriteTextures::Picture* resting = nullptr;
    // One frame more than kSettleFrames at an unchanged size. Only the last answer is kept, as the
    // earlier ones may still be another size.
    for (int frame = 0; frame <= sdl::SpriteTextures::kSettleFrames; ++frame) {
        resting = sprites.Get(*coin, {90, 90});
        sprites.EndFrame();
    }
    ASSERT_NE(resting, nullptr);
    EXPECT_EQ(resting->width, 90);
    EXPECT_EQ(resting->height, 90);
}

TEST_F(TextureSettleTest, OneFrameMakesEverySizeItAsksFor) {
    sdl::SpriteTextures sprites(renderer_);
    const Sprite* coin = Resources::LoadSprite("Sprites/Icons/Coin");
    ASSERT_NE(coin, nullptr);
    // EndFrame is not called between the sizes, so all three belong to one frame. None may be
    // answered with the texture of another, as happens to a picture that changes size from frame
    // to frame.
    for (int side : {30, 50, 70}) {
        const auto* picture = sprites.Get(*coin, {static_cast<float>(side), static_cast<float>(side)});
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, side);
    }
}

TEST_F(TextureSettleTest, ATextGrowingEveryFrameIsRenderedOnceEveryFewFramesAndExactAtRest) {
    sdl::TextTextures texts(renderer_);
    sdl::TextTextures::Request request;
    request.text = "Well Done!";
    std::set<SDL_Texture*> made;
    constexpr int kFrames = 30;
    for (int frame = 0; frame < kFrames; ++frame) {
        // Sizes 20 to 49, one a frame. The text stays the same, so the size is all that tells the
        // requests apart.
        request.pixelSize = 20 + frame;
        const auto* rendered = texts.Get(request);
        ASSERT_NE(rendered, nullptr);
        made.insert(rendered->texture);
        texts.EndFrame();
    }
    EXPECT_LE(made.size(), static_cast<size_t>(kFrames / sdl::TextTextures::kSettleFrames + 1));
    request.pixelSize = 64;
    const sdl::TextTextures::Rendered* resting = nullptr;
    for (int frame = 0; frame <= sdl::TextTextures::kSettleFrames; ++frame) {
        resting = texts.Get(request);
        texts.EndFrame();
    }
    ASSERT_NE(resting, nullptr);
    // The result carries the size it was really rendered at, which can differ from the one asked
    // for while a text is still growing, so this shows that the exact one has arrived.
    EXPECT_EQ(resting->pixelSize, 64);
}

TEST_F(TextureSettleTest, ABackdropLetsGoOfItsPixelsYetCanBeScaledAgain) {
    sdl::SpriteTextures sprites(renderer_);
    const Sprite* backdrop = Resources::LoadSprite("Sprites/Home/Background");
    ASSERT_NE(backdrop, nullptr);
    const Vec2 natural = sprites.NaturalSize(*backdrop);
    // The picture must be large enough for its pixels to be let go, or the second size below would
    // prove nothing.
    ASSERT_GE(natural.x * natural.y, sdl::SpriteTextures::kLetGoPixels);
    // The first size is settled and drawn before the second is asked for, so the second has to be
    // scaled after the pixels may have gone. The opaque flag must survive that too.
    for (const Vec2 size : {Vec2{360, 640}, Vec2{540, 960}}) {  // the window resized
        const sdl::SpriteTextures::Picture* picture = nullptr;
        for (int frame = 0; frame <= sdl::SpriteTextures::kSettleFrames; ++frame) {
            picture = sprites.Get(*backdrop, size);
            sprites.EndFrame();
        }
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width, static_cast<int>(size.x));
        EXPECT_TRUE(picture->opaque);
    }
}

TEST_F(TextureSettleTest, OnlyAPictureOfOneColourAllOverIsFlat) {
    sdl::SpriteTextures sprites(renderer_);
    const Sprite* dim = Resources::LoadSprite("Sprites/Dialog/Dim");
    const Sprite* coin = Resources::LoadSprite("Sprites/Icons/Coin");
    ASSERT_NE(dim, nullptr);
    ASSERT_NE(coin, nullptr);
    // The colour comes back as one ARGB number. Its alpha of 0xd8 is 216, from 0.85 × 255 = 216.75
    // with the fraction dropped.
    const auto flat = sprites.FlatColor(*dim);
    ASSERT_TRUE(flat.has_value());
    // #1a0d05 at 0.85 as the rasteriser rounds it, the very pixels the picture itself would draw.
    EXPECT_EQ(*flat, 0xd8190c04u);
    // A picture of several colours gives no value at all rather than some average, so callers must
    // check before using it.
    EXPECT_FALSE(sprites.FlatColor(*coin).has_value());
}

}  // namespace
