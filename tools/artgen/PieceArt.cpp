// The art of one board square: the wooden block face of each theme, the empty board cell it drops
// into, the heart and crown marks, the tray's three-dimensional cell looks with their side shadows,
// the drop shadow of a falling block and the challenge board's cells.
//
// Sizes follow the layout: a block is 94 units (the 10 x 10 pitch; the 8 x 8 board scales it by
// 1.25 to 118), drawn at 128 px so it stays crisp at 118. A tray look is the 94-unit face plus a
// 16-unit margin on every side for its lid and side, so its centre is the cell's centre.
#include <cmath>
#include <string>

#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Relief.h"
#include "tools/artgen/Theme.h"

namespace artgen {
namespace {

constexpr float kBlockUnits = 94;
constexpr int kBlockPixels = 128;

Surface WoodSurface(const WoodStyle& wood, uint32_t seed, bool alongY = false) {
    return {[wood, seed, alongY](Vec2 p) { return WoodAt(wood, p, seed, alongY); }};
}

Image Block(const Theme& theme) {
    Image image(kBlockPixels, kBlockPixels);
    const View view = SquareView(kBlockUnits, kBlockPixels);
    Surface face = WoodSurface(theme.block, 11);
    face.bevel = 10, face.height = 0.55f, face.rim = 0.45f, face.sheen = 0.12f;
    PaintRelief(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {47, 47}, {45.5f, 45.5f}, 11);
        },
        face);
    return image;
}

Image Cell(const WoodStyle& wood, float units, int pixels, uint32_t seed) {
    Image image(pixels, pixels);
    const View view = SquareView(units, pixels);
    Surface slot = WoodSurface(wood, seed);
    slot.bevel = units * 0.09f, slot.height = -0.55f, slot.rim = 0.25f, slot.sheen = -0.06f;
    const float h = units / 2;
    PaintRelief(
        image, view,
        [h](Vec2 p) {
            return RoundedBox(p, {h, h}, {h - 1.5f, h - 1.5f}, h * 0.16f);
        },
        slot);
    return image;
}

// A heart mark: glossy red, raised, with a white catch-light.
Image Mark(const Theme& theme, bool crown) {
    constexpr float units = 60;
    constexpr int pixels = 96;
    Image image(pixels, pixels);
    const View view = SquareView(units, pixels);
    Shape shape;
    if (crown) {
        const std::vector<Vec2> outline{{9, 45}, {6, 19}, {19, 30}, {30, 12}, {41, 30}, {54, 19}, {51, 45}};
        shape = [outline](Vec2 p) {
            float d = Polygon(p, outline);
            for (Vec2 tip : {Vec2{6, 18}, Vec2{30, 11}, Vec2{54, 18}})
                d = std::min(d, Circle(p, tip, 4));
            return std::min(d, RoundedBox(p, {30, 47}, {22, 4.5f}, 2.5f)) - 0.5f;
        };
    } else {
        shape = [](Vec2 p) { return Heart(p, {30, 31}, 44); };
    }
    PaintShadow(
        image, view,
        [&](Vec2 p) {
            return shape({p.x, p.y - 2.5f});
        },
        Hex(0x2a1608, 0.45f), 3);
    const Colour base = crown ? theme.crown : theme.heart;
    Surface gloss{[base](Vec2 p) { return Scaled(base, 1.12f - p.y / 60 * 0.3f); }};
    gloss.bevel = 7, gloss.height = 0.6f, gloss.rim = 0.45f, gloss.sheen = 0;
    PaintRelief(image, view, shape, gloss);
    // Catch-light: a small soft white ellipse near the top left of the shape.
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const Vec2 p = view.Point(x, y);
            const Vec2 spot = crown ? Vec2{19, 37} : Vec2{19, 22};
            const float e = std::hypot((p.x - spot.x) / 6.5f, (p.y - spot.y) / 3.8f);
            if (shape(p) < -2) image.Blend(x, y, Hex(0xffffff, 0.55f * (1 - SmoothStep(0.4f, 1, e))));
        }
    return image;
}

// The tray looks. The lid strip above the face and, for pieces standing left or right of the
// middle, a side strip: cells are drawn bottom row first and left to right (right to left in the
// right slot), so a neighbour drawn later covers the lid and side where they would be hidden.
enum class Lean { Straight, SideLeft, SideRight, LeanRight, LeanLeft };

constexpr float kLookUnits = 126;
constexpr int kLookPixels = 160;
constexpr float kFaceLow = 16, kFaceHigh = 110, kDepth = 14;

