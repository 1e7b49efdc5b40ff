/*
 * Gathers the children a layout group places, stores the group's size totals, and turns padding
 * and alignment into child positions. The horizontal input step rebuilds the child list and the
 * vertical one leaves it alone, so the horizontal step must run first. Totals are kept per axis, 0
 * horizontal and 1 vertical, and are what the group reports as a layout element.
 */
#include "engine/scene/LayoutGroup.h"

#include "engine/scene/SceneObject.h"

namespace engine {

// Copies only the authored settings. The child list and totals start empty, so a clone never
// points at the original's children; they are filled by its own layout pass.
LayoutGroup::LayoutGroup(const LayoutGroup& other)
    : Component(other), ILayoutElement(other), ILayoutController(other), padding_(other.padding_),
      childAlignment_(other.childAlignment_)
{
}

void LayoutGroup::SetPadding(RectOffset padding)
{
    SetProperty(padding_, padding);
}

void LayoutGroup::SetChildAlignment(TextAnchor alignment)
{
    SetProperty(childAlignment_, alignment);
}

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    rectChildren_.clear();
    const SceneObject& self = Owner();
    for (int i = 0; i < self.ChildCount(); ++i) {
        SceneObject& child = self.GetChild(i);
        if (!child.ActiveInHierarchy() || child.IsDestroyPending()) {
            continue;
        }
        // One enabled ignorer that says yes is enough, and the search stops there. A disabled
        // ignorer has no say.
        bool ignored = false;
        for (int k = 0; k < child.ComponentCount() && !ignored; ++k) {
            Component& c = child.GetComponentAt(k);
            if ((c.Roles() & RoleLayoutIgnorer) && c.IsActiveAndEnabled()) {
                ignored = c.AsLayoutIgnorer()->IgnoreLayout();
            }
        }
        if (!ignored) {
            rectChildren_.push_back(&child.Transform());
        }
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    // The anchor value counts row by row, three to a row: 5 gives column 2 and row 1, so 1.0
    // horizontally and 0.5 vertically.
    const int a = static_cast<int>(childAlignment_);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float availableSpace = Transform().GetRect().Size()[axis];
    // Negative when the content does not fit; centred content then overflows on both sides. With
    // 100 available, 60 required, padding 10 on each side and alignment 0.5, the surplus is 20 and
    // the start is 10 + 10 = 20.
    const float surplusSpace = availableSpace - requiredSpace;
    return (axis == 0 ? padding_.left : padding_.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float scaleFactor)
{
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    Vector2 position = rect.AnchoredPosition();
    const float size = rect.SizeDelta()[axis];
    // pos runs from the top-left corner to the child's near edge, but the anchored position is
    // that of the pivot. Y points up, hence the negative vertical: pos 10, size 40 and pivot 0.5
    // give 30 horizontally and -30 vertically.
    position[axis] = axis == 0 ? pos + size * rect.Pivot()[axis] * scaleFactor
                               : -pos - size * (1 - rect.Pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(position);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size, float scaleFactor)
{
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    Vector2 sizeDelta = rect.SizeDelta();
    // With both anchors on one point the size delta is the size itself. It is stored unscaled;
    // scaleFactor only affects the position.
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    Vector2 position = rect.AnchoredPosition();
    position[axis] = axis == 0 ? pos + size * rect.Pivot()[axis] * scaleFactor
                               : -pos - size * (1 - rect.Pivot()[axis]) * scaleFactor;
    rect.SetAnchoredPosition(position);
}

} // namespace engine
