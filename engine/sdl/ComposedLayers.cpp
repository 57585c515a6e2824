#include "engine/sdl/ComposedLayers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/Screen.h"
#include "engine/sdl/DrawCalls.h"
#include "engine/sdl/TargetTexture.h"

namespace engine::sdl {
namespace {

// Pieces that moved by the same amount up to this many layout units moved together: their places are
// sums of floats along different paths of the tree, which differ in the last bits.
constexpr float kTogether = 1e-3f;
// Rows whose edges are this many pixels apart at most share a band: fewer copies, a little more blending.
constexpr int kBandSlack = 4;

bool SameLook(const DrawCommand& a, const DrawCommand& b, std::string_view bText) {
    const Affine& p = a.world;
    const Affine& q = b.world;
    return a.kind == b.kind && p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d &&
           a.rect.min == b.rect.min && a.rect.max == b.rect.max && a.color == b.color &&
           a.sprite == b.sprite && a.imageType == b.imageType && a.fillMethod == b.fillMethod &&
           a.fillAmount == b.fillAmount && a.preserveAspect == b.preserveAspect && a.text == bText &&
           a.fontSize == b.fontSize && a.align == b.align && a.style == b.style &&
           a.outlineColor == b.outlineColor && a.outlineWidth == b.outlineWidth;
}

bool SamePlace(const DrawCommand& a, const DrawCommand& b) {
    return a.world.tx == b.world.tx && a.world.ty == b.world.ty;
}

template <typename Piece>
bool Same(std::span<const DrawCommand> pieces, const std::vector<Piece>& kept) {
    if (pieces.size() != kept.size()) return false;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (!SameLook(pieces[i], kept[i].command, kept[i].text) || !SamePlace(pieces[i], kept[i].command))
            return false;
    return true;
}

// The window pixel a corner of a piece (in its own space) rounds to, as upright pictures snap.
SDL_Point CornerPixel(const DrawCommand& piece, Vec2 corner) {
    const Vec2 p = Screen::ToScreen(piece.world.Apply(corner));
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}
SDL_Point TopLeftPixel(const DrawCommand& piece) {
    return CornerPixel(piece, {piece.rect.min.x, piece.rect.max.y});
}

// Whether every piece lands on the pixels it landed on when composed, all moved by one amount: then
// each draws what it drew into the texture, moved. Upright pictures snap their corners to whole
// pixels; anything else is only the same where it is, to the bit.
bool MovedByWholePixels(std::span<const DrawCommand> pieces, const std::vector<ComposedLayers::Piece>& then) {
    auto corners = [](const DrawCommand& piece) {
        return std::array<SDL_Point, 2>{CornerPixel(piece, {piece.rect.min.x, piece.rect.max.y}),
                                        CornerPixel(piece, {piece.rect.max.x, piece.rect.min.y})};
    };
    std::optional<SDL_Point> by;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const DrawCommand& now = pieces[i];
        const DrawCommand& was = then[i].command;
        const bool snaps = now.kind == DrawCommand::Kind::Sprite && now.imageType == Image::Type::Simple &&
                           now.world.b == 0 && now.world.c == 0 && now.world.a > 0 && now.world.d > 0;
        if (!snaps) {
            if (!SamePlace(now, was)) return false;
            continue;
        }
        const auto a = corners(now), b = corners(was);
        for (int k = 0; k < 2; ++k) {
            const SDL_Point moved{a[k].x - b[k].x, a[k].y - b[k].y};
            if (!by) by = moved;
            if (moved.x != by->x || moved.y != by->y) return false;
        }
    }
    return true;
}

// A row of the texture: where it is not all clear, and its longest run of pixels the first call left
// opaque. Only the first call's own alpha says what may be copied: SDL's blending rounds the alpha of
// an opaque pixel under a translucent one down to 254, though its colour is exact.
struct Row {
    int left = 0, right = 0;              // not all clear: [left, right); right == left for a clear row
    int opaqueLeft = 0, opaqueRight = 0;  // empty: equal
};

void FindOpaque(const Uint32* pixels, int width, Row& row) {
    row.opaqueLeft = row.opaqueRight = 0;
    for (int run = 0; run < width;) {
        if ((pixels[run] >> 24) != 0xff) {
            ++run;
            continue;
        }
        int end = run;
        while (end < width && (pixels[end] >> 24) == 0xff)
            ++end;
        if (end - run > row.opaqueRight - row.opaqueLeft) row.opaqueLeft = run, row.opaqueRight = end;
        run = end;
    }
}

void FindVisible(const Uint32* pixels, int width, Row& row) {
    auto clear = [&](int x) { return (pixels[x] >> 24) == 0; };
    int x = 0;
    while (x < width && clear(x))
        ++x;
    row.left = row.right = x;
    for (int end = width; end > x; --end)
        if (!clear(end - 1)) {
            row.right = end;
            break;
        }
    row.opaqueLeft = std::max(row.opaqueLeft, row.left);
    row.opaqueRight = std::min(row.opaqueRight, row.right);
    if (row.opaqueRight <= row.opaqueLeft) row.opaqueLeft = row.opaqueRight = row.left;
}

// Reads the current target's rows a few at a time (a texture's worth of pixels is megabytes).
bool ForEachRow(SDL_Renderer* renderer, int width, int height,
                const std::function<void(int, const Uint32*)>& use) {
    constexpr int kRows = 32;
    std::vector<Uint32> chunk(static_cast<size_t>(width) * kRows);
    for (int y = 0; y < height; y += kRows) {
        const SDL_Rect rows{0, y, width, std::min(kRows, height - y)};
        if (SDL_RenderReadPixels(renderer, &rows, SDL_PIXELFORMAT_ARGB8888, chunk.data(), width * 4) != 0)
            return false;
        for (int r = 0; r < rows.h; ++r)
            use(y + r, &chunk[static_cast<size_t>(r) * static_cast<size_t>(width)]);
    }
    return true;
}

}  // namespace

