// artpreview: draws every sprite of assets/ART.md into labelled contact sheets, and one mock-up per
// board theme (backdrop, board, cells, blocks with marks, tray pieces with their 3D looks, icons), so
// the art can be judged as a player sees it. Sprites are loaded the way the game loads them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/artpreview/ArtTable.h"
#include "tools/artpreview/Sprites.h"

namespace {

using artpreview::AssetFolders;
using artpreview::DrawScaled;

// Lets a unique_ptr own an SDL surface, so early returns and skipped sprites release it without
// explicit calls.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The colour is packed as 0xRRGGBBAA: 0x3a2a1fff is red 0x3a, green 0x2a, blue 0x1f and fully
// opaque.
Surface Blank(int w, int h, Uint32 rgba) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr,
                 SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
    return s;
}

void Label(SDL_Surface* target, TTF_Font* font, const std::string& text, int x, int y) {
    // The font is optional: without it the sheets are still drawn, only unlabelled.
    if (!font) return;
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 245, 225, 255});
    if (!t) return;
    SDL_Rect where{x, y, t->w, t->h};
    SDL_BlitSurface(t, nullptr, target, &where);
    SDL_FreeSurface(t);
}

// Every row of the table, ten to a line, over a checkerboard so transparency shows.
int ContactSheets(const std::vector<artpreview::ArtRow>& rows, const AssetFolders& folders, TTF_Font* font,
                  const std::filesystem::path& out) {
    // A 170-pixel box in a 190-pixel cell leaves 10 pixels on each side, and every line gets 24
    // extra pixels of height for the label. A full sheet is 48 / 8 = 6 lines, which makes it 1520
    // x 1284 pixels.
    constexpr int cell = 190, box = 170, columns = 8, perSheet = 48;
    int failures = 0;
    for (size_t first = 0, sheet = 1; first < rows.size(); first += perSheet, ++sheet) {
        const size_t count = std::min<size_t>(perSheet, rows.size() - first);
        // Rounds up so that a part-filled line still gets its height: 10 sprites need (10 + 7) / 8
        // = 2 lines.
        const int lines = static_cast<int>((count + columns - 1) / columns);
        Surface page = Blank(columns * cell, lines * (cell + 24), 0x3a2a1fff);
        for (size_t i = 0; i < count; ++i) {
            const auto& row = rows[first + i];
            const int x = static_cast<int>(i % columns) * cell + 10,
                      y = static_cast<int>(i / columns) * (cell + 24) + 8;
            for (int cy = 0; cy < box; cy += 10)
                for (int cx = 0; cx < box; cx += 10) {
                    SDL_Rect square{x + cx, y + cy, 10, 10};
                    // Neighbouring squares differ by 10 in one coordinate, so the parity flips at
                    // each step both across and down.
                    const bool dark = ((cx + cy) / 10) % 2;
                    SDL_FillRect(page.get(), &square,
                                 dark ? SDL_MapRGB(page->format, 120, 120, 120)
                                      : SDL_MapRGB(page->format, 160, 160, 160));
                }
            std::string problem;
            // An SVG is rasterised at its full layout size here and shrunk afterwards, together
            // with the PNGs, to fit the box.
            Surface sprite(artpreview::LoadSprite(folders, row.path, row.width, row.height, problem));
            if (!sprite) {
                std::fprintf(stderr, "artpreview: %s\n", problem.c_str());
                ++failures;
                // The slot keeps its bare checkerboard and the later sprites keep their places, so
                // a gap on the sheet marks a sprite that did not load.
                continue;
            }
            // Capped at 1, so small sprites are shown at layout size and only large ones shrink:
            // 340 x 170 gets scale 0.5 and becomes 170 x 85. The table reader rejects sizes of
            // zero or less, so the divisions are sound.
            const double scale =
                std::min({1.0, static_cast<double>(box) / row.width, static_cast<double>(box) / row.height});
            // At least one pixel each way, because DrawScaled draws nothing for an empty rectangle
            // and a very thin sprite would vanish.
            const int w = std::max(1, static_cast<int>(row.width * scale)),
                      h = std::max(1, static_cast<int>(row.height * scale));
            DrawScaled(page.get(), sprite.get(), {x + (box - w) / 2, y + (box - h) / 2, w, h});
            // Drops the first folder of the path. Without a slash, find gives npos, and npos + 1
            // wraps to 0, which keeps the whole name.
            std::string name = row.path.substr(row.path.find('/') + 1);
            // Keeps the tail, where sibling paths differ, and holds the label to 26 characters:
            // "Themes/Grass/3DWidget/MidRightWidget" becomes "...3DWidget/MidRightWidget".
            if (name.size() > 26) name = "..." + name.substr(name.size() - 23);
            Label(page.get(), font, name, x, y + box + 4);
        }
        const auto file = out / ("sheet_" + std::to_string(sheet) + ".png");
        // A sheet that cannot be written counts as a failure like a missing sprite, and the
        // remaining sheets are still made.
        if (IMG_SavePNG(page.get(), file.string().c_str()) != 0) ++failures;
    }
    return failures;
}

