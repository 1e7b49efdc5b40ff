/*
 * Turns anchors, pivot, offsets and scale into rectangles and world matrices, computed on demand
 * and cached per object. Size, anchor and pivot changes go through Changed, which drops the rects
 * and matrices of the subtree; moves, scales and rotations go through PlacementChanged, which
 * keeps the rects. Both also mark the layout dirty in the scene. GetRect and LocalToWorld ask the
 * parent for its value first, so filling a cache fills those of the ancestors too, and
 * InvalidateCaches relies on that.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Tells whether the field took a new value, so writing an equal one triggers no cache walk and no
// layout.
template <class T>
bool Assign(T& field, const T& value)
{
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

} // namespace

void RectTransform::CopyValuesFrom(const RectTransform& other)
{
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    anchoredPosition_ = other.anchoredPosition_;
    sizeDelta_ = other.sizeDelta_;
    pivot_ = other.pivot_;
    localZ_ = other.localZ_;
    localScale_ = other.localScale_;
    rotation_ = other.rotation_;
    // The fields are written directly, without the setters, so one notification covers them all.
    Changed();
}

void RectTransform::Changed()
{
    owner_.GetScene().GeometryChanged(owner_);
}

void RectTransform::PlacementChanged()
{
    InvalidateCaches(false);
    owner_.GetScene().MarkLayoutDirty(owner_);
}

void RectTransform::InvalidateCaches(bool rects) const
{
    // A value is cached only under ancestors whose values are cached too (computing one computes
    // theirs), so the walk stops where the caches are already stale: a walk costs no more than
    // the values computed since the last one, and a size change of a control spares its siblings.
    if (!worldValid_ && (!rects || !rectValid_)) {
        return;
    }
    worldValid_ = false;
    if (rects) {
        rectValid_ = false;
    }
    for (int i = 0; i < owner_.ChildCount(); ++i) {
        owner_.GetChild(i).Transform().InvalidateCaches(rects);
    }
}

void RectTransform::SetAnchorMin(Vector2 v)
{
    if (Assign(anchorMin_, v)) {
        Changed();
    }
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    if (Assign(anchorMax_, v)) {
        Changed();
    }
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    if (Assign(anchoredPosition_, v)) {
        PlacementChanged();
    }
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    if (Assign(sizeDelta_, v)) {
        Changed();
    }
}

void RectTransform::SetPivot(Vector2 v)
{
    if (Assign(pivot_, v)) {
        Changed();
    }
}

// Moves the minimum corner and keeps the maximum one: the size shrinks by the offset and the
// position makes up for the pivot's share. With pivot 0.5, position 0 and size delta 100, going
// from -50 to -30 gives size delta 80 and position 10, and OffsetMax stays 50.
void RectTransform::SetOffsetMin(Vector2 v)
{
    const Vector2 offset = v - OffsetMin();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, Vector2::One() - pivot_));
}

// Mirror of SetOffsetMin: the shift is weighted by the pivot itself, so here OffsetMin stays put.
void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 offset = v - OffsetMax();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition(anchoredPosition_ + Vector2::Scale(offset, pivot_));
}

void RectTransform::StretchToFill()
{
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int i = static_cast<int>(axis);
    Vector2 sd = sizeDelta_;
    // The anchors already give a share of the parent's size, so only the rest goes into sizeDelta:
    // a size of 100 in a 400-wide parent with anchors 0 and 0.5 stores -100.
    sd[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    // Both anchors move to the same edge, which makes the size independent of the parent's on this
    // axis; the other axis is left alone.
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchorValue = end ? 1.0f : 0.0f;
    Vector2 anchor = anchorMin_;
    anchor[axis] = anchorValue;
    SetAnchorMin(anchor);
    anchor = anchorMax_;
    anchor[axis] = anchorValue;
    SetAnchorMax(anchor);
    Vector2 sd = sizeDelta_;
    sd[axis] = size;
    SetSizeDelta(sd);
    Vector2 position = anchoredPosition_;
    // The anchored position places the pivot, not the edge. With inset 10, size 100 and pivot
    // 0.25, the right edge gives -10 - 75 = -85 and the left edge gives 10 + 25 = 35.
    position[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(position);
}

Rect RectTransform::ParentRect() const
{
    const SceneObject* parent = owner_.Parent();
    // A root gets a zero rect for its parent, so its size is sizeDelta alone.
    return parent ? parent->Transform().GetRect() : Rect{};
}

Vector2 RectTransform::ParentSize() const
{
    return ParentRect().Size();
}

Rect RectTransform::GetRect() const
{
    if (rectValid_) {
        return rect_;
    }
    const Rect parent = ParentRect();
    const Vector2 size = Vector2::Scale(parent.Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    rect_ = Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    rectValid_ = true;
    return rect_;
}

Vector3 RectTransform::LocalPosition() const
{
    const Rect parent = ParentRect();
    const Vector2 anchorReference = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return Vector3(parent.Min() + Vector2::Scale(parent.Size(), anchorReference) + anchoredPosition_, localZ_);
}

void RectTransform::SetLocalPosition(Vector3 p)
{
    const Rect parent = ParentRect();
    const Vector2 anchorReference = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    // Only x and y enter the world matrix, so a change of z alone invalidates nothing.
    localZ_ = p.z;
    SetAnchoredPosition(p.XY() - (parent.Min() + Vector2::Scale(parent.Size(), anchorReference)));
}

void RectTransform::SetLocalScale(Vector3 s)
{
    if (Assign(localScale_, s)) {
        PlacementChanged();
    }
}

void RectTransform::SetLocalRotation(float degrees)
{
    if (Assign(rotation_, degrees)) {
        PlacementChanged();
    }
}

const Matrix2D& RectTransform::LocalToWorld() const
{
    if (worldValid_) {
        return world_;
    }
    const Matrix2D local = Matrix2D::TRS(LocalPosition().XY(), rotation_, localScale_.XY());
    const SceneObject* parent = owner_.Parent();
    world_ = parent ? parent->Transform().LocalToWorld() * local : local;
    worldValid_ = true;
    return world_;
}

Vector2 RectTransform::Position() const
{
    const Matrix2D& m = LocalToWorld();
    return {m.tx, m.ty};
}

void RectTransform::SetPosition(Vector2 world)
{
    const SceneObject* parent = owner_.Parent();
    const Vector2 local = parent ? parent->Transform().InverseTransformPoint(world) : world;
    SetLocalPosition(Vector3(local, localZ_));
}

Vector2 RectTransform::LossyScale() const
{
    Vector2 scale = localScale_.XY();
    for (const SceneObject* o = owner_.Parent(); o; o = o->Parent()) {
        scale = Vector2::Scale(scale, o->Transform().LocalScale().XY());
    }
    return scale;
}

float RectTransform::WorldRotation() const
{
    float rotation = rotation_;
    for (const SceneObject* o = owner_.Parent(); o; o = o->Parent()) {
        rotation += o->Transform().LocalRotation();
    }
    return rotation;
}

void RectTransform::PlaceInWorld(Vector2 world, float worldRotation, Vector2 lossyScale)
{
    const SceneObject* parent = owner_.Parent();
    const float parentRotation = parent ? parent->Transform().WorldRotation() : 0.0f;
    const Vector2 parentScale = parent ? parent->Transform().LossyScale() : Vector2::One();
    // Starting from the current scale keeps z, and also x or y where the parent's scale on that
    // axis is 0 and cannot be divided by. A wanted scale of 3 under a parent scale of 2 stores
    // 1.5.
    Vector3 scale = localScale_;
    if (parentScale.x != 0) {
        scale.x = lossyScale.x / parentScale.x;
    }
    if (parentScale.y != 0) {
        scale.y = lossyScale.y / parentScale.y;
    }
    SetLocalRotation(worldRotation - parentRotation);
    SetLocalScale(scale);
    SetPosition(world);
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const
{
    const Rect r = GetRect();
    const Matrix2D& m = LocalToWorld();
    return {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
            m.Apply({r.x + r.width, r.y})};
}

std::optional<Vector2> RectTransform::ScreenPointToLocal(Vector2 screen) const
{
    const Matrix2D& m = LocalToWorld();
    if (m.Determinant() == 0) {
        return std::nullopt;
    }
    return m.Inverse().Apply(screen);
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const
{
    const auto local = ScreenPointToLocal(screen);
    // A transform that has collapsed to no area has no inverse, so it contains no point.
    return local && GetRect().Contains(*local);
}

} // namespace engine
