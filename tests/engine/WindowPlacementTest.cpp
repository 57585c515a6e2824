// The window's place between runs: kept when it still fits the screens, the centred portrait
// fallback otherwise, and a stored file that is not a placement reads as none.
#include <gtest/gtest.h>

#include "engine/WindowPlacement.h"

using namespace engine;

namespace {

const std::vector<WindowRect> kOneDisplay = {{0, 0, 1920, 1040}};
// The second display begins at x = 1920, where the first one ends, so a window at x = 2000 lies
// wholly on the second and on no display once that is gone.
const std::vector<WindowRect> kTwoDisplays = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};
// A portrait window at 90 % of 1040, centred on the first display.
const WindowRect kFallback = {(1920 - 526) / 2, (1040 - 936) / 2, 526, 936};

TEST(WindowPlacement, KeepsAWindowThatStillFitsAndFallsBackOtherwise) {
    struct Case {
        const char* what;
        std::optional<WindowPlacement> stored;
        std::vector<WindowRect> displays;
        WindowRect expected;
    };
    // The last two cases mark what counts as reachable. At y = -600 the lower 300 rows are still
    // visible but the title bar is not, so the place is dropped. At x = 1700 only 220 of 600
    // columns show, yet the title can be grabbed and the place is kept.
    const Case cases[] = {
        {"nothing stored", std::nullopt, kOneDisplay, kFallback},
        {"a fitting window", WindowPlacement{{100, 50, 600, 900}}, kOneDisplay, {100, 50, 600, 900}},
        {"on the second display", WindowPlacement{{2000, 20, 500, 900}}, kTwoDisplays, {2000, 20, 500, 900}},
        {"that display is gone", WindowPlacement{{2000, 20, 500, 900}}, kOneDisplay, kFallback},
        {"taller than its display", WindowPlacement{{0, 0, 700, 1300}}, kOneDisplay, kFallback},
        {"below the minimum size", WindowPlacement{{10, 10, 200, 300}}, kOneDisplay, kFallback},
        {"title bar off the top", WindowPlacement{{100, -600, 600, 900}}, kOneDisplay, kFallback},
        {"mostly off to the right, title still reachable",
         WindowPlacement{{1700, 100, 600, 900}},
         kOneDisplay,
         {1700, 100, 600, 900}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseWindowPlacement(c.stored, c.displays).rect, c.expected) << c.what;
}

// The flag and the rectangle are judged separately: (5000, 5000) is off the display and replaced,
// while fullscreen carries over.
TEST(WindowPlacement, FullscreenIsKeptEvenWhenThePlaceIsNot) {
    const WindowPlacement stored{{5000, 5000, 600, 900}, true};
    const WindowPlacement chosen = ChooseWindowPlacement(stored, kOneDisplay);
    EXPECT_TRUE(chosen.fullscreen);
    EXPECT_EQ(chosen.rect, kFallback);
}

// The negative x must survive the trip, since a window may hang over the left edge. The bad texts
// cover broken JSON, a missing member, a number given as text, a fraction and a height too large
// for a 32-bit int.
TEST(WindowPlacement, TextRoundTripsAndBadTextIsNone) {
    const WindowPlacement p{{-12, 34, 560, 990}, true};
    EXPECT_EQ(ParseWindowPlacement(WindowPlacementText(p)), p);
    for (const char* bad :
         {"", "{", "[]", "null", R"({"x":1,"y":2,"width":3})", R"({"x":"1","y":2,"width":300,"height":500})",
          R"({"x":1.5,"y":2,"width":300,"height":500})", R"({"x":1,"y":2,"width":300,"height":99999999999})"})
        EXPECT_FALSE(ParseWindowPlacement(bad)) << bad;
    // A missing or odd fullscreen flag means windowed.
    const auto windowed = ParseWindowPlacement(R"({"x":1,"y":2,"width":300,"height":500,"fullscreen":7})");
    // Must hold before the dereference below.
    ASSERT_TRUE(windowed);
    EXPECT_FALSE(windowed->fullscreen);
}

}  // namespace
