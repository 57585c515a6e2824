#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/ComposedLayer.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/WorldState.h"

namespace engine {
namespace {

// The walk runs in two steps: every object is visited once in tree order and its items go to the
// layer it belongs to (a Canvas on the way opens a new layer); then the layers are sorted and their
// items handed out. Layers are numbered in the order they are met, which is tree order.
struct Layer {
    int sortingOrder = 0;
    std::vector<DrawItem> items;
};

class LayerCollector {
  public:
    std::vector<Layer> layers{Layer{}};  // layer 0: objects under no Canvas

    void VisitRoots(GameObject& holder) {
        for (const auto& root : holder.children())
            if (root->activeInHierarchy()) Visit(*root, Affine{}, {}, 0);
    }

  private:
    using Role = Component::DrawRole;

    // Only called for active objects: the walk descends through active children only. The role
    // tags make each look at the components cheap, so the canvas and the groups are settled first,
    // then the graphics, then the emitters, each in component order.
    // What an object passes down to its children.
    struct Inherited {
        float alpha = 1;
        bool blocks = true;
        bool composed = false;
    };

    void Visit(GameObject& object, const Affine& parentWorld, Inherited from, size_t layer) {
        for (const auto& c : object.components()) {
            if (c->drawRole() == Role::Canvas) {
                const auto* canvas = static_cast<const Canvas*>(c.get());
                if (!canvas->isActiveAndEnabled()) return;
                layers.push_back(Layer{canvas->sortingOrder(), {}});
                layer = layers.size() - 1;
            } else if (c->drawRole() == Role::CanvasGroup && c->isActiveAndEnabled()) {
                const auto* group = static_cast<const CanvasGroup*>(c.get());
                from.alpha *= group->alpha();
                from.blocks = from.blocks && group->blocksRaycasts();
            } else if (c->drawRole() == Role::ComposedLayer && c->isActiveAndEnabled()) {
                from.composed = true;
            }
        }
        const Affine world = parentWorld * object.rectTransform().LocalMatrix();
        auto& items = layers[layer].items;
        for (const auto& c : object.components())
            if (c->drawRole() == Role::Graphic && c->isActiveAndEnabled())
                items.push_back({&object, static_cast<Graphic*>(c.get()), nullptr, world, from.alpha,
                                 from.blocks, from.composed});
        for (const auto& c : object.components())
            if (c->drawRole() == Role::Particles && c->isActiveAndEnabled())
                items.push_back({&object, nullptr, static_cast<const ParticleSystem*>(c.get()), world,
                                 from.alpha, from.blocks, from.composed});
        for (const auto& child : object.children())
            if (child->activeSelf()) Visit(*child, world, from, layer);
    }
};

}  // namespace

void DrawList::Walk(World& world, const std::function<void(const DrawItem&)>& visit) {
    World::State& state = world.state();
    LayerCollector collector;
    collector.VisitRoots(state.active->holder());
    collector.VisitRoots(state.persistent->holder());
    // Layer 0 (order 0, met first) stays first among the layers of order 0.
    std::stable_sort(collector.layers.begin(), collector.layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    for (const Layer& layer : collector.layers)
        for (const DrawItem& item : layer.items)
            visit(item);
}

void DrawList::Add(const DrawCommand& cmd, bool composed) {
    if (composed && !runOpen_) runs_.push_back({commands_.size(), 0});
    if (composed) ++runs_.back().count;
    runOpen_ = composed;
    commands_.push_back(cmd);
}

void DrawList::Build(World& world) {
    commands_.clear();
    runs_.clear();
    runOpen_ = false;
    Walk(world, [&](const DrawItem& item) {
        if (item.groupAlpha <= 0) return;
        if (item.particles) {
            AddParticles(item);
            return;
        }
        DrawCommand cmd;
        cmd.world = item.world;
        cmd.rect = item.object->rectTransform().rect();
        cmd.color = item.graphic->drawnColor();
        cmd.color.a *= item.groupAlpha;
        if (cmd.color.a <= 0) return;
        cmd.object = item.object;
        cmd.graphic = item.graphic;
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            cmd.kind = DrawCommand::Kind::Sprite;
            cmd.sprite = image->sprite();
            cmd.imageType = image->type();
            cmd.fillMethod = image->fillMethod();
            cmd.fillAmount = image->fillAmount();
            cmd.preserveAspect = image->preserveAspect();
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            if (text->text().empty()) return;
            cmd.kind = DrawCommand::Kind::Text;
            cmd.text = text->text();
            cmd.fontSize = text->fontSize();
            cmd.align = text->alignment();
            cmd.style = text->style();
            cmd.outlineColor = text->outlineColor();
            cmd.outlineColor.a *= item.groupAlpha;
            cmd.outlineWidth = text->outlineWidth();
        } else {
            return;  // a bare Graphic only takes touches
        }
        Add(cmd, item.composed);
    });
    AddFocusRing(world);
}

void DrawList::AddFocusRing(World& world) {
    const FocusNavigator& focus = world.events().focus();
    FocusNavigator::Ring ring;
    if (!focus.RingNow(ring)) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.world = ring.world;
    if (const Sprite* sprite =
            focus.ringSprite().empty() ? nullptr : Resources::LoadSprite(focus.ringSprite())) {
        cmd.sprite = sprite;
        cmd.imageType = sprite->sliced() ? Image::Type::Sliced : Image::Type::Simple;
        cmd.color = Color::White();
        cmd.rect = ring.rect;
        Add(cmd, false);
        return;
    }
    // No sprite: four bars along the edges.
    cmd.color = FocusNavigator::kRingColor;
    const Rect r = ring.rect;
    const float w = FocusNavigator::kRingWidth;
    for (const Rect bar : {Rect{r.min, {r.max.x, r.min.y + w}}, Rect{{r.min.x, r.max.y - w}, r.max},
                           Rect{{r.min.x, r.min.y + w}, {r.min.x + w, r.max.y - w}},
                           Rect{{r.max.x - w, r.min.y + w}, {r.max.x, r.max.y - w}}}) {
        cmd.rect = bar;
        Add(cmd, false);
    }
}

void DrawList::AddParticles(const DrawItem& item) {
    const ParticleSystem& emitter = *item.particles;
    for (const ParticleSystem::Particle& p : emitter.particles()) {
        DrawCommand cmd;
        cmd.color = emitter.ColorOf(p);
        cmd.color.a *= item.groupAlpha;
        const float half = emitter.SizeOf(p) * 0.5f;
        if (cmd.color.a <= 0 || half <= 0) continue;
        cmd.kind = DrawCommand::Kind::Sprite;
        cmd.world = item.world * Affine::Place(p.position, 0, {1, 1});
        cmd.rect = {{-half, -half}, {half, half}};
        cmd.sprite = emitter.settings().sprite;
        cmd.object = item.object;
        Add(cmd, item.composed);
    }
}

}  // namespace engine
