#pragma once
// The layout rectangle every game object has. Its place in the parent is given the way a UI editor
// gives it: an anchor point (or stretched anchors) in the parent's rectangle, an anchored position
// from that anchor to this rectangle's pivot, a size, a scale and a z rotation about the pivot.
// World space is the root surface's layout space: 1080 x 1920 units, origin at the centre, y up.
// Screen space is window pixels, origin top-left, y down; Screen (engine/Screen.h) maps between them.
#include "engine/Math.h"

namespace engine {

class GameObject;

struct Rect {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class RectTransform {
  public:
    explicit RectTransform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    RectTransform* parent() const;  // nullptr for a scene's root objects

    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void anchoredPosition(Vec2 p) { anchoredPosition_ = p; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void sizeDelta(Vec2 s) { sizeDelta_ = s; }
    Vec2 pivot() const { return pivot_; }
    void pivot(Vec2 p) { pivot_ = p; }
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    void anchorMin(Vec2 a) { anchorMin_ = a; }
    void anchorMax(Vec2 a) { anchorMax_ = a; }
    void anchor(Vec2 a) { anchorMin_ = anchorMax_ = a; }
    // Stretch over the whole parent (anchors at the corners, no extra size).
    void Stretch() {
        anchorMin_ = {0, 0};
        anchorMax_ = {1, 1};
        sizeDelta_ = {0, 0};
        anchoredPosition_ = {0, 0};
    }

    Vec2 localScale() const { return localScale_; }
    void localScale(Vec2 s) { localScale_ = s; }
    void localScale(float s) { localScale_ = {s, s}; }
    float localRotation() const { return rotation_; }  // degrees about z
    void localRotation(float degrees) { rotation_ = degrees; }

    // Size of the rectangle: sizeDelta plus the stretched part of the parent.
    Vec2 size() const;
    // The rectangle in its own space (the pivot at the origin).
    Rect rect() const;

    // The pivot's place in the parent's space, measured from the parent's pivot.
    Vec2 localPosition() const;
    void localPosition(Vec2 p);
    // The pivot's place in world space.
    Vec2 position() const;
    void position(Vec2 world);

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;  // own space to world space
    Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    bool InverseTransformPoint(Vec2 world, Vec2& local) const;
    float worldRotation() const;  // sum of rotations up the tree
    Vec2 lossyScale() const;

    // A screen point to a point of this rectangle's own space; false when the rectangle is
    // degenerate (a zero scale somewhere up the tree).
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;

  private:
    Vec2 AnchorReference() const;  // the anchor point in the parent's space

    GameObject& owner_;
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 localScale_{1, 1};
    float rotation_ = 0;
};

}  // namespace engine
