// The damaged areas of a frame: the boxes a partial redraw draws again. Each case is a frame before
// and after, made of unscaled copies (drawn the same under any clip) and stretched quads (never cut),
// and the boxes that must come out. Only the calls' textures and places matter here, so the textures
// are stand-ins that are never drawn.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdl/DamagedAreas.h"
#include "engine/sdl/DrawCalls.h"

using engine::sdl::DrawCalls;

namespace {

constexpr SDL_Rect kCanvas{0, 0, 400, 800};
constexpr long kLimit = 400L * 800 / 3;

SDL_Texture* Texture(int n) {
    return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(0x1000 * n));
}

// One call of a frame: a copy of texture n at rect, or (stretched) a quad over it that is not cut,
// with more quads in the same call (a sliced panel's border pieces).
struct Call {
    int texture;
    SDL_Rect at;
    bool stretched = false;
    std::vector<SDL_Rect> more = {};
};

DrawCalls Make(const std::vector<Call>& calls) {
    DrawCalls out;
    for (const Call& c : calls) {
        if (!c.stretched) {
            out.AddCopy(Texture(c.texture), SDL_BLENDMODE_BLEND, {0, 0, c.at.w, c.at.h}, {c.at.x, c.at.y});
            continue;
        }
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<SDL_Rect> quads{c.at};
        quads.insert(quads.end(), c.more.begin(), c.more.end());
        for (const SDL_Rect& q : quads) {
            const auto x0 = static_cast<float>(q.x), y0 = static_cast<float>(q.y);
            const auto x1 = static_cast<float>(q.x + q.w), y1 = static_cast<float>(q.y + q.h);
            const SDL_Color white{255, 255, 255, 255};
            const int base = static_cast<int>(vertices.size());
            vertices.insert(vertices.end(), {{{x0, y0}, white, {0, 0}},
                                             {{x1, y0}, white, {1, 0}},
                                             {{x1, y1}, white, {1, 1}},
                                             {{x0, y1}, white, {0, 1}}});
            for (int k : {0, 1, 2, 0, 2, 3})
                indices.push_back(base + k);
        }
        out.Add(Texture(c.texture), SDL_BLENDMODE_BLEND, vertices, indices);
    }
    return out;
}

// The pixels a stretched quad may touch: a pixel of margin round its corners.
SDL_Rect Margin(SDL_Rect r) {
    return {r.x - 1, r.y - 1, r.w + 2, r.h + 2};
}

struct Case {
    std::string name;
    std::vector<Call> before, after;
    bool found;                   // within the limit
    std::vector<SDL_Rect> boxes;  // in any order; over the limit, some of those found
};

const Call kBackdrop{1, {0, 0, 400, 800}};