// A mock-up of one board scene on the 1080 x 1920 canvas (y down, units = pixels).
class Scene {
  public:
    Scene(const AssetFolders& folders) : folders_(folders), page_(Blank(1080, 1920, 0x000000ff)) {}

    // Draws `path` centred at (x, y) with the given size in layout units.
    void Put(const std::string& path, double x, double y, double w, double h) {
        std::string problem;
        // Sizes round to the nearest pixel, so 75.6 becomes 76 and 117.5 becomes 118. The same
        // rounded size is used for rasterising an SVG and for drawing, which lets DrawScaled copy
        // it without a second resampling.
        const int pw = static_cast<int>(w + 0.5), ph = static_cast<int>(h + 0.5);
        Surface s(artpreview::LoadSprite(folders_, path, pw, ph, problem));
        if (!s) {
            std::fprintf(stderr, "artpreview: %s\n", problem.c_str());
            // A missing sprite is counted and skipped so that the rest of the scene can still be
            // judged.
            ++failures_;
            return;
        }
        DrawScaled(page_.get(), s.get(), {static_cast<int>(x - w / 2), static_cast<int>(y - h / 2), pw, ph});
    }
    // A 9-slice sprite (a PNG, `border` pixels each side) drawn at (x, y) w x h, its corners at `scale`.
    void PutSliced(const std::string& path, double x, double y, double w, double h, int border,
                   double scale) {
        std::string problem;
        // No size is asked for: a PNG loads at its own pixel size, which is the unit `border` is
        // measured in.
        Surface s(artpreview::LoadSprite(folders_, path, 0, 0, problem));
        if (!s) {
            std::fprintf(stderr, "artpreview: %s\n", problem.c_str());
            ++failures_;
            return;
        }
        artpreview::DrawNineSlice(page_.get(), s.get(),
                                  {static_cast<int>(x - w / 2), static_cast<int>(y - h / 2),
                                   static_cast<int>(w), static_cast<int>(h)},
                                  border, scale);
    }
    // The scene keeps ownership, so the pointer is good only while the scene lives.
    SDL_Surface* Page() { return page_.get(); }
    int Failures() const { return failures_; }

  private:
    AssetFolders folders_;
    Surface page_;
    int failures_ = 0;
};

