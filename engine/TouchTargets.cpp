/*
 * Collect walks the active scene and then the persistent one, puts touchable graphics into layers
 * and sorts the layer indices; TopmostAt then searches that result from back to front. The layers
 * hold raw pointers, so Collect has to run again once a collected graphic may have been destroyed.
 */
#include "engine/TouchTargets.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/WorldState.h"

namespace engine {

void TouchTargets::Collect(World& world) {
    if (layers_.empty()) layers_.emplace_back();
    layers_[0].targets.clear();
    used_ = 1;
    World::State& state = world.state();
    VisitRoots(state.active->holder());
    VisitRoots(state.persistent->holder());
    order_.resize(used_);
    for (size_t i = 0; i < used_; ++i)
        order_[i] = i;
    // Layers are numbered in the order they are met (tree order), which breaks ties of order.
    std::sort(order_.begin(), order_.end(), [&](size_t a, size_t b) {
        return layers_[a].sortingOrder != layers_[b].sortingOrder
                   ? layers_[a].sortingOrder < layers_[b].sortingOrder
                   : a < b;
    });
}

void TouchTargets::VisitRoots(GameObject& holder) {
    for (const auto& root : holder.children())
        if (root->activeInHierarchy()) Visit(*root, {});
}

void TouchTargets::Visit(GameObject& object, Inherited from) {
    using Role = Component::DrawRole;
    for (const auto& c : object.components()) {
        if (c->drawRole() == Role::Canvas) {
            // Leaves before the graphics and children below are looked at, so the whole subtree is
            // missing from the result.
            if (!c->isActiveAndEnabled()) return;
            if (used_ == layers_.size()) layers_.emplace_back();
            Layer& layer = layers_[used_];
            layer.sortingOrder = static_cast<const Canvas*>(c.get())->sortingOrder();
            // A layer reused from the last collection still holds its old pointers.
            layer.targets.clear();
            // `from` is this call's own copy: the new layer reaches the children but not the
            // siblings.
            from.layer = used_++;
        } else if (c->drawRole() == Role::CanvasGroup && c->isActiveAndEnabled()) {
            from.blocks = from.blocks && static_cast<const CanvasGroup*>(c.get())->blocksRaycasts();
        }
    }
    // A second pass over the components, because a Canvas or CanvasGroup may stand after the
    // graphic in the list and must still count for it.
    if (from.blocks) {
        for (const auto& c : object.components())
            if (c->drawRole() == Role::Graphic && c->isActiveAndEnabled()) {
                auto* graphic = static_cast<Graphic*>(c.get());
                if (graphic->raycastTarget()) layers_[from.layer].targets.push_back(graphic);
            }
    }
    // activeSelf is enough here: VisitRoots checked the root's whole chain, and each level below
    // is checked on the way down.
    for (const auto& child : object.children())
        if (child->activeSelf()) Visit(*child, from);
}

Graphic* TouchTargets::TopmostAt(Vec2 screen) const {
    for (auto layer = order_.rbegin(); layer != order_.rend(); ++layer) {
        const std::vector<Graphic*>& targets = layers_[*layer].targets;
        for (auto it = targets.rbegin(); it != targets.rend(); ++it)
            if ((*it)->rectTransform().ContainsScreenPoint(screen)) return *it;
    }
    return nullptr;
}

}  // namespace engine