TEST(DamagedAreasTest, BoxesCoverWhatChangedAndNoMore) {
    const SDL_Rect turned{150, 350, 100, 100};
    // A panel's border pieces round a hole, 200 pixels square: top (the call's first quad), bottom,
    // left, right.
    const std::vector<SDL_Rect> kBorder{{100, 280, 200, 20}, {100, 120, 20, 160}, {280, 120, 20, 160}};
    const std::vector<Case> cases = {
        {"nothing changed", {kBackdrop, {2, {10, 10, 50, 50}}}, {kBackdrop, {2, {10, 10, 50, 50}}}, true, {}},
        {"one picture moved a little: old and new places in one box",
         {kBackdrop, {2, {100, 100, 50, 50}}},
         {kBackdrop, {2, {104, 100, 50, 50}}},
         true,
         {{100, 100, 54, 50}}},
        {"two changes far apart, the same calls between them: two boxes",
         {kBackdrop, {2, {10, 10, 60, 30}}, {3, {0, 300, 400, 200}}, {4, {300, 740, 40, 40}}},
         {kBackdrop, {5, {10, 10, 60, 30}}, {3, {0, 300, 400, 200}}, {6, {300, 740, 40, 40}}},
         true,
         {{10, 10, 60, 30}, {300, 740, 40, 40}}},
        {"a change reaching into a stretched picture grows over all of it",
         {kBackdrop, {7, turned, true}, {2, {240, 440, 20, 20}}},
         {kBackdrop, {7, turned, true}, {3, {240, 440, 20, 20}}},
         true,
         {{149, 349, 111, 111}}},
        {"a change inside a sliced panel's border pieces does not grow over them",
         {kBackdrop, {7, {100, 100, 200, 20}, true, kBorder}, {2, {150, 150, 40, 40}}},
         {kBackdrop, {7, {100, 100, 200, 20}, true, kBorder}, {3, {150, 150, 40, 40}}},
         true,
         {{150, 150, 40, 40}}},
        {"a change reaching into a border piece grows over it, and so over the pieces it touches",
         {kBackdrop, {7, {100, 100, 200, 20}, true, kBorder}, {2, {110, 150, 40, 40}}},
         {kBackdrop, {7, {100, 100, 200, 20}, true, kBorder}, {3, {110, 150, 40, 40}}},
         true,
         {{99, 99, 202, 202}}},
        {"grown boxes that come to meet become one",
         {kBackdrop, {7, {100, 100, 200, 40}, true}, {2, {90, 90, 20, 20}}, {3, {290, 130, 20, 20}}},
         {kBackdrop, {7, {100, 100, 200, 40}, true}, {4, {90, 90, 20, 20}}, {5, {290, 130, 20, 20}}},
         true,
         {{90, 90, 220, 60}}},
        {"a call fewer: everything between the common start and end, old and new",
         {kBackdrop, {2, {10, 10, 20, 20}}, {3, {300, 700, 20, 20}}, {4, {100, 400, 10, 10}}},
         {kBackdrop, {4, {100, 400, 10, 10}}},
         true,
         {{10, 10, 20, 20}, {300, 700, 20, 20}}},
        {"a change under a dimmer over everything is the whole canvas",
         {kBackdrop, {2, {10, 10, 20, 20}}, {8, {0, 0, 400, 800}, true}},
         {kBackdrop, {3, {10, 10, 20, 20}}, {8, {0, 0, 400, 800}, true}},
         false,
         {kCanvas}},
        {"two big changes together over the limit: the first is enough to tell",
         {kBackdrop, {2, {0, 0, 400, 300}}, {3, {0, 500, 400, 300}}},
         {kBackdrop, {4, {0, 0, 400, 300}}, {5, {0, 500, 400, 300}}},
         false,
         {{0, 0, 400, 300}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DrawCalls before = Make(c.before), after = Make(c.after);
        std::vector<SDL_Rect> boxes;
        EXPECT_EQ(
            engine::sdl::FindDamagedAreas(after, before, after.CommonPrefix(before), kCanvas, kLimit, boxes),
            c.found);
        // Over the limit the search may stop early: the boxes found so far are over it already.
        if (c.found) {
            ASSERT_EQ(boxes.size(), c.boxes.size());
        }
        for (const SDL_Rect& want : c.boxes) {
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const SDL_Rect& box) { return SDL_RectEquals(&box, &want); }))
                << "no box at " << want.x << "," << want.y << " " << want.w << "x" << want.h;
        }
    }
}

TEST(DamagedAreasTest, StretchedPicturesAreTakenWithTheirMargin) {
    // A stretched quad's own bounds carry a pixel of margin: the box over a moved one holds both.
    const SDL_Rect was{100, 100, 40, 40}, now{120, 100, 40, 40};
    const DrawCalls before = Make({kBackdrop, {2, was, true}}), after = Make({kBackdrop, {2, now, true}});
    std::vector<SDL_Rect> boxes;
    ASSERT_TRUE(engine::sdl::FindDamagedAreas(after, before, 1, kCanvas, kLimit, boxes));
    ASSERT_EQ(boxes.size(), 1u);
    SDL_Rect both;
    const SDL_Rect a = Margin(was), b = Margin(now);
    SDL_UnionRect(&a, &b, &both);
    EXPECT_TRUE(SDL_RectEquals(&boxes.front(), &both));
}

}  // namespace
