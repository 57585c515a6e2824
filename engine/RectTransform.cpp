/*
 * Works out a rectangle's size, place and matrices from its anchors by walking up the parents to
 * the root. Nothing is cached, so a change to a parent shows in the next read of its children, and
 * each read pays for the walk. Screen points are mapped to layout space first and then through the
 * inverted world matrix.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {

RectTransform* RectTransform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->rectTransform() : nullptr;
}

Vec2 RectTransform::size() const {
    const RectTransform* p = parent();
    const Vec2 parentSize = p ? p->size() : Vec2{0, 0};
    // With anchors 0 and 1, a parent 200 wide and a sizeDelta of -20 give 180; with equal anchors
    // the size is sizeDelta alone.
    return sizeDelta_ + (anchorMax_ - anchorMin_) * parentSize;
}

Rect RectTransform::rect() const {
    const Vec2 s = size();
    const Vec2 min = -(pivot_ * s);
    return {min, min + s};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* p = parent();
    if (!p) return {0, 0};
    const Rect pr = p->rect();
    // The pivot picks one point between stretched anchors: anchors 0 and 1 with pivot 0.5 give
    // 0.5, the middle of the parent's rectangle.
    const Vec2 anchorAtPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return pr.min + anchorAtPivot * pr.size();
}

Vec2 RectTransform::localPosition() const {
    return AnchorReference() + anchoredPosition_;
}
void RectTransform::localPosition(Vec2 p) {
    anchoredPosition_ = p - AnchorReference();
}

Affine RectTransform::LocalMatrix() const {
    return Affine::Place(localPosition(), rotation_, localScale_);
}

Affine RectTransform::WorldMatrix() const {
    const RectTransform* p = parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec2 RectTransform::position() const {
    const RectTransform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void RectTransform::position(Vec2 world) {
    const RectTransform* p = parent();
    Vec2 local = world;
    // Under a parent whose matrix cannot be inverted no local position exists, so the old one is
    // kept.
    if (p && !p->InverseTransformPoint(world, local)) return;
    localPosition(local);
}

bool RectTransform::InverseTransformPoint(Vec2 world, Vec2& local) const {
    Affine inverse;
    if (!WorldMatrix().Invert(inverse)) return false;
    local = inverse.Apply(world);
    return true;
}

float RectTransform::worldRotation() const {
    const RectTransform* p = parent();
    return rotation_ + (p ? p->worldRotation() : 0);
}

Vec2 RectTransform::lossyScale() const {
    const RectTransform* p = parent();
    return p ? localScale_ * p->lossyScale() : localScale_;
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    return InverseTransformPoint(Screen::ToLayout(screen), local);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace engine