ComposedLayers::~ComposedLayers() {
    for (Layer& layer : layers_)
        if (layer.texture) SDL_DestroyTexture(layer.texture);
    for (SDL_Texture* texture : retired_)
        SDL_DestroyTexture(texture);
}

void ComposedLayers::BeginFrame() {
    for (SDL_Texture* texture : retired_)
        SDL_DestroyTexture(texture);
    retired_.clear();
    for (Layer& layer : layers_) {
        if (!layer.drawn) {
            if (layer.texture) SDL_DestroyTexture(layer.texture);
            layer = Layer{};
        }
        layer.drawn = false;
    }
}

void ComposedLayers::Retire(Layer& layer) {
    if (layer.texture) retired_.push_back(layer.texture);
    layer.texture = nullptr;
    layer.composedFrom.clear();
    layer.bands.clear();
}

bool ComposedLayers::Draw(size_t index, std::span<const DrawCommand> pieces, const DrawPieces& draw,
                          DrawCalls& frame) {
    if (index >= layers_.size()) layers_.resize(index + 1);
    Layer& layer = layers_[index];
    // A frame may be recorded more than once (pictures on their way): whether the part is still is
    // a matter of frames, not of rounds.
    if (!layer.drawn) {
        layer.still = Same(pieces, layer.lastFrame);
        if (!layer.still) {
            layer.lastFrame.clear();
            for (const DrawCommand& piece : pieces)
                layer.lastFrame.push_back({piece, std::string(piece.text)});
        }
    }
    layer.drawn = true;
    // Whether the texture still shows these pieces: they look the same and all moved by one amount.
    bool shows = layer.texture && layer.screenWidth == Screen::width() &&
                 layer.screenHeight == Screen::height() && pieces.size() == layer.composedFrom.size();
    Vec2 moved{};
    for (size_t i = 0; shows && i < pieces.size(); ++i) {
        const DrawCommand& then = layer.composedFrom[i].command;
        shows = SameLook(pieces[i], then, layer.composedFrom[i].text);
        const Vec2 by{pieces[i].world.tx - then.world.tx, pieces[i].world.ty - then.world.ty};
        if (i == 0) moved = by;
        shows = shows && std::fabs(by.x - moved.x) <= kTogether && std::fabs(by.y - moved.y) <= kTogether;
    }
    // At rest the picture must be exact: where the pieces do not all land on the pixels they landed
    // on when composed, moved alike, it is composed again where they are.
    if (!shows || (layer.still && !MovedByWholePixels(pieces, layer.composedFrom)))
        if (!Compose(layer, pieces, draw)) return false;
    // Moved by a part of a pixel, each piece would round to its own pixel: the texture goes where the
    // first piece's corner rounds to, so that piece (a board's panel) lands where it would by itself.
    const SDL_Point from = TopLeftPixel(layer.composedFrom.front().command),
                    to = TopLeftPixel(pieces.front());
    const SDL_Point at{layer.at.x + to.x - from.x, layer.at.y + to.y - from.y};
    auto copy = [&](const Band& band, int left, int right, SDL_BlendMode blend) {
        frame.AddCopy(layer.texture, blend, {left, band.y, right - left, band.height},
                      {at.x + left, at.y + band.y});
    };
    // The pieces of the texture do not overlap, so their order is free: the copies first, then what
    // blends. SDL prepares a texture's blitting anew whenever its blend mode changes.
    for (const Band& band : layer.bands)
        copy(band, band.opaqueLeft, band.opaqueRight, SDL_BLENDMODE_NONE);
    for (const Band& band : layer.bands) {
        copy(band, band.left, band.opaqueLeft, SDL_BLENDMODE_BLEND);
        copy(band, band.opaqueRight, band.right, SDL_BLENDMODE_BLEND);
    }
    return true;
}

