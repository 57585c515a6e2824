// The draw of a full arcade board frame with the software renderer, at the canvas's own size
// (1080 x 1920) and at the offscreen window's (720 x 1280): backdrop, board panel, 100 cells, 100 blocks (a
// few with heart or crown marks), a tray of three pieces, the score texts and the round buttons. It measures
// what the backend adds per frame: the draw list built from the tree and turned into pixels. The goal is
// under 4 ms.
//
// The software renderer keeps the layers that did not change since the last frame, so a still frame
// is cheaper than one in play. The third argument says what changes every frame: nothing (a board
// waiting for the player), one block of the bottom row appearing and going (the kept layers end just
// under it), a block going a step further down the board each frame (every frame is the first of a change
// under the kept layers, so they are drawn again from the backdrop up), the whole board moving (a shake:
// nothing can be kept), or a dialog's dimmer fading in over the still board (its alpha changes every
// frame). The fourth says whether the panel and the empty cells are marked as one composed part, as the
// game's board marks them (0: drawn piece by piece every frame, the way they were before).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/Canvas.h"
#include "engine/ComposedLayer.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderer.h"

using namespace engine;

namespace {

GameObject* Sprite(const std::string& name, GameObject* parent, Vec2 at, Vec2 size, const std::string& path) {
    GameObject* o = GameObject::Create(name, parent);
    o->rectTransform().anchoredPosition(at);
    o->rectTransform().sizeDelta(size);
    o->AddComponent<Image>()->sprite(Resources::LoadSprite(path));
    return o;
}

void Label(GameObject* parent, Vec2 at, const std::string& text, float size) {
    GameObject* o = GameObject::Create("Label", parent);
    o->rectTransform().anchoredPosition(at);
    o->rectTransform().sizeDelta({600, size * 1.5f});
    Text* t = o->AddComponent<Text>();
    t->text(text);
    t->fontSize(size);
    t->outlineColor(Color::Rgb(0x4a2a12));
    t->outlineWidth(4);
}

enum Change { kNothing, kOneBlock, kWholeBoard, kDimmerFading, kBlockGoingDown };

struct ArcadeFrame {
    GameObject* board = nullptr;
    GameObject* firstBlock = nullptr;
    std::vector<GameObject*> blocks;  // in drawing order
    Image* dimmer = nullptr;
};

ArcadeFrame BuildArcadeFrame(bool composed) {
    ArcadeFrame frame;
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->rectTransform().sizeDelta({Screen::kLayoutWidth, Screen::kLayoutHeight});
    canvas->AddComponent<Canvas>();
    const std::string theme = "Sprites/Themes/Grass/";
    Sprite("Background", canvas, {0, 0}, {1080, 1920}, theme + "Background");
    // As on the game's board: the panel, then the grid that holds the empty cells, made first, and the
    // blocks placed on them after; the shake moves the object holding both.
    GameObject* view = GameObject::Create("BoardView", canvas);
    view->rectTransform().anchoredPosition({0, 100});
    frame.board = view;
    // The panel and the empty cells are composed into one picture, as the game's board marks them.
    GameObject* panel = Sprite("BoardPanel", view, {0, 0}, {1000, 1000}, theme + "Board");
    if (composed) panel->AddComponent<ComposedLayer>();
    GameObject* board = GameObject::Create("Board", view);
    board->rectTransform().sizeDelta({940, 940});
    auto cellAt = [](int row, int col) { return Vec2{(col - 4.5f) * 94, (row - 4.5f) * 94}; };
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            GameObject* cell = Sprite("Cell", board, cellAt(row, col), {94, 94}, theme + "Cell");
            if (composed) cell->AddComponent<ComposedLayer>();
        }
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            GameObject* block = Sprite("Block", board, cellAt(row, col), {94, 94}, theme + "Block");
            if (!frame.firstBlock) frame.firstBlock = block;
            frame.blocks.push_back(block);
            if ((row * 10 + col) % 17 == 0) Sprite("Mark", block, {0, 0}, {60, 60}, theme + "Heart");
        }
    for (int piece = 0; piece < 3; ++piece)
        for (int cell = 0; cell < 4; ++cell)
            Sprite("TrayCell", canvas, {(piece - 1) * 330.0f + (cell % 2) * 56, -620.0f - (cell / 2) * 56},
                   {76, 76}, theme + "3DWidget/MidWidget");
    Label(canvas, {0, 760}, "1250", 96);
    Label(canvas, {-300, 860}, "Best 4820", 48);
    Label(canvas, {300, 860}, "150", 48);
    for (int i = 0; i < 3; ++i)
        Sprite("RoundButton", canvas, {(i - 1) * 200.0f, -860}, {140, 140}, "Sprites/UI/Buttons/WoodRound");
    Sprite("Pause", canvas, {-440, 860}, {96, 96}, "Sprites/Icons/Pause");
    GameObject* dimmer = Sprite("Dimmer", canvas, {0, 0}, {1080, 1920}, "Sprites/Dialog/Dim");
    frame.dimmer = dimmer->GetComponent<Image>();
    dimmer->SetActive(false);
    return frame;
}

void BM_ArcadeFrameDrawSoftware(benchmark::State& state) {
    Resources::SetAssetRoots(content::DefaultAssetRoots({}));
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    {
        World world;
        Screen::Resize(width, height);
        const ArcadeFrame frame = BuildArcadeFrame(state.range(3) != 0);
        const auto change = static_cast<Change>(state.range(2));
        int tick = 0;
        sdl::SdlRenderer drawer(renderer);
        DrawList list;
        list.Build(world);
        drawer.Draw(list);  // the first draw loads every picture; the goal is about the frames after it
        state.counters["commands"] = static_cast<double>(list.commands().size());
        for (auto _ : state) {
            ++tick;
            if (change == kOneBlock) frame.firstBlock->SetActive(tick % 2 == 0);
            if (change == kWholeBoard)
                frame.board->rectTransform().anchoredPosition({(tick % 2) * 4.0f, 100});
            if (change == kBlockGoingDown) {
                // The block hidden last frame comes back and the one drawn before it goes: the frames
                // part one call earlier each time, under what the cache kept.
                const size_t n = frame.blocks.size();
                frame.blocks[(n - tick % n) % n]->SetActive(true);
                frame.blocks[n - 1 - tick % n]->SetActive(false);
            }
            if (change == kDimmerFading) {
                frame.dimmer->gameObject()->SetActive(true);
                frame.dimmer->color({1, 1, 1, 0.1f + static_cast<float>(tick % 9) * 0.1f});
            }
            list.Build(world);
            drawer.Draw(list);
            drawer.EndFrame();
        }
        state.counters["kept"] = static_cast<double>(drawer.cachedCalls());  // calls of the last frame
        state.counters["composed"] = static_cast<double>(drawer.composedCount());
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_ArcadeFrameDrawSoftware)
    ->ArgNames({"width", "height", "change", "composed"})
    ->ArgsProduct(
        {{1080}, {1920}, {kNothing, kOneBlock, kWholeBoard, kDimmerFading, kBlockGoingDown}, {0, 1}})
    ->ArgsProduct({{720}, {1280}, {kNothing, kOneBlock, kWholeBoard, kDimmerFading, kBlockGoingDown}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
