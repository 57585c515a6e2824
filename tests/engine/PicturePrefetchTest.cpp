// A scene's backdrop is decoded on a worker while the curtain closes over the scene before it. The
// decoder must hand over exactly the pixels a decode on the spot gives, decode a file again when it
// is asked for again after its pixels were let go, and the texture cache must say when a scene's
// picture needs decoding at all (it holds nothing of it), so no decode is wasted on one it holds.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/Resources.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/SpriteTextures.h"

using namespace engine;

namespace {

bool SamePixels(const SDL_Surface* a, const SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format) return false;
    const size_t row = static_cast<size_t>(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<const Uint8*>(a->pixels) + static_cast<size_t>(y) * a->pitch,
                        static_cast<const Uint8*>(b->pixels) + static_cast<size_t>(y) * b->pitch, row) != 0)
            return false;
    return true;
}

class PicturePrefetchTest : public ::testing::Test {
  protected:
    PicturePrefetchTest() { Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS}); }
    ~PicturePrefetchTest() override { Resources::SetAssetRoots({}); }
};

TEST_F(PicturePrefetchTest, APictureAskedForAgainIsDecodedAgainWithTheSamePixels) {
    const Sprite* backdrop = Resources::LoadSprite("Sprites/Themes/Sand/Background");
    ASSERT_NE(backdrop, nullptr);
    const sdl::DecodedPicture reference = sdl::DecodePng(backdrop->file);
    ASSERT_NE(reference.surface, nullptr);

    sdl::PictureDecoder decoder;
    enum class Before { Prefetched, Nothing, PrefetchedAgain };
    for (const Before before : {Before::Prefetched, Before::Nothing, Before::PrefetchedAgain}) {
        SCOPED_TRACE(static_cast<int>(before));
        if (before != Before::Nothing) decoder.Prefetch({backdrop->file});
        EXPECT_EQ(decoder.Holds(backdrop->file), before != Before::Nothing);
        const sdl::DecodedPicture taken = decoder.Take(backdrop->file);
        EXPECT_FALSE(decoder.Holds(backdrop->file));
        EXPECT_TRUE(SamePixels(taken.surface, reference.surface));
        EXPECT_EQ(taken.opaque, reference.opaque);
        SDL_FreeSurface(taken.surface);
    }
    SDL_FreeSurface(reference.surface);

    const sdl::DecodedPicture missing = decoder.Take("no/such/picture.png");
    EXPECT_EQ(missing.surface, nullptr);
    EXPECT_FALSE(missing.error.empty());
}

TEST_F(PicturePrefetchTest, OnlyAPictureTheCacheHoldsNothingOfNeedsDecoding) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    {
        sdl::PictureDecoder decoder;
        sdl::SpriteTextures sprites(renderer, &decoder);
        const Sprite* big = Resources::LoadSprite("Sprites/Home/Background");  // pixels let go once scaled
        const Sprite* small = Resources::LoadSprite("Sprites/Themes/Grass/Block");
        ASSERT_NE(big, nullptr);
        ASSERT_NE(small, nullptr);
        EXPECT_TRUE(sprites.WouldDecode(big->file));
        ASSERT_NE(sprites.Get(*big, {360, 640}), nullptr);
        EXPECT_FALSE(sprites.WouldDecode(big->file)) << "its scaled copy is held";
        for (int frame = 0; frame <= sdl::SpriteTextures::kKeepFrames + 1; ++frame)
            sprites.EndFrame();
        EXPECT_TRUE(sprites.WouldDecode(big->file)) << "its copy went unused and was freed";
        // Decoded again through the decoder, as a scene on its way would have it prefetched.
        decoder.Prefetch({big->file});
        const sdl::SpriteTextures::Picture* again = sprites.Get(*big, {360, 640});
        EXPECT_FALSE(decoder.Holds(big->file)) << "the cache took the prefetched pixels";
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->width, 360);
        EXPECT_FALSE(sprites.WouldDecode(big->file));

        ASSERT_EQ(small->file.extension(), ".png");
        ASSERT_NE(sprites.Get(*small, {48, 48}), nullptr);
        EXPECT_FALSE(sprites.WouldDecode(small->file)) << "a small picture keeps its pixels";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

}  // namespace
