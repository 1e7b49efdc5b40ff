#include "engine/scene/LayoutRebuilder.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/ILayoutController.h"
#include "engine/scene/ILayoutElement.h"
#include "engine/scene/Scene.h"


namespace engine {

namespace {

// Only controllers move rects, and only layout groups, which are controllers too, calculate
// inputs: the elements of the scene (images, texts, layout elements) have nothing to calculate.
// So a subtree without an enabled controller is left out of every walk.
bool Skip(const SceneObject& o)
{
    return o.EnabledLayoutControllersInHierarchy() == 0 || !o.ActiveInHierarchy() || o.IsDestroyPending() || o.IsOffstage();
}

void Calculate(SceneObject& o, int axis)
{
    if (Skip(o)) {
        return;
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        Calculate(o.GetChild(i), axis);
    }
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.GetComponentAt(i);
        if ((c.Roles() & RoleLayoutElement) && c.IsActiveAndEnabled()) {
            ILayoutElement& element = *c.AsLayoutElement();
            if (axis == 0) {
                element.CalculateLayoutInputHorizontal();
            } else {
                element.CalculateLayoutInputVertical();
            }
        }
    }
}

void Control(SceneObject& o, int axis)
{
    if (Skip(o)) {
        return;
    }
    const int count = o.ComponentCount();
    for (int pass = 0; pass < 2; ++pass) {
        const unsigned wanted = pass == 0 ? static_cast<unsigned>(RoleLayoutSelfController) : 0u;
        for (int i = 0; i < count && i < o.ComponentCount(); ++i) {
            Component& c = o.GetComponentAt(i);
            const unsigned roles = c.Roles();
            if (!(roles & RoleLayoutController) || (roles & RoleLayoutSelfController) != wanted || !c.IsActiveAndEnabled()) {
                continue;
            }
            ILayoutController& controller = *c.AsLayoutController();
            if (axis == 0) {
                controller.SetLayoutHorizontal();
            } else {
                controller.SetLayoutVertical();
            }
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        Control(o.GetChild(i), axis);
    }
}

// An object's layout inputs reach no further up than a parent that lays out its children.
SceneObject& LayoutRoot(SceneObject& o)
{
    SceneObject* root = &o;
    while (root->Parent() && LayoutRebuilder::ControlsLayout(*root->Parent())) {
        root = root->Parent();
    }
    return *root;
}

void RebuildSubtree(SceneObject& root)
{
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
}

} // namespace

void LayoutRebuilder::Run(Scene& scene)
{
    Canvas::DriveRootCanvases(scene);
    for (SceneObject* root : scene.Roots()) {
        RebuildSubtree(*root);
    }
}

bool LayoutRebuilder::ControlsLayout(const SceneObject& object)
{
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (object.GetComponentAt(i).Roles() & RoleLayoutController) {
            return true;
        }
    }
    return false;
}

void LayoutRebuilder::Run(Scene& scene, const std::vector<SceneObject*>& changed)
{
    Canvas::DriveRootCanvases(scene);
    // Roots are told apart by a mark on the object rather than a hashed set: a pass may have
    // thousands of changed objects, and no hook runs until every mark is cleared again.
    std::vector<SceneObject*> roots;
    for (SceneObject* object : changed) {
        if (object->InOffstage()) {
            continue;
        }
        SceneObject& root = LayoutRoot(*object);
        if (!root.layoutRootMark_) {
            root.layoutRootMark_ = true;
            roots.push_back(&root);
        }
    }
    // A root inside another rebuilt subtree is laid out with it.
    std::vector<SceneObject*> outermost;
    for (SceneObject* root : roots) {
        bool nested = false;
        for (const SceneObject* above = root->Parent(); above && !nested; above = above->Parent()) {
            nested = above->layoutRootMark_;
        }
        if (!nested) {
            outermost.push_back(root);
        }
    }
    for (SceneObject* root : roots) {
        root->layoutRootMark_ = false;
    }
    for (SceneObject* root : outermost) {
        RebuildSubtree(*root);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(SceneObject& root)
{
    RebuildSubtree(root);
}

} // namespace engine
