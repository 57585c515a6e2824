// Outlined texts draw two passes, the outline and the fill on top. Both must break their lines in the
// same places: an outline wrapped on its own, with its wider glyphs, broke a one-line title onto two
// lines and left a ghost of it round the fill.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "engine/sdl/LineBreaks.h"
#include "engine/sdl/TextTextures.h"

using namespace engine;

namespace {

// Ten units a character, so widths read off the strings.
int TenPerCharacter(const std::string& line) {
    return static_cast<int>(line.size()) * 10;
}

TEST(LineBreaksTest, BreaksAtTheLastSpaceThatFits) {
    struct Case {
        const char* text;
        int width;
        const char* expected;
    };
    const Case cases[] = {
        {"New Challenge!", 0, "New Challenge!"},     // no width: only the text's own breaks
        {"New Challenge!", 140, "New Challenge!"},   // exactly fits
        {"New Challenge!", 139, "New\nChallenge!"},  // one unit short
        {"a bb ccc dddd", 60, "a bb\nccc\ndddd"},
        {"unbreakable", 30, "unbreakable"},         // a long word keeps its line, uncut
        {"one\ntwo three", 70, "one\ntwo\nthree"},  // own breaks stay, and start a fresh line
        {"one\n\ntwo", 100, "one\n\ntwo"},          // an empty line stays
        {"", 50, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sdl::BreakLines(c.text, c.width, TenPerCharacter), c.expected)
            << '"' << c.text << "\" at " << c.width;
}

// The real font through SDL_ttf: a title in a box exactly as wide as its plain glyphs.
class OutlinedTextTest : public ::testing::Test {
  protected:
    OutlinedTextTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        Resources::SetAssetRoots({BP_GENERATED_ASSETS, BP_SOURCE_ASSETS});
    }
    ~OutlinedTextTest() override {
        Resources::SetAssetRoots({});
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(OutlinedTextTest, AnOutlinedTitleStaysOnTheOneLineItsFillTakes) {
    sdl::TextTextures texts(renderer_);
    sdl::TextTextures::Request request;
    request.text = "New Challenge!";
    request.pixelSize = 76;
    const sdl::TextTextures::Rendered* unwrapped = texts.Get(request);
    ASSERT_NE(unwrapped, nullptr) << "no font under Fonts/ in the asset folders";
    const int oneLine = unwrapped->height;

    request.wrapWidth = unwrapped->width;
    const sdl::TextTextures::Rendered* fill = texts.Get(request);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->height, oneLine);

    request.outline = 4;
    const sdl::TextTextures::Rendered* outline = texts.Get(request);
    ASSERT_NE(outline, nullptr);
    EXPECT_LE(outline->height, oneLine + 2 * request.outline) << "the outline broke onto a second line";
    EXPECT_GE(outline->width, fill->width);

    // One unit narrower and both passes take two lines, together.
    request.wrapWidth = unwrapped->width - 1;
    request.outline = 0;
    const int twoLines = texts.Get(request)->height;
    EXPECT_GT(twoLines, oneLine * 3 / 2);
    request.outline = 4;
    EXPECT_LE(texts.Get(request)->height, twoLines + 2 * request.outline);
}

}  // namespace