// Paints one board scene from back to front; each Put covers what came before, so the order of the
// calls is the layering. `size` is 10 or 8, and anything other than 10 gets the 8 x 8 layout.
// Returns the number of sprites that could not be loaded.
int ThemeMockup(const std::string& theme, int size, const AssetFolders& folders,
                const std::filesystem::path& out) {
    Scene scene(folders);
    const std::string t = "Sprites/Themes/" + theme + "/";
    scene.Put(t + "Background", 540, 960, 1080, 1920);
    // Top bar: pause, emblem, trophy and coin.
    scene.Put("Sprites/UI/Buttons/WoodRound", 90, 120, 110, 110);
    // Centred 4 pixels higher than the button, whose face sits slightly above the middle of its
    // picture to leave room for the shadow.
    scene.Put("Sprites/Icons/Pause", 90, 116, 64, 64);
    scene.Put("Sprites/UI/Emblems/" + std::string(size == 10 ? "Ten" : "Eight"), 540, 140, 130, 130);
    scene.Put("Sprites/Icons/Trophy", 330, 130, 80, 80);
    scene.Put("Sprites/UI/Progress/Frame", 820, 120, 300, 60);
    scene.Put("Sprites/Icons/Coin", 700, 120, 80, 80);
    scene.Put("Sprites/Icons/Heart", 420, 300, 72, 72);
    scene.Put("Sprites/Icons/Crown", 660, 300, 72, 72);
    // The board with a few blocks and marks.
    const double pitch = size == 10 ? 94 : 118, cx = 540, cy = 860;
    scene.Put(t + "Board", cx, cy, 1000, 1000);
    // Offset from the board's centre to the centre of the first cell. For 8 cells it is -118 * 7 /
    // 2 = -413, so columns run from x = 127 to 953; for 10 it is -94 * 9 / 2 = -423, from 117 to
    // 963.
    const double origin = -pitch * (size - 1) / 2;
    for (int r = 0; r < size; ++r)
        for (int c = 0; c < size; ++c) {
            const double x = cx + origin + c * pitch, y = cy + origin + r * pitch;
            // Drawn under filled squares too, as it would show through any transparent part of a
            // block.
            scene.Put(t + "Cell", x, y, pitch, pitch);
            // The bottom three rows are filled except where column + row is a multiple of 4, so
            // row 9 has gaps at columns 3 and 7. Row 2 adds a separate bar over columns 2 to 5.
            const bool filled = r >= size - 3 ? (c + r) % 4 != 0 : (r == 2 && c > 1 && c < 6);
            if (!filled) continue;
            const double b = size == 10 ? 94 : 117.5;
            scene.Put(t + "Block", x, y, b, b);
            if (r == size - 2 && c == 1) scene.Put(t + "Heart", x, y, b * 0.64, b * 0.64);
            if (r == size - 1 && c == 5) scene.Put(t + "Crown", x, y, b * 0.64, b * 0.64);
        }
    // Tray: an L in the left slot, a bar in the middle, a square in the right slot, drawn in the
    // order the piece builder uses (bottom row first; right to left in the right slot).
    struct Piece {
        std::vector<std::pair<int, int>> cells;  // (row, column), row 0 at the top
        // Chooses both the family of 3D looks and the direction in which columns are drawn.
        const char* slot;
        // Canvas x of the middle of the piece's bounding box.
        double x;
    };
    const Piece pieces[] = {{{{0, 0}, {1, 0}, {1, 1}}, "Left", 200},
                            {{{0, 0}, {0, 1}, {0, 2}}, "Mid", 540},
                            {{{0, 0}, {0, 1}, {1, 0}, {1, 1}}, "Right", 880}};
    for (const Piece& p : pieces) {
        // The bounding box is the largest index plus one, so cells must be counted from 0.
        int rows = 0, cols = 0;
        for (auto [r, c] : p.cells)
            rows = std::max(rows, r + 1), cols = std::max(cols, c + 1);
        auto has = [&](int r, int c) {
            for (auto [pr, pc] : p.cells)
                if (pr == r && pc == c) return true;
            return false;
        };
        // Cells are drawn about 76 pixels wide but stand only 56 apart, so neighbours overlap and
        // the later one lies on top. This order therefore decides which edges stay visible.
        for (int r = rows - 1; r >= 0; --r)
            for (int k = 0; k < cols; ++k) {
                const int c = std::string(p.slot) == "Right" ? cols - 1 - k : k;
                if (!has(r, c)) continue;
                // A side is open when no cell of the same row adjoins it.
                const bool leftOpen = c == 0 || !has(r, c - 1), rightOpen = c == cols - 1 || !has(r, c + 1);
                // Only the middle slot looks at the open sides. Its three-cell bar gets
                // MidLeftWidget, MidWidget and MidRightWidget: the ends are open on one side,
                // while the centre is closed on both and so matches the equal case.
                std::string look = std::string(p.slot) == "Left"    ? "LeftWidget"
                                   : std::string(p.slot) == "Right" ? "RightWidget"
                                   : leftOpen == rightOpen          ? "MidWidget"
                                   : rightOpen                      ? "MidRightWidget"
                                                                    : "MidLeftWidget";
                // Centres the piece on its slot: three columns at 540 land on 484, 540 and 596,
                // and two rows around 1580 on 1552 and 1608.
                const double x = p.x + 56 * (c - (cols - 1) / 2.0), y = 1580 + 56 * (r - (rows - 1) / 2.0);
                const double s = 126 * 0.6;
                // Shadows belong to the bottom row's outer ends, one cell step outwards, and go
                // down before the cell so that it covers their inner part.
                if (r == rows - 1 && leftOpen)
                    scene.Put("Sprites/Common/3DWidget/LeftShadow", x - 56, y + 11, s, s);
                if (r == rows - 1 && rightOpen)
                    scene.Put("Sprites/Common/3DWidget/RightShadow", x + 56, y + 11, s, s);
                scene.Put(t + "3DWidget/" + look, x, y, s, s);
            }
    }
    // Small sizes and the buttons along the bottom.
    scene.Put("Sprites/UI/Buttons/WoodRound", 120, 1800, 120, 120);
    scene.Put("Sprites/Icons/Hammer", 120, 1796, 72, 72);
    scene.Put("Sprites/UI/Buttons/WoodRound", 260, 1800, 120, 120);
    scene.Put("Sprites/Icons/Bomb", 260, 1796, 72, 72);
    scene.Put("Sprites/UI/Buttons/WoodRound", 400, 1800, 120, 120);
    scene.Put("Sprites/Icons/Direction", 400, 1796, 72, 72);
    // Here x is the left edge of the next block, while Put wants a centre, hence the s / 2. The
    // row starts at 520 with 14-pixel gaps and ends at 900.
    double x = 520;
    for (double s : {56.0, 70.0, 94.0, 118.0}) {
        scene.Put(t + "Block", x + s / 2, 1800, s, s);
        x += s + 14;
    }
    const auto file = out / ("theme_" + theme + ".png");
    IMG_SavePNG(scene.Page(), file.string().c_str());
    return scene.Failures();
}

