// Framed woodwork: the board panel of each theme, the dialog frame, the wooden buttons and the two
// board-size emblems. Frames are four mitred lengths whose grain runs along each side, as a joiner
// would cut them, which is also what keeps a 9-slice edge looking right when it is stretched.
#include <algorithm>
#include <cmath>
#include <string>

#include "tools/artgen/Catalogue.h"
#include "tools/artgen/Relief.h"
#include "tools/artgen/Theme.h"

namespace artgen {
namespace {

struct FrameSpec {
    float width, height;  // layout units
    int pixelsWide, pixelsHigh;
    float border;  // width of the frame's wood
    float radius;  // outer corner radius
    WoodStyle wood;
    std::function<Colour(Vec2)> inside;  // the panel inside the frame
    float insideHeight;                  // relief of the inside: negative for a recessed bed
};

// The side of a mitred frame a point belongs to: 0 top, 1 bottom, 2 left, 3 right.
int MitredSide(Vec2 p, float width, float height) {
    const float top = p.y, bottom = height - p.y, left = p.x, right = width - p.x;
    const float m = std::min({top, bottom, left, right});
    return m == top ? 0 : m == bottom ? 1 : m == left ? 2 : 3;
}

Image Frame(const FrameSpec& s) {
    Image image(s.pixelsWide, s.pixelsHigh);
    const View view{s.width / static_cast<float>(s.pixelsWide), {0, 0}};
    const Vec2 centre{s.width / 2, s.height / 2};
    const Vec2 half{s.width / 2 - 1, s.height / 2 - 1};
    const Vec2 innerHalf{half.x - s.border, half.y - s.border};
    const float innerRadius = std::max(2.f, s.radius - s.border * 0.6f);
    PaintShadow(
        image, view,
        [&](Vec2 p) {
            return RoundedBox({p.x, p.y - 2}, centre, {half.x - 2, half.y - 3}, s.radius);
        },
        Hex(0x1a0d05, 0.5f), 3);
    Surface frame{[&s](Vec2 p) {
        const int side = MitredSide(p, s.width, s.height);
        Colour c = WoodAt(s.wood, p, 60 + static_cast<uint32_t>(side) * 17, side >= 2);
        // A hairline at the mitre joints.
        const float dx = std::min(p.x, s.width - p.x), dy = std::min(p.y, s.height - p.y);
        if (dx < s.border + 2 && dy < s.border + 2)
            c = Scaled(c, 0.8f + 0.2f * SmoothStep(0, 1.2f, std::abs(dx - dy)));
        return c;
    }};
    frame.bevel = s.border * 0.35f, frame.height = 0.5f, frame.rim = 0.5f, frame.sheen = 0.06f;
    PaintRelief(
        image, view, [&](Vec2 p) { return RoundedBox(p, centre, half, s.radius); }, frame);
    Surface bed{s.inside};
    bed.bevel = std::max(4.f, s.border * 0.3f), bed.height = s.insideHeight, bed.rim = 0.4f, bed.sheen = 0;
    PaintRelief(
        image, view, [&](Vec2 p) { return RoundedBox(p, centre, innerHalf, innerRadius); }, bed);
    return image;
}

Image Board(const Theme& theme) {
    // The 10 x 10 grid (94-unit pitch) and the 8 x 8 grid (118) are both about 940 units wide, so one
    // panel serves both: a 30-unit frame around a 940-unit bed.
    const WoodStyle bedWood{Scaled(theme.board.light, 0.72f), Scaled(theme.board.dark, 0.72f), 12, 0.6f,
                            0.2f};
    return Frame({1000, 1000, 1000, 1000, 30, 34, theme.board,
                  [bedWood](Vec2 p) { return WoodAt(bedWood, p, 77); }, -0.5f});
}

Image DialogFrame() {
    const WoodStyle wood{Hex(0xb97a45), Hex(0x7a4622), 10, 1, 0.3f};
    return Frame({192, 192, 256, 256, 34, 30, wood, [](Vec2) { return Hex(0xfbecd0); }, -0.3f});
}

Image DialogPanel() {
    // An inset panel for rows inside a dialog: a lighter wood tablet, no grain so it stretches freely.
    const WoodStyle wood{Hex(0xe2b783), Hex(0xc08e5c), 10, 1, 0.2f};
    return Frame({96, 96, 128, 128, 10, 14, wood, [](Vec2) { return Hex(0xf3dcb6); }, -0.25f});
}

Image PlankButton() {
    const WoodStyle wood{Hex(0xe0a562), Hex(0xa8652f), 8, 1, 0.3f};
    Image image(256, 128);
    const View view{240.f / 256, {0, 0}};
    PaintShadow(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {120, 64}, {112, 50}, 26);
        },
        Hex(0x1a0d05, 0.45f), 4);
    Surface face{[wood](Vec2 p) { return WoodAt(wood, p, 91); }};
    face.bevel = 12, face.height = 0.6f, face.rim = 0.5f, face.sheen = 0.15f;
    PaintRelief(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {120, 58}, {114, 50}, 26);
        },
        face);
    return image;
}

