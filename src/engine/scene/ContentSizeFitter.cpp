/*
 * Resizes the component's own rect along one axis at a time, horizontal being 0 and vertical 1,
 * and marks the layout dirty when a fit mode really changes.
 */
#include "engine/scene/ContentSizeFitter.h"

#include "engine/scene/LayoutUtility.h"
#include "engine/scene/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    if (fit_[0] != mode) {
        fit_[0] = mode;
        MarkLayoutDirty();
    }
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    if (fit_[1] != mode) {
        fit_[1] = mode;
        MarkLayoutDirty();
    }
}

void ContentSizeFitter::Fit(int axis)
{
    RectTransform& rect = Transform();
    const auto a = static_cast<RectTransform::Axis>(axis);
    switch (fit_[axis]) {
    // Leaves the size as it is, so a value set elsewhere on this axis survives.
    case FitMode::Unconstrained:
        return;
    case FitMode::MinSize:
        rect.SetSizeWithCurrentAnchors(a, LayoutUtility::GetMinSize(rect, axis));
        return;
    case FitMode::PreferredSize:
        rect.SetSizeWithCurrentAnchors(a, LayoutUtility::GetPreferredSize(rect, axis));
        return;
    }
}

} // namespace engine