// Paints the home screen first, then the dim layer, then the dialog, so only the dialog and the
// guide marks keep full brightness. Returns the number of sprites that failed to load.
int DialogMockup(const AssetFolders& folders, const std::filesystem::path& out) {
    Scene scene(folders);
    scene.Put("Sprites/Home/Background", 540, 960, 1080, 1920);
    scene.Put("Sprites/UI/Buttons/Green", 540, 1500, 420, 150);
    scene.Put("Sprites/Icons/Play", 540, 1490, 90, 90);
    for (int i = 0; i < 5; ++i) {
        // Buttons zigzag: x goes from 180 to 900 in steps of 180, and y alternates between 300 and
        // 390.
        const double x = 180 + i * 180, y = 300 + (i % 2) * 90;
        // Needs one entry for each pass of the loop; the lock icons below start at index 2 to
        // match the Locked entries.
        const char* look[] = {"Sprites/LevelMap/Reached/Grass", "Sprites/LevelMap/Button",
                              "Sprites/LevelMap/Locked", "Sprites/LevelMap/Locked",
                              "Sprites/LevelMap/Locked"};
        scene.Put(look[i], x, y, 140, 140);
        if (i >= 2) scene.Put("Sprites/Icons/Lock", x, y - 4, 64, 64);
    }
    scene.Put("Sprites/Dialog/Dim", 540, 960, 1080, 1920);
    // The frame picture holds 192 layout units in 256 pixels, so 0.75 restores its intended size.
    // The 64-pixel corners become 48 units, enough to contain the 34-unit wood and its rounding
    // without stretching them.
    scene.PutSliced("Sprites/Dialog/Frame", 540, 1180, 700, 560, 64, 0.75);
    scene.Put("Sprites/Dialog/Ribbon", 540, 920, 640, 160);
    scene.PutSliced("Sprites/Dialog/Panel", 540, 1150, 520, 200, 24, 0.75);
    scene.Put("Sprites/Icons/Coin", 420, 1150, 110, 110);
    scene.Put("Sprites/UI/Buttons/Orange", 380, 1370, 240, 110);
    scene.Put("Sprites/Icons/Home", 380, 1362, 64, 64);
    scene.Put("Sprites/UI/Buttons/Blue", 700, 1370, 240, 110);
    scene.Put("Sprites/Icons/Retry", 700, 1362, 64, 64);
    scene.Put("Sprites/UI/Buttons/Red", 860, 900, 110, 110);
    scene.Put("Sprites/Icons/Close", 860, 894, 56, 56);
    // The guide marks come last because they must lie over the dialog and its panel.
    scene.Put("Sprites/Guide/Ring", 680, 1160, 90, 90);
    scene.Put("Sprites/Guide/HandPressing", 728, 1230, 120, 150);
    const auto file = out / "home_dialog.png";
    IMG_SavePNG(scene.Page(), file.string().c_str());
    return scene.Failures();
}

}  // namespace

