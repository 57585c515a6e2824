// Texts rendered side by side on the picture workers: a frame's new texts come back pending, one
// wait renders them all, and each is pixel for pixel the text rendered on the spot. Sizes, outlines,
// wrapping and alignment all go through the same font objects and calls either way.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/TextTextures.h"

using namespace engine;
using sdl::TextTextures;

namespace {

TextTextures::Request Ask(const char* text, int pixelSize, int outline = 0, int wrapWidth = 0,
                          Text::Align align = Text::Align::Center, Text::Style style = Text::Style::Bold) {
    TextTextures::Request r;
    r.text = text;
    r.pixelSize = pixelSize;
    r.outline = outline;
    r.wrapWidth = wrapWidth;
    r.align = align;
    r.style = style;
    r.rgb = 0x3a2410;
    return r;
}

// A dialog's worth: several sizes, fills and outlines of one text, two texts of one size, a wrapped
// paragraph in each alignment, the regular face.
const std::vector<TextTextures::Request>& Dialog() {
    static const std::vector<TextTextures::Request> requests = {
        Ask("Well Done!", 51),
        Ask("Well Done!", 51, 3),
        Ask("Home", 40),
        Ask("Home", 40, 3),
        Ask("Next", 40),
        Ask("Next", 40, 3),
        Ask("It costs 60 gold pieces to reset three blocks.", 33, 0, 300),
        Ask("It costs 60 gold pieces to reset three blocks.", 33, 0, 300, Text::Align::Left),
        Ask("It costs 60 gold pieces to reset three blocks.", 33, 2, 300, Text::Align::Right),
        Ask("Don't ask again", 24, 0, 0, Text::Align::Center, Text::Style::Regular),
        Ask("+100", 93, 4),
    };
    return requests;
}

class TextWorkersTest : public ::testing::Test {
  protected:
    TextWorkersTest()
        : target_(SDL_CreateRGBSurfaceWithFormat(0, 1024, 512, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(target_)) {
        Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
    }
    ~TextWorkersTest() override {
        Resources::SetAssetRoots({});
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(target_);
    }

    // The texture's own pixels: copied unblended onto a cleared target and read back.
    std::vector<Uint32> PixelsOf(const TextTextures::Rendered& r) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_NONE);
        const SDL_Rect at{0, 0, r.width, r.height};
        SDL_RenderCopy(renderer_, r.texture, nullptr, &at);
        SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> pixels(static_cast<size_t>(r.width) * static_cast<size_t>(r.height));
        for (int y = 0; y < r.height; ++y)
            std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(r.width)],
                        static_cast<const Uint8*>(target_->pixels) + y * target_->pitch,
                        static_cast<size_t>(r.width) * sizeof(Uint32));
        return pixels;
    }

    SDL_Surface* target_;
    SDL_Renderer* renderer_;
};

TEST_F(TextWorkersTest, TextsRenderedSideBySideAreTheTextsRenderedOnTheSpot) {
    TextTextures onTheSpot(renderer_);
    sdl::PictureDecoder workers(3);
    TextTextures sideBySide(renderer_, &workers);

    for (const auto& r : Dialog())
        EXPECT_EQ(sideBySide.Get(r), nullptr) << "pending: " << r.text;
    for (const auto& r : Dialog())
        EXPECT_EQ(sideBySide.Get(r), nullptr) << "asked twice in a frame (two labels alike): " << r.text;
    EXPECT_TRUE(sideBySide.pending());
    EXPECT_TRUE(sideBySide.WaitForPending());
    EXPECT_FALSE(sideBySide.pending());
    EXPECT_FALSE(sideBySide.WaitForPending()) << "nothing left to wait for";

    for (const auto& r : Dialog()) {
        SCOPED_TRACE(std::string(r.text) + " at " + std::to_string(r.pixelSize) + ", outline " +
                     std::to_string(r.outline));
        const TextTextures::Rendered* expected = onTheSpot.Get(r);
        ASSERT_NE(expected, nullptr) << "no font under Fonts/ in the asset folders";
        const TextTextures::Rendered* got = sideBySide.Get(r);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->width, expected->width);
        EXPECT_EQ(got->height, expected->height);
        EXPECT_EQ(got->pixelSize, expected->pixelSize);
        EXPECT_EQ(got->outline, expected->outline);
        if (got->width == expected->width && got->height == expected->height) {
            EXPECT_EQ(PixelsOf(*got), PixelsOf(*expected));
        }
    }
    EXPECT_FALSE(sideBySide.pending()) << "rendered once, then kept";
}

TEST_F(TextWorkersTest, ATextThatRendersNothingIsNothingOnceDoneAndAnUnwaitedTextIsLetGo) {
    sdl::PictureDecoder workers(2);
    {
        TextTextures texts(renderer_, &workers);
        const auto breaks = Ask("\n\n", 40);  // only line breaks: SDL_ttf makes no surface
        EXPECT_EQ(texts.Get(breaks), nullptr);
        EXPECT_TRUE(texts.WaitForPending());
        EXPECT_EQ(texts.Get(breaks), nullptr);
        EXPECT_FALSE(texts.pending()) << "not asked for again";

        // Asked for and never waited on: rendered and freed with the cache.
        EXPECT_EQ(texts.Get(Ask("Shop", 40, 3)), nullptr);
        EXPECT_TRUE(texts.pending());
    }
    // The frame's end renders what is pending, so nothing is let go under a worker.
    TextTextures texts(renderer_, &workers);
    EXPECT_EQ(texts.Get(Ask("Levels", 40)), nullptr);
    texts.EndFrame();
    EXPECT_FALSE(texts.pending());
    EXPECT_NE(texts.Get(Ask("Levels", 40)), nullptr);
}

// Texts under the curtain are started on the workers and not waited for; the frame that shows
// them waits for whatever is not done by then, and gets the text rendered on the spot.
TEST_F(TextWorkersTest, TextsStartedWithoutAWaitArriveWhenAskedAgain) {
    TextTextures onTheSpot(renderer_);
    sdl::PictureDecoder workers(2);
    TextTextures texts(renderer_, &workers);
    for (const auto& r : Dialog())
        EXPECT_EQ(texts.Get(r), nullptr);
    texts.StartPending();
    EXPECT_FALSE(texts.pending()) << "nothing for this frame to wait for";
    texts.EndFrame();

    for (const auto& r : Dialog())
        texts.Get(r);  // done by now, or pending again
    texts.WaitForPending();
    for (const auto& r : Dialog()) {
        SCOPED_TRACE(r.text);
        const TextTextures::Rendered* got = texts.Get(r);
        const TextTextures::Rendered* expected = onTheSpot.Get(r);
        ASSERT_NE(got, nullptr);
        ASSERT_NE(expected, nullptr);
        ASSERT_EQ(got->width, expected->width);
        ASSERT_EQ(got->height, expected->height);
        EXPECT_EQ(PixelsOf(*got), PixelsOf(*expected));
    }
    EXPECT_FALSE(texts.pending());

    // Started and never asked for again: the cache still closes cleanly.
    EXPECT_EQ(texts.Get(Ask("Shop", 51, 3)), nullptr);
    texts.StartPending();
}

}  // namespace
