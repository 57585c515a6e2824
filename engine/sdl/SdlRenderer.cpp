#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace engine::sdl {
namespace {

constexpr SDL_Color kLetterbox{0x2b, 0x1a, 0x10, 0xff};  // dark wood around the canvas

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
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
        const int base = static_cast<int>(vertices_.size());
        // Texture v runs down while layout y runs up: the top of the area takes uv.min.y.
        const Vec2 corners[4] = {{area.min.x, area.max.y},
                                 {area.max.x, area.max.y},
                                 {area.max.x, area.min.y},
                                 {area.min.x, area.min.y}};
        const Vec2 coords[4] = {
            {uv.min.x, uv.min.y}, {uv.max.x, uv.min.y}, {uv.max.x, uv.max.y}, {uv.min.x, uv.max.y}};
        for (int i = 0; i < 4; ++i)
            vertices_.push_back({map(corners[i]), color, {coords[i].x, coords[i].y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            indices_.push_back(base + i);
    }
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture) {
        if (vertices_.empty()) return;
        SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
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

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void SdlRenderer::Draw(const DrawList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(renderer_);
    const Vec2 origin = Screen::canvasOrigin();
    const float s = Screen::scale();
    const SDL_Rect canvas{static_cast<int>(std::floor(origin.x)), static_cast<int>(std::floor(origin.y)),
                          static_cast<int>(std::ceil(Screen::kLayoutWidth * s)),
                          static_cast<int>(std::ceil(Screen::kLayoutHeight * s))};
    SDL_RenderSetClipRect(renderer_, &canvas);
    for (const DrawCommand& cmd : list.commands()) {
        if (cmd.kind == DrawCommand::Kind::Text)
            DrawText(cmd);
        else
            DrawSprite(cmd);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::EndFrame() {
    sprites_.EndFrame();
    texts_.EndFrame();
}

void SdlRenderer::DrawSprite(const DrawCommand& cmd) {
    const Mapping map{cmd.world};
    const SDL_Color color = ToSdl(cmd.color);
    Rect area = cmd.rect;
    Mesh mesh;
    if (!cmd.sprite) {  // a plain rectangle of the colour
        mesh.Quad(map, area, {{0, 0}, {1, 1}}, color);
        mesh.Draw(renderer_, nullptr);
        return;
    }
    const Vec2 natural = sprites_.NaturalSize(*cmd.sprite);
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
    // Sliced SVGs are rasterised at their own proportions, so the corners keep their shape;
    // everything else at the size it covers on screen.
    const float unitsPerLayout = cmd.sprite->pixelsPerUnit > 0 ? cmd.sprite->pixelsPerUnit : 1;
    const Vec2 wanted =
        sliced ? natural * (std::max(pixelScale.x, pixelScale.y) / unitsPerLayout) : area.size() * pixelScale;
    const SpriteTextures::Picture* picture = sprites_.Get(*cmd.sprite, wanted);
    if (!picture) return;
    const bool blend = !(picture->opaque && color.a == 255);
    SDL_SetTextureBlendMode(picture->texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);

    if (sliced) {
        // Borders in layout units; in texture coordinates they are the same part of the picture's own size.
        const Sprite& sp = *cmd.sprite;
        const auto xs = Spans(area.min.x, area.max.x, sp.borderLeft, sp.borderRight);
        const auto ys = Spans(area.min.y, area.max.y, sp.borderBottom, sp.borderTop);
        const float nu = unitsPerLayout / natural.x, nv = unitsPerLayout / natural.y;
        const std::array<float, 4> us{0, sp.borderLeft * nu, 1 - sp.borderRight * nu, 1};
        const std::array<float, 4> vs{1, 1 - sp.borderBottom * nv, sp.borderTop * nv, 0};  // bottom up
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                mesh.Quad(map, {{xs[col], ys[row]}, {xs[col + 1], ys[row + 1]}},
                          {{us[col], vs[row + 1]}, {us[col + 1], vs[row]}}, color);
    } else if (cmd.imageType == Image::Type::Filled) {
        const float f = std::clamp(cmd.fillAmount, 0.0f, 1.0f);
        if (cmd.fillMethod == Image::FillMethod::Horizontal) {
            area.max.x = area.min.x + area.size().x * f;
            mesh.Quad(map, area, {{0, 0}, {f, 1}}, color);
        } else {
            area.max.y = area.min.y + area.size().y * f;
            mesh.Quad(map, area, {{0, 1 - f}, {1, 1}}, color);
        }
    } else {
        mesh.Quad(map, area, {{0, 0}, {1, 1}}, color);
    }
    mesh.Draw(renderer_, picture->texture);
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
    const TextTextures::Rendered* fill = texts_.Get(request);
    if (!fill) return;
    // The texture's size in local units; the size bucket rounds, so scale back to the asked size.
    const float unitsPerPixel = cmd.fontSize / static_cast<float>(request.pixelSize);
    auto place = [&](const TextTextures::Rendered& r, float grow) {
        const Vec2 size{r.width * unitsPerPixel, r.height * unitsPerPixel};
        const Rect& box = cmd.rect;
        float left = box.center().x - size.x * 0.5f;
        if (cmd.align == Text::Align::Left) left = box.min.x - grow;
        if (cmd.align == Text::Align::Right) left = box.max.x - size.x + grow;
        const float bottom = box.center().y - size.y * 0.5f;
        return Rect{{left, bottom}, {left + size.x, bottom + size.y}};
    };
    if (cmd.outlineWidth > 0 && cmd.outlineColor.a > 0) {
        request.outline = std::max(1, static_cast<int>(std::lround(cmd.outlineWidth * k)));
        if (const TextTextures::Rendered* outline = texts_.Get(request)) {
            Mesh mesh;
            mesh.Quad(map, place(*outline, request.outline * unitsPerPixel), {{0, 0}, {1, 1}},
                      ToSdl(cmd.outlineColor));
            mesh.Draw(renderer_, outline->texture);
        }
        request.outline = 0;
    }
    Mesh mesh;
    mesh.Quad(map, place(*fill, 0), {{0, 0}, {1, 1}}, ToSdl(cmd.color));
    mesh.Draw(renderer_, fill->texture);
}

}  // namespace engine::sdl