bool ComposedLayers::Compose(Layer& layer, std::span<const DrawCommand> pieces, const DrawPieces& draw) {
    Retire(layer);
    DrawCalls calls;
    if (!draw(calls)) return false;
    SDL_Rect area{};
    if (!calls.Bounds(area) || area.w > kMaxPixels || area.h > kMaxPixels) return false;
    std::vector<Row> rows(static_cast<size_t>(area.h));
    const auto row = [&](int y) -> Row& { return rows[static_cast<size_t>(y)]; };
    SDL_Texture* texture = DrawIntoNewTexture(renderer_, area.w, area.h, [&] {
        calls.Move(-area.x, -area.y);
        calls.Blend(0, SDL_BLENDMODE_NONE);  // nothing under it: its own pixels, alpha and all
        calls.Submit(renderer_, 0, 1);
        const bool read = ForEachRow(renderer_, area.w, area.h, [&](int y, const Uint32* pixels) {
            FindOpaque(pixels, area.w, row(y));
        });
        calls.Submit(renderer_, 1, calls.size());
        return read && ForEachRow(renderer_, area.w, area.h,
                                  [&](int y, const Uint32* pixels) { FindVisible(pixels, area.w, row(y)); });
    });
    if (!texture) return false;
    layer.texture = texture;
    layer.at = {area.x, area.y};
    layer.screenWidth = Screen::width();
    layer.screenHeight = Screen::height();
    for (const DrawCommand& piece : pieces)
        layer.composedFrom.push_back({piece, std::string(piece.text)});
    Band band{};
    bool open = false;
    auto close = [&] {
        if (open) layer.bands.push_back(band);
        open = false;
    };
    for (int y = 0; y < area.h; ++y) {
        const Row& row = rows[static_cast<size_t>(y)];
        if (row.right == row.left) {
            close();
            continue;
        }
        const bool rowOpaque = row.opaqueRight > row.opaqueLeft,
                   bandOpaque = band.opaqueRight > band.opaqueLeft;
        const int opaqueLeft = std::max(band.opaqueLeft, row.opaqueLeft);
        const int opaqueRight = std::min(band.opaqueRight, row.opaqueRight);
        const bool joins = open && rowOpaque == bandOpaque && std::abs(row.left - band.left) <= kBandSlack &&
                           std::abs(row.right - band.right) <= kBandSlack &&
                           (!rowOpaque || (std::abs(row.opaqueLeft - band.opaqueLeft) <= kBandSlack &&
                                           std::abs(row.opaqueRight - band.opaqueRight) <= kBandSlack &&
                                           opaqueLeft < opaqueRight));
        if (joins) {
            band.height += 1;
            band.left = std::min(band.left, row.left);
            band.right = std::max(band.right, row.right);
            if (rowOpaque) band.opaqueLeft = opaqueLeft, band.opaqueRight = opaqueRight;
            continue;
        }
        close();
        band = {y, 1, row.left, row.right, row.opaqueLeft, row.opaqueRight};
        if (!rowOpaque) band.opaqueLeft = band.opaqueRight = row.right;
        open = true;
    }
    close();
    ++composedCount_;
    return true;
}

}  // namespace engine::sdl