Image TrayLook(const Theme& theme, Lean lean) {
    Image image(kLookPixels, kLookPixels);
    const View view = SquareView(kLookUnits, kLookPixels);
    const float shift = lean == Lean::LeanRight ? 11.f : lean == Lean::LeanLeft ? -11.f : 0.f;
    const std::vector<Vec2> lid{{kFaceLow, kFaceLow + 1},
                                {kFaceHigh, kFaceLow + 1},
                                {kFaceHigh + shift, kFaceLow - kDepth},
                                {kFaceLow + shift, kFaceLow - kDepth}};
    Surface top = WoodSurface(theme.block, 5);
    top.colour = [wood = theme.block](Vec2 p) { return Scaled(WoodAt(wood, p, 5), 1.18f); };
    top.bevel = 2, top.height = 0.2f, top.rim = 0.35f, top.sheen = 0;
    PaintRelief(
        image, view, [lid](Vec2 p) { return Polygon(p, lid); }, top);
    // Side strips: the leaning looks show the whole side of the cell; the middle slot's end cells a
    // narrow bevelled end.
    std::vector<Vec2> side;
    if (lean == Lean::LeanRight)
        side = {{kFaceHigh - 1, kFaceLow},
                {kFaceHigh + shift, kFaceLow - kDepth},
                {kFaceHigh + shift, kFaceHigh - kDepth},
                {kFaceHigh - 1, kFaceHigh}};
    if (lean == Lean::LeanLeft)
        side = {{kFaceLow + 1, kFaceLow},
                {kFaceLow + shift, kFaceLow - kDepth},
                {kFaceLow + shift, kFaceHigh - kDepth},
                {kFaceLow + 1, kFaceHigh}};
    if (!side.empty()) {
        Surface flank{[wood = theme.block](Vec2 p) { return Scaled(WoodAt(wood, p, 9, true), 0.68f); }};
        flank.bevel = 2, flank.height = 0.15f, flank.rim = 0.35f, flank.sheen = 0;
        PaintRelief(
            image, view, [side](Vec2 p) { return Polygon(p, side); }, flank);
    }
    Surface face = WoodSurface(theme.block, 11);
    face.bevel = 8, face.height = 0.5f, face.rim = 0.45f, face.sheen = 0.1f;
    const float left = lean == Lean::SideLeft ? 5.f : 0.f, right = lean == Lean::SideRight ? 5.f : 0.f;
    PaintRelief(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {63, 63}, {47, 47}, 6);
        },
        face);
    if (left > 0 || right > 0) {
        // The end of a row in the middle slot: a darker bevelled end grain on its open side.
        const float x0 = left > 0 ? kFaceLow : kFaceHigh - right;
        Surface end{[wood = theme.block](Vec2 p) { return Scaled(WoodAt(wood, p, 9, true), 0.78f); }};
        end.bevel = 2, end.height = 0.2f, end.rim = 0.3f, end.sheen = 0;
        PaintRelief(
            image, view,
            [x0](Vec2 p) {
                return RoundedBox(p, {x0 + 2.5f, 63}, {2.5f, 46}, 1.5f);
            },
            end);
    }
    return image;
}

// The soft shadow a tray piece casts beside its bottom row (placed one cell to the side, 18 units
// down, under the cell look).
Image SideShadow(bool left) {
    Image image(kLookPixels, kLookPixels);
    const View view = SquareView(kLookUnits, kLookPixels);
    const float edge = left ? kLookUnits : 0;
    PaintShadow(
        image, view,
        [edge](Vec2 p) {
            return RoundedBox(p, {edge, 58}, {34, 40}, 16);
        },
        Hex(0x1e1008, 0.45f), 10);
    return image;
}

Image BlockShadow() {
    constexpr float units = 140;
    constexpr int pixels = 176;
    Image image(pixels, pixels);
    PaintShadow(
        image, SquareView(units, pixels),
        [](Vec2 p) {
            return RoundedBox(p, {70, 70}, {45, 45}, 12);
        },
        Hex(0x1a0d05, 0.5f), 10);
    return image;
}

}  // namespace

void AddPieceArt(std::vector<Artwork>& list) {
    for (const Theme& theme : Themes()) {
        const std::string base = "Sprites/Themes/" + theme.name + "/";
        list.push_back({base + "Block", [&theme] { return Block(theme); }});
        list.push_back({base + "Cell", [&theme] { return Cell(theme.cell, kBlockUnits, kBlockPixels, 3); }});
        list.push_back({base + "Heart", [&theme] { return Mark(theme, false); }});
        list.push_back({base + "Crown", [&theme] { return Mark(theme, true); }});
        const std::pair<const char*, Lean> looks[] = {{"MidWidget", Lean::Straight},
                                                      {"MidLeftWidget", Lean::SideLeft},
                                                      {"MidRightWidget", Lean::SideRight},
                                                      {"LeftWidget", Lean::LeanRight},
                                                      {"RightWidget", Lean::LeanLeft}};
        for (const auto& [name, lean] : looks)
            list.push_back(
                {base + "3DWidget/" + name, [&theme, lean = lean] { return TrayLook(theme, lean); }});
    }
    list.push_back({"Sprites/Common/3DWidget/LeftShadow", [] { return SideShadow(true); }});
    list.push_back({"Sprites/Common/3DWidget/RightShadow", [] { return SideShadow(false); }});
    list.push_back({"Sprites/Common/BlockShadow", [] { return BlockShadow(); }});
    // The challenge board: eight cells cut from one warm board, so neighbours differ like real planks.
    static const WoodStyle challengeWood{Hex(0xd9a066), Hex(0xa4673a), 9, 1, 0.25f};
    for (uint32_t i = 0; i < 8; ++i)
        list.push_back({"Sprites/Challenge/Cells/Cell" + std::to_string(i),
                        [i] { return Cell(challengeWood, 118, 128, 40 + i * 13); }});
}

}  // namespace artgen