// Reads the table, draws the sheets and mock-ups, and exits with 0 only if no problem was counted.
// Unreadable table rows and missing sprites do not stop the run, so one pass reports them
// together.
int main(int argc, char** argv) {
    CLI::App app{"Draws every sprite of the art table into contact sheets and theme mock-ups"};
    std::filesystem::path out = "artpreview";
    std::string table = BP_ART_TABLE;
    // The build supplies these folders as defaults, and the options below can replace them.
    AssetFolders folders{BP_GENERATED_ASSETS, BP_SOURCE_ASSETS};
    app.add_option("--out", out, "Folder for the preview PNGs");
    app.add_option("--table", table, "The art table (assets/ART.md)");
    app.add_option("--generated", folders.generated, "Generated assets folder");
    app.add_option("--source", folders.source, "Committed assets folder");
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> problems;
    const auto rows = artpreview::ReadArtTable(table, problems);
    for (const auto& p : problems)
        std::fprintf(stderr, "artpreview: %s\n", p.c_str());
    // No SDL subsystem is requested, since everything is drawn into memory surfaces and no window
    // is opened.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "artpreview: SDL: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    // Must come before any picture is saved, as the image writer does not create folders.
    std::filesystem::create_directories(out);
    TTF_Font* font = TTF_OpenFont((folders.generated + "/Fonts/Comfortaa-Bold.ttf").c_str(), 13);
    if (!font) std::fprintf(stderr, "artpreview: no font, sheets without labels: %s\n", TTF_GetError());
    int failures = ContactSheets(rows, folders, font, out);
    // Each board size is shown with two themes. The names become part of the resource paths, so
    // their spelling and case matter.
    const std::pair<const char*, int> themes[] = {{"Grass", 8}, {"Sand", 10}, {"Ice", 8}, {"Space", 10}};
    for (const auto& [theme, size] : themes)
        failures += ThemeMockup(theme, size, folders, out);
    failures += DialogMockup(folders, out);
    // The font has to be closed while SDL_ttf is still running; the surfaces were already released
    // when the drawing functions returned.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    // The first number is the count of readable table rows, including those whose sprite failed to
    // load.
    std::printf("artpreview: %zu sprites, %d problems, pictures in %s\n", rows.size(),
                failures + static_cast<int>(problems.size()), out.string().c_str());
    return failures + problems.size() == 0 ? 0 : 1;
}
