#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kLetterbox{0x2b, 0x1a, 0x10, 0xff};  // dark wood around the canvas

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

unsigned RgbOf(Color c) {
    const SDL_Color s = ToSdl(c);
    return static_cast<unsigned>(s.r) << 16 | static_cast<unsigned>(s.g) << 8 | s.b;
}

// Layout units of the graphic's own space to window pixels.
struct Mapping {
    Affine world;
    SDL_FPoint operator()(Vec2 local) const {
        const Vec2 p = Screen::ToScreen(world.Apply(local));
        return {p.x, p.y};
    }
    // Window pixels per local unit along x and y.
    Vec2 PixelScale() const {
        const float s = Screen::scale();
        return {std::hypot(world.a, world.b) * s, std::hypot(world.c, world.d) * s};
    }
};

// A grid of quads in local space with their texture coordinates, drawn in one call.
class Mesh {
  public:
    void Quad(const Mapping& map, Rect area, Rect uv, SDL_Color color) {
        if (area.max.x <= area.min.x || area.max.y <= area.min.y) return;
        // Texture v runs down while layout y runs up: the top of the area takes uv.min.y.
        Corners({map({area.min.x, area.max.y}), map({area.max.x, area.max.y}), map({area.max.x, area.min.y}),
                 map({area.min.x, area.min.y})},
                uv, color);
    }
    // A window-pixel rectangle, top-left and bottom-right.
    void PixelQuad(SDL_FPoint topLeft, SDL_FPoint bottomRight, Rect uv, SDL_Color color) {
        Corners({topLeft, {bottomRight.x, topLeft.y}, bottomRight, {topLeft.x, bottomRight.y}}, uv, color);
    }
    // Corners clockwise on screen from the top-left.
    void Corners(const std::array<SDL_FPoint, 4>& corners, Rect uv, SDL_Color color) {
        const int base = static_cast<int>(vertices_.size());
        const Vec2 coords[4] = {
            {uv.min.x, uv.min.y}, {uv.max.x, uv.min.y}, {uv.max.x, uv.max.y}, {uv.min.x, uv.max.y}};
        for (int i = 0; i < 4; ++i)
            vertices_.push_back({corners[i], color, {coords[i].x, coords[i].y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices_.push_back(base + i);
    }
    // wholePixels: every quad is its texture copied unscaled onto whole pixels (see DrawCalls::Add).
    void AddTo(DrawCalls& calls, SDL_Texture* texture, SDL_BlendMode blend, bool wholePixels = false) const {
        calls.Add(texture, blend, vertices_, indices_, wholePixels);
    }

  private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// The three spans of one axis of a nine-slice: border, stretched middle, border. Borders that do not
// fit the rectangle shrink together, as a small button keeps its rounded ends.
std::array<float, 4> Spans(float min, float max, float lowBorder, float highBorder) {
    const float size = max - min;
    const float total = lowBorder + highBorder;
    const float shrink = total > size && total > 0 ? size / total : 1;
    return {min, min + lowBorder * shrink, max - highBorder * shrink, max};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, PictureDecoder* decoder)
    : renderer_(renderer), sprites_(renderer, decoder), texts_(renderer, decoder), solids_(renderer) {
    // Only where every pixel is blended on the CPU does keeping the still layers pay for its copy.
    if (sprites_.exactSizes() && SDL_RenderTargetSupported(renderer)) {
        canvasCache_ = std::make_unique<CanvasCache>(renderer);
        layers_ = std::make_unique<ComposedLayers>(renderer);
        centres_ = std::make_unique<StretchedCentres>(renderer);
    }
}

void SdlRenderer::DrawOne(const DrawCommand& cmd) {
    if (cmd.kind == DrawCommand::Kind::Text)
        DrawText(cmd);
    else
        DrawSprite(cmd);
}

void SdlRenderer::Record(const DrawList& list, size_t from, size_t to) {
    calls_.Clear();
    const std::vector<DrawCommand>& commands = list.commands();
    static const std::vector<ComposedRun> kNoRuns;
    const std::vector<ComposedRun>& runs = layers_ ? list.composedRuns() : kNoRuns;
    size_t next = 0;  // the next composed part
    while (next < runs.size() && runs[next].first < from)
        ++next;
    to = std::min(to, commands.size());
    for (size_t i = from; i < to;) {
        if (i < offCanvas_.size() && offCanvas_[i]) {
            ++i;
            continue;
        }
        if (next < runs.size() && runs[next].first == i && i + runs[next].count <= to) {
            const std::span<const DrawCommand> pieces(&commands[i], runs[next].count);
            // A composed picture is kept: its pieces are made at their sizes now, not stretched
            // from the sizes they had while a size settles, and it waits for pictures and texts on
            // their way.
            const auto compose = [&](DrawCalls& into) {
                out_ = &into;
                sprites_.AtOnce(true);
                texts_.AtOnce(true);
                for (const DrawCommand& piece : pieces)
                    DrawOne(piece);
                sprites_.AtOnce(false);
                texts_.AtOnce(false);
                out_ = &calls_;
                return !sprites_.pending() && !texts_.pending();
            };
            if (!layers_->Draw(next, pieces, compose, calls_))
                for (const DrawCommand& piece : pieces)
                    DrawOne(piece);
            i += pieces.size();
            ++next;
            continue;
        }
        DrawOne(commands[i++]);
    }
}

bool SdlRenderer::Draw(const DrawList& list, bool redraw) {
    const Vec2 origin = Screen::canvasOrigin();
    const float s = Screen::scale();
    // Rounded the way upright sprites snap, so a backdrop fills the canvas to the pixel.
    const int left = static_cast<int>(std::lround(origin.x)), top = static_cast<int>(std::lround(origin.y));
    const SDL_Rect canvas{left, top,
                          static_cast<int>(std::lround(origin.x + Screen::kLayoutWidth * s)) - left,
                          static_cast<int>(std::lround(origin.y + Screen::kLayoutHeight * s)) - top};
    if (layers_) layers_->BeginFrame();
    if (std::exchange(sceneChanged_, false)) LetGoOfTheSceneBefore(list);
    // What lies under an opaque cover over the whole canvas (the curtain while a scene changes)
    // cannot be seen: nothing of it is drawn and the frame waits for none of its pictures and texts.
    // They are asked for, at the sizes this frame would draw them, so each frame under the cover
    // takes what the workers finished since the last (uploading it) and starts what can start now
    // (a picture once its file is loaded): the new scene's pictures are made over the cover's
    // frames, and the cover can stay until they are all there (unseenReady).
    const size_t hidden = HiddenUnderCover(list, canvas);
    bool coveredReady = true;
    if (hidden > 0) {
        for (size_t i = 0; i < hidden; ++i)
            DrawOne(list.commands()[i]);
        coveredReady = !sprites_.pending() && !texts_.pending();
        if (coveredReady) {
            // Everything is there: the composed parts are composed now too, so the first frame
            // without the cover only copies them.
            Record(list, 0, hidden);
            coveredReady = !sprites_.pending() && !texts_.pending();
        }
        calls_.Clear();
    }
    // Nor can what lies wholly outside the canvas (a dialog about to slide in): its pictures and
    // texts are started the same way, so they are there by the time it comes into view.
    MarkOffCanvas(list, hidden, canvas);
    for (size_t i = hidden; i < offCanvas_.size(); ++i)
        if (offCanvas_[i]) DrawOne(list.commands()[i]);
    calls_.Clear();
    unseenReady_ = coveredReady && !sprites_.pending() && !texts_.pending();
    sprites_.ForgetPending();
    texts_.StartPending();
    // Pictures not made yet are started on the workers as the frame asks for them and come back
    // "pending": the frame then waits for all of them at once and records again. A picture's file
    // loads before it can be made at a size, so a frame of new pictures takes two or three rounds.
    for (int round = 0;; ++round) {
        waitedRounds_ = round;
        Record(list, hidden, list.commands().size());
        // The texts first: this thread renders some of them while the workers make the pictures.
        const bool texts = texts_.WaitForPending();
        if (!sprites_.WaitForPending() && !texts) break;
        if (round == kMaxRounds) {
            // Never seen: every round finishes what the one before started. Drawn as it stands.
            Log::Warn("a frame's pictures were still not made after " + std::to_string(round) + " rounds");
            break;
        }
    }
    const SDL_Rect window{0, 0, Screen::width(), Screen::height()};
    const bool sameCanvas =
        drawnOnce_ && SDL_RectEquals(&canvas, &drawnCanvas_) && SDL_RectEquals(&window, &drawnWindow_);
    if (canvasCache_ && !redraw && sameCanvas && calls_.size() == previousCalls_.size() &&
        calls_.CommonPrefix(previousCalls_) == calls_.size()) {
        std::swap(calls_, previousCalls_);
        return false;  // the window already shows exactly this
    }
    drawnOnce_ = true;
    drawnCanvas_ = canvas;
    drawnWindow_ = window;
    const bool covered = hidden > 0 || (sprites_.exactSizes() && CoversCanvas(list));
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    if (covered) {
        // Clearing costs a pass over every pixel on the CPU: only the bars around a covered canvas.
        const int w = Screen::width(), h = Screen::height();
        const SDL_Rect bars[4] = {{0, 0, w, canvas.y},
                                  {0, canvas.y + canvas.h, w, h - canvas.y - canvas.h},
                                  {0, canvas.y, canvas.x, canvas.h},
                                  {canvas.x + canvas.w, canvas.y, w - canvas.x - canvas.w, canvas.h}};
        for (const SDL_Rect& bar : bars)
            if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    } else {
        SDL_RenderClear(renderer_);
    }
    if (covered && canvasCache_) {
        canvasCache_->Draw(calls_, previousCalls_, canvas, sameCanvas && !redraw);
    } else {
        if (canvasCache_) canvasCache_->Forget();
        SDL_RenderSetClipRect(renderer_, &canvas);
        calls_.Submit(renderer_, 0, calls_.size());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    std::swap(calls_, previousCalls_);
    return true;
}

bool SdlRenderer::CoversCanvas(const DrawList& list) {
    if (list.commands().empty()) return false;
    const DrawCommand& first = list.commands().front();
    if (first.kind != DrawCommand::Kind::Sprite || !first.sprite || first.color.a < 1 ||
        first.imageType != Image::Type::Simple || first.preserveAspect || first.world.b != 0 ||
        first.world.c != 0)
        return false;
    if (!sprites_.IsOpaque(*first.sprite)) return false;
    const Vec2 a = first.world.Apply(first.rect.min), b = first.world.Apply(first.rect.max);
    const float halfW = Screen::kLayoutWidth * 0.5f, halfH = Screen::kLayoutHeight * 0.5f;
    return std::min(a.x, b.x) <= -halfW && std::max(a.x, b.x) >= halfW && std::min(a.y, b.y) <= -halfH &&
           std::max(a.y, b.y) >= halfH;
}

size_t SdlRenderer::HiddenUnderCover(const DrawList& list, const SDL_Rect& canvas) {
    // Only where the pixels a command covers are known exactly (pictures at their exact sizes).
    if (!sprites_.exactSizes()) return 0;
    const auto& commands = list.commands();
    for (size_t i = commands.size(); i-- > 1;) {
        const DrawCommand& cmd = commands[i];
        const Mapping map{cmd.world};
        const bool upright = map.world.b == 0 && map.world.c == 0 && map.world.a > 0 && map.world.d > 0;
        if (cmd.kind != DrawCommand::Kind::Sprite || !upright || ToSdl(cmd.color).a != 255 ||
            cmd.imageType != Image::Type::Simple || cmd.preserveAspect)
            continue;
        const SDL_FPoint a = map({cmd.rect.min.x, cmd.rect.max.y}), b = map({cmd.rect.max.x, cmd.rect.min.y});
        if (a.x > static_cast<float>(canvas.x + 1) || a.y > static_cast<float>(canvas.y + 1) ||
            b.x < static_cast<float>(canvas.x + canvas.w - 1) ||
            b.y < static_cast<float>(canvas.y + canvas.h - 1))
            continue;  // not near the whole canvas: no need to look at its picture
        const std::optional<unsigned> flat = cmd.sprite ? sprites_.FlatColor(*cmd.sprite) : std::nullopt;
        SDL_Rect drawn{};  // the pixels it covers, as DrawFlat or DrawSprite put them
        if (!cmd.sprite || flat) {
            if (flat && (*flat >> 24) != 0xff) continue;
            drawn = {static_cast<int>(a.x), static_cast<int>(a.y), std::max(static_cast<int>(b.x - a.x), 1),
                     std::max(static_cast<int>(b.y - a.y), 1)};
        } else {
            if (!sprites_.IsOpaque(*cmd.sprite)) continue;
            const int left = static_cast<int>(std::round(a.x)), top = static_cast<int>(std::round(a.y));
            drawn = {left, top, static_cast<int>(std::round(b.x)) - left,
                     static_cast<int>(std::round(b.y)) - top};
        }
        SDL_Rect overlap{};
        if (SDL_IntersectRect(&drawn, &canvas, &overlap) && SDL_RectEquals(&overlap, &canvas)) return i;
    }
    return 0;
}

void SdlRenderer::MarkOffCanvas(const DrawList& list, size_t from, const SDL_Rect& canvas) {
    const auto& commands = list.commands();
    offCanvas_.assign(commands.size(), false);
    // Only where pictures are made at their exact sizes, as for the cover; a composed part is
    // drawn whole.
    if (!sprites_.exactSizes()) return;
    std::vector<bool> composed(commands.size(), false);
    if (layers_)
        for (const ComposedRun& run : list.composedRuns())
            std::fill_n(composed.begin() + static_cast<std::ptrdiff_t>(run.first), run.count, true);
    const float left = static_cast<float>(canvas.x) - 1, top = static_cast<float>(canvas.y) - 1;
    const float right = static_cast<float>(canvas.x + canvas.w) + 1,
                bottom = static_cast<float>(canvas.y + canvas.h) + 1;
    for (size_t i = from; i < commands.size(); ++i) {
        const DrawCommand& cmd = commands[i];
        if (composed[i]) continue;
        Rect area = cmd.rect;
        if (cmd.kind == DrawCommand::Kind::Text) {
            // Glyphs may reach out of a text's box (lines taller than it, the outline): widened by
            // its own size and the font's, so only a text far from the canvas counts as outside.
            const float margin = std::max(area.size().x, area.size().y) + cmd.fontSize + cmd.outlineWidth;
            area = {area.min - Vec2{margin, margin}, area.max + Vec2{margin, margin}};
        }
        const Mapping map{cmd.world};
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
        bool first = true;
        for (const Vec2 corner :
             {area.min, area.max, Vec2{area.min.x, area.max.y}, Vec2{area.max.x, area.min.y}}) {
            const SDL_FPoint p = map(corner);
            minX = first ? p.x : std::min(minX, p.x);
            maxX = first ? p.x : std::max(maxX, p.x);
            minY = first ? p.y : std::min(minY, p.y);
            maxY = first ? p.y : std::max(maxY, p.y);
            first = false;
        }
        offCanvas_[i] = maxX < left || maxY < top || minX > right || minY > bottom;
    }
}

void SdlRenderer::LetGoOfTheSceneBefore(const DrawList& list) {
    std::vector<std::filesystem::path> drawn;
    for (const DrawCommand& cmd : list.commands())
        if (cmd.sprite) drawn.push_back(cmd.sprite->file);
    sprites_.KeepOnly(drawn);
    // The last frame's calls may name textures just freed, whose addresses a new texture can take:
    // the cache must not take this frame for that one.
    previousCalls_.Clear();
}

void SdlRenderer::EndFrame() {
    sprites_.EndFrame();
    texts_.EndFrame();
    solids_.EndFrame();
    if (centres_) centres_->EndFrame();
}

void SdlRenderer::DrawSprite(const DrawCommand& cmd) {
    const Mapping map{cmd.world};
    const SDL_Color color = ToSdl(cmd.color);
    Rect area = cmd.rect;
    Mesh mesh;
    if (!cmd.sprite) {  // a plain rectangle of the colour
        DrawFlat(cmd, area, color);
        return;
    }
    const Vec2 natural = sprites_.NaturalSize(*cmd.sprite);
    const bool upright = map.world.b == 0 && map.world.c == 0 && map.world.a > 0 && map.world.d > 0;
    if (natural.x <= 0 || natural.y <= 0) return;  // missing file: reported once, drawn as nothing
    const Vec2 pixelScale = map.PixelScale();
    const bool sliced = cmd.imageType == Image::Type::Sliced && cmd.sprite->sliced();

    if (cmd.preserveAspect && !sliced) {
        const Vec2 size = area.size();
        const float fit = std::min(size.x / natural.x, size.y / natural.y);
        const Vec2 half = natural * (fit * 0.5f);
        const Vec2 c = area.center();
        area = {c - half, c + half};
    }
    if (const auto flat = sprites_.FlatColor(*cmd.sprite); flat && cmd.imageType != Image::Type::Filled) {
        // One colour all over: its own colour under the tint, filled without a picture to stretch.
        auto channel = [&](int shift, Uint8 tint) {
            return static_cast<Uint8>((((*flat >> shift) & 0xff) * tint + 127) / 255);
        };
        DrawFlat(cmd, area,
                 {channel(16, color.r), channel(8, color.g), channel(0, color.b), channel(24, color.a)});
        return;
    }
    // Sliced SVGs are rasterised at their own proportions, so the corners keep their shape;
    // everything else at the size it covers on screen.
    const float unitsPerLayout = cmd.sprite->pixelsPerUnit > 0 ? cmd.sprite->pixelsPerUnit : 1;
    Vec2 wanted =
        sliced ? natural * (std::max(pixelScale.x, pixelScale.y) / unitsPerLayout) : area.size() * pixelScale;
    // Where pictures come at their exact size, an upright plain sprite lands on whole pixels, so it is
    // copied rather than stretched.
    const bool snap = sprites_.exactSizes() && upright && cmd.imageType == Image::Type::Simple;
    SDL_FPoint topLeft{}, bottomRight{};
    if (snap) {
        const SDL_FPoint a = map({area.min.x, area.max.y}), b = map({area.max.x, area.min.y});
        topLeft = {std::round(a.x), std::round(a.y)};
        bottomRight = {std::round(b.x), std::round(b.y)};
        if (bottomRight.x <= topLeft.x || bottomRight.y <= topLeft.y) return;
        wanted = {bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    }
    const SpriteTextures::Picture* picture = sprites_.Get(*cmd.sprite, wanted);
    if (!picture) return;
    const bool blend = !(picture->opaque && color.a == 255);

    if (sliced) {
        // Borders in layout units; in texture coordinates they are the same part of the picture's own size.
        const Sprite& sp = *cmd.sprite;
        const auto xs = Spans(area.min.x, area.max.x, sp.borderLeft, sp.borderRight);
        const auto ys = Spans(area.min.y, area.max.y, sp.borderBottom, sp.borderTop);
        const float nu = unitsPerLayout / natural.x, nv = unitsPerLayout / natural.y;
        const std::array<float, 4> us{0, sp.borderLeft * nu, 1 - sp.borderRight * nu, 1};
        const std::array<float, 4> vs{1, 1 - sp.borderBottom * nv, sp.borderTop * nv, 0};  // bottom up
        Mesh middle;  // the middle stretched once, when it can be
        SDL_Texture* stretched = nullptr;
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) {
                const Rect piece{{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}};
                const Rect uv{{us[col], vs[row + 1]}, {us[col + 1], vs[row]}};
                if (!sprites_.exactSizes() || !upright) {
                    mesh.Quad(map, piece, uv, color);
                    continue;
                }
                // Whole-pixel edges shared by neighbouring pieces: no seams between the slices.
                const SDL_FPoint a = map({piece.min.x, piece.max.y}), b = map({piece.max.x, piece.min.y});
                const SDL_FPoint topLeft{std::round(a.x), std::round(a.y)},
                    bottomRight{std::round(b.x), std::round(b.y)};
                const bool isMiddle = row == 1 && col == 1;
                if (isMiddle && centres_)
                    stretched = centres_->Get({cmd.sprite, picture->texture, picture->width, picture->height,
                                               uv.min.x, uv.min.y, uv.max.x, uv.max.y,
                                               static_cast<int>(bottomRight.x - topLeft.x),
                                               static_cast<int>(bottomRight.y - topLeft.y)});
                if (isMiddle && stretched)
                    middle.PixelQuad(topLeft, bottomRight, {{0, 0}, {1, 1}}, color);
                else
                    mesh.PixelQuad(topLeft, bottomRight, uv, color);
            }
        // The slices do not overlap: the middle may come after the rest.
        if (stretched) {
            mesh.AddTo(*out_, picture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            middle.AddTo(*out_, stretched, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, true);
            return;
        }
    } else if (cmd.imageType == Image::Type::Filled) {
        const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
        if (cmd.fillMethod == Image::FillMethod::Horizontal) {
            area.max.x = area.min.x + area.size().x * f;
            mesh.Quad(map, area, {{0, 0}, {f, 1}}, color);
        } else {
            area.max.y = area.min.y + area.size().y * f;
            mesh.Quad(map, area, {{0, 1 - f}, {1, 1}}, color);
        }
    } else if (snap) {
        mesh.PixelQuad(topLeft, bottomRight, {{0, 0}, {1, 1}}, color);
    } else {
        mesh.Quad(map, area, {{0, 0}, {1, 1}}, color);
    }
    const bool unscaled = snap && !sliced && picture->width == static_cast<int>(wanted.x) &&
                          picture->height == static_cast<int>(wanted.y);
    mesh.AddTo(*out_, picture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, unscaled);
}

void SdlRenderer::DrawFlat(const DrawCommand& cmd, Rect area, SDL_Color color) {
    const Mapping map{cmd.world};
    Mesh mesh;
    const bool upright = map.world.b == 0 && map.world.c == 0 && map.world.a > 0 && map.world.d > 0;
    SDL_Texture* tile = sprites_.exactSizes() && upright
                            ? solids_.Get(static_cast<unsigned>(color.r) << 16 |
                                          static_cast<unsigned>(color.g) << 8 | color.b)
                            : nullptr;
    if (!tile) {
        mesh.Quad(map, area, {{0, 0}, {1, 1}}, color);
        mesh.AddTo(*out_, nullptr, SDL_BLENDMODE_BLEND);
        return;
    }
    if (color.a == 0) return;  // blends nothing
    // The pixels SDL's software renderer would fill for this rectangle: its corner and size, each
    // truncated. Tiles cover exactly those, so only the blending's arithmetic changes, never the area.
    const SDL_FPoint a = map({area.min.x, area.max.y}), b = map({area.max.x, area.min.y});
    const int left = static_cast<int>(a.x), top = static_cast<int>(a.y);
    const int width = std::max(static_cast<int>(b.x - a.x), 1),
              height = std::max(static_cast<int>(b.y - a.y), 1);
    constexpr int kTile = SolidTiles::kSize;
    const SDL_Color alphaOnly{255, 255, 255, color.a};  // the tile carries the colour
    for (int y = 0; y < height; y += kTile)
        for (int x = 0; x < width; x += kTile) {
            const int w = std::min(kTile, width - x), h = std::min(kTile, height - y);
            const SDL_FPoint from{static_cast<float>(left + x), static_cast<float>(top + y)};
            mesh.PixelQuad(from, {from.x + static_cast<float>(w), from.y + static_cast<float>(h)},
                           {{0, 0}, {static_cast<float>(w) / kTile, static_cast<float>(h) / kTile}},
                           alphaOnly);
        }
    mesh.AddTo(*out_, tile, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, true);
}

void SdlRenderer::DrawText(const DrawCommand& cmd) {
    const Mapping map{cmd.world};
    const Vec2 pixelScale = map.PixelScale();
    const float k = std::max(pixelScale.x, pixelScale.y);  // window pixels per local unit
    if (k <= 0 || cmd.fontSize <= 0) return;
    TextTextures::Request request;
    request.text = cmd.text;
    request.style = cmd.style;
    request.align = cmd.align;
    request.pixelSize = std::max(1, static_cast<int>(std::lround(cmd.fontSize * k)));
    request.wrapWidth = std::max(0, static_cast<int>(std::floor(cmd.rect.size().x * k)));
    if (sprites_.exactSizes()) request.rgb = RgbOf(cmd.color);
    const TextTextures::Rendered* fill = texts_.Get(request);
    // The outline is asked for even while the fill is pending, so both render in the same round.
    TextTextures::Request outlineRequest = request;
    const TextTextures::Rendered* outline = nullptr;
    if (cmd.outlineWidth > 0 && cmd.outlineColor.a > 0) {
        outlineRequest.outline = std::max(1, static_cast<int>(std::lround(cmd.outlineWidth * k)));
        if (sprites_.exactSizes()) outlineRequest.rgb = RgbOf(cmd.outlineColor);
        outline = texts_.Get(outlineRequest);
    }
    if (!fill) return;
    // A texture's size in local units. It may have been rendered for another pixel size (a text
    // changing size is stretched from its nearest rendering), so each scales by its own.
    auto unitsPerPixel = [&](const TextTextures::Rendered& r) {
        return cmd.fontSize / static_cast<float>(r.pixelSize);
    };
    auto place = [&](const TextTextures::Rendered& r, float grow) {
        const Vec2 size{r.width * unitsPerPixel(r), r.height * unitsPerPixel(r)};
        const Rect& box = cmd.rect;
        float left = box.center().x - size.x * 0.5f;
        if (cmd.align == Text::Align::Left) left = box.min.x - grow;
        if (cmd.align == Text::Align::Right) left = box.max.x - size.x + grow;
        const float bottom = box.center().y - size.y * 0.5f;
        return Rect{{left, bottom}, {left + size.x, bottom + size.y}};
    };
    // Text textures are made at the pixel size they are drawn; where stretching costs (the software
    // renderer) an upright text lands on whole pixels and is copied unscaled.
    const bool snap =
        sprites_.exactSizes() && map.world.b == 0 && map.world.c == 0 && map.world.a > 0 && map.world.d > 0;
    auto draw = [&](const TextTextures::Rendered& r, Color color) {
        if (sprites_.exactSizes()) color = {1, 1, 1, color.a};  // the glyphs carry the colour
        Mesh mesh;
        const Rect area = place(r, static_cast<float>(r.outline) * unitsPerPixel(r));
        if (snap) {
            const SDL_FPoint at = map({area.min.x, area.max.y});
            const SDL_FPoint topLeft{std::round(at.x), std::round(at.y)};
            const float stretch = static_cast<float>(request.pixelSize) / static_cast<float>(r.pixelSize);
            mesh.PixelQuad(
                topLeft,
                {topLeft.x + std::round(r.width * stretch), topLeft.y + std::round(r.height * stretch)},
                {{0, 0}, {1, 1}}, ToSdl(color));
        } else {
            mesh.Quad(map, area, {{0, 0}, {1, 1}}, ToSdl(color));
        }
        mesh.AddTo(*out_, r.texture, SDL_BLENDMODE_BLEND, snap && r.pixelSize == request.pixelSize);
    };
    if (outline) draw(*outline, cmd.outlineColor);
    draw(*fill, cmd.color);
}

}  // namespace engine::sdl
