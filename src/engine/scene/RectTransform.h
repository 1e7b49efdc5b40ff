#pragma once

#include "engine/scene/Matrix2D.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

class SceneObject;

// Position and size of a scene object relative to its parent's rectangle. Canvas units, y up.
//   rect size       = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect            = (-pivot * size, size) in the object's own space
//   local position  = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition
//   offsetMin       = anchoredPosition - sizeDelta * pivot
//   offsetMax       = anchoredPosition + sizeDelta * (1 - pivot)
// The world space of this runtime is the screen in pixels, origin bottom-left, y up: a root
// canvas maps its units to pixels with its scale factor.
// Setting the pivot keeps the anchored position, so the rectangle moves around it.
class RectTransform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    explicit RectTransform(SceneObject& owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // Copies the authored values of another transform (instantiation).
    void CopyValuesFrom(const RectTransform& other);

    SceneObject& Owner() const { return owner_; }

    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    Vector2 AnchoredPosition() const { return anchoredPosition_; }
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 Pivot() const { return pivot_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetPivot(Vector2 v);

    Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
    Vector2 OffsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_); }
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // Anchors (0,0)-(1,1), zero offsets: fills the parent.
    void StretchToFill();
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in the object's own space.
    Rect GetRect() const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 p);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);
    // Rotation about z in degrees, counter-clockwise.
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);

    // World (screen pixel) position of the pivot.
    Vector2 Position() const;
    void SetPosition(Vector2 world);
    void Translate(Vector2 worldDelta) { SetPosition(Position() + worldDelta); }

    const Matrix2D& LocalToWorld() const;
    Matrix2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }
    // The product of the scales up to the root, and the sum of the rotations.
    Vector2 LossyScale() const;
    float WorldRotation() const;
    // Sets local values so the pivot lands on `world` with the given world rotation and scale.
    void PlaceInWorld(Vector2 world, float worldRotation, Vector2 lossyScale);

    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Screen point into this rectangle's own space; absent when the transform is degenerate.
    std::optional<Vector2> ScreenPointToLocal(Vector2 screen) const;
    bool ContainsScreenPoint(Vector2 screen) const;

    // The cached rects and world matrices of this object and everything under it are stale: its
    // size, anchors, pivot or parent changed; with `rects` false only a placement did.
    void InvalidateCaches(bool rects = true) const;

    // Size of the parent's rectangle (zero for a root).
    Vector2 ParentSize() const;

private:
    Rect ParentRect() const;
    void Changed();
    // A move, scale or rotation: world matrices below change, rects do not.
    void PlacementChanged();

    SceneObject& owner_;
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 pivot_{0.5f, 0.5f};
    float localZ_ = 0;
    Vector3 localScale_ = Vector3::One();
    float rotation_ = 0;

    mutable Rect rect_{};
    mutable Matrix2D world_{};
    mutable bool rectValid_ = false;
    mutable bool worldValid_ = false;
};

} // namespace engine