Image RoundButton() {
    const WoodStyle wood{Hex(0xe0a562), Hex(0xa8652f), 7, 1.2f, 0.3f};
    constexpr int pixels = 192;
    Image image(pixels, pixels);
    const View view = SquareView(160, pixels);
    PaintShadow(
        image, view,
        [](Vec2 p) {
            return Circle(p, {80, 84}, 72);
        },
        Hex(0x1a0d05, 0.45f), 4);
    Surface face{[wood](Vec2 p) { return WoodAt(wood, p, 93); }};
    face.bevel = 14, face.height = 0.6f, face.rim = 0.5f, face.sheen = 0.15f;
    PaintRelief(
        image, view,
        [](Vec2 p) {
            return Circle(p, {80, 78}, 74);
        },
        face);
    return image;
}

// A wooden plaque with an n x n grid of little inlaid squares: the board size at a glance, no text.
Image Emblem(int n) {
    const WoodStyle wood{Hex(0xb97a45), Hex(0x7a4622), 9, 1, 0.3f};
    constexpr float units = 160;
    constexpr int pixels = 192;
    Image image(pixels, pixels);
    const View view = SquareView(units, pixels);
    PaintShadow(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {80, 83}, {74, 74}, 22);
        },
        Hex(0x1a0d05, 0.45f), 3);
    Surface plaque{[wood](Vec2 p) { return WoodAt(wood, p, 95); }};
    plaque.bevel = 10, plaque.height = 0.55f, plaque.rim = 0.5f, plaque.sheen = 0.1f;
    PaintRelief(
        image, view,
        [](Vec2 p) {
            return RoundedBox(p, {80, 80}, {76, 76}, 22);
        },
        plaque);
    const float grid = 104, pitch = grid / static_cast<float>(n), half = pitch * 0.4f;
    const float start = 80 - grid / 2 + pitch / 2;
    Surface tile{[](Vec2) { return Hex(0xf6d49a); }};
    tile.bevel = std::max(1.5f, half * 0.35f), tile.height = 0.45f, tile.rim = 0.35f, tile.sheen = 0;
    PaintRelief(
        image, view,
        [=](Vec2 p) {
            const float ix = std::clamp(std::round((p.x - start) / pitch), 0.f, n - 1.f);
            const float iy = std::clamp(std::round((p.y - start) / pitch), 0.f, n - 1.f);
            return RoundedBox(p, {start + ix * pitch, start + iy * pitch}, {half, half}, half * 0.3f);
        },
        tile);
    return image;
}

}  // namespace

void AddWoodworkArt(std::vector<Artwork>& list) {
    for (const Theme& theme : Themes())
        list.push_back({"Sprites/Themes/" + theme.name + "/Board", [&theme] { return Board(theme); }});
    list.push_back({"Sprites/Dialog/Frame", [] { return DialogFrame(); }});
    list.push_back({"Sprites/Dialog/Panel", [] { return DialogPanel(); }});
    list.push_back({"Sprites/UI/Buttons/WoodPlank", [] { return PlankButton(); }});
    list.push_back({"Sprites/UI/Buttons/WoodRound", [] { return RoundButton(); }});
    list.push_back({"Sprites/UI/Emblems/Ten", [] { return Emblem(10); }});
    list.push_back({"Sprites/UI/Emblems/Eight", [] { return Emblem(8); }});
}

}  // namespace artgen
