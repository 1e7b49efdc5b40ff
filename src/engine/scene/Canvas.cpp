/*
 * Keeps a canvas's sorting and scale settings and fits root canvases to the screen. Sorting
 * changes only need a redraw, whereas a new scale factor goes through DriveRootRect, which sizes
 * the rect. Whether a canvas is a root is worked out from its ancestors on each call, not stored.
 */
#include "engine/scene/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Canvas::SetOverrideSorting(bool value)
{
    overrideSorting_ = value;
    MarkDrawDirty();
}

void Canvas::SetSortingLayerName(std::string name)
{
    sortingLayerName_ = std::move(name);
    MarkDrawDirty();
}

void Canvas::SetSortingOrder(int order)
{
    sortingOrder_ = order;
    MarkDrawDirty();
}

void Canvas::SetScaleFactor(float factor)
{
    // DriveRootRect divides by the factor, so zero and negative values are ignored.
    if (factor <= 0 || factor == scaleFactor_) {
        return;
    }
    scaleFactor_ = factor;
    DriveRootRect();
}

void Canvas::SetReferencePixelsPerUnit(float value)
{
    referencePixelsPerUnit_ = value;
    MarkLayoutDirty();
}

Canvas* Canvas::EnabledOn(const SceneObject& object)
{
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.GetComponentAt(i);
        // The role bit is what makes the static_cast below valid.
        if ((c.Roles() & RoleCanvas) && c.Enabled() && !c.IsDestroyPending()) {
            return static_cast<Canvas*>(&c);
        }
    }
    return nullptr;
}

bool Canvas::IsRootCanvas() const
{
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (EnabledOn(*o)) {
            return false;
        }
    }
    return true;
}

Canvas* Canvas::RootCanvas()
{
    Canvas* root = this;
    for (const SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        if (Canvas* c = EnabledOn(*o)) {
            // The walk goes on to the top, so the last match, the highest enabled canvas, wins.
            root = c;
        }
    }
    return root;
}

void Canvas::DriveRootCanvases(Scene& scene)
{
    for (int i = 0; i < scene.RootCount(); ++i) {
        if (Canvas* canvas = EnabledOn(scene.GetRoot(i))) {
            canvas->DriveRootRect();
        }
    }
}

void Canvas::DriveRootRect()
{
    // A disabled canvas keeps its new factor until OnEnable drives the rect.
    if (!Enabled() || !IsRootCanvas()) {
        return;
    }
    RectTransform& t = Transform();
    const Vector2 screen = GetScene().ScreenSize();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({0, 0});
    t.SetPivot({0.5f, 0.5f});
    t.SetLocalRotation(0);
    t.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    // Both anchors sit at one point, so this is the whole size: a 1000x800 screen at factor 2
    // gives 500x400, which the scale brings back to 1000x800.
    t.SetSizeDelta(screen / scaleFactor_);
    t.SetPosition(screen / 2);
}

} // namespace engine
