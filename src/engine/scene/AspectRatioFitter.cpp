/*
 * Setters store a new value and mark the layout dirty only if it changed; both layout callbacks
 * then run UpdateRect, which resizes the rect by mode.
 */
#include "engine/scene/AspectRatioFitter.h"

#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

void AspectRatioFitter::SetMode(AspectMode mode)
{
    if (mode_ != mode) {
        mode_ = mode;
        MarkLayoutDirty();
    }
}

void AspectRatioFitter::SetAspectRatio(float ratio)
{
    // Kept above zero because UpdateRect divides by the ratio.
    ratio = std::clamp(ratio, 0.001f, 1000.0f);
    if (aspectRatio_ != ratio) {
        aspectRatio_ = ratio;
        MarkLayoutDirty();
    }
}

void AspectRatioFitter::SetMaxHeight(float height)
{
    height = std::max(height, 0.0f);
    if (maxHeight_ != height) {
        maxHeight_ = height;
        MarkLayoutDirty();
    }
}

void AspectRatioFitter::UpdateRect()
{
    RectTransform& rect = Transform();
    switch (mode_) {
    case AspectMode::None:
        return;
    case AspectMode::HeightControlsWidth:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect.GetRect().height * aspectRatio_);
        return;
    case AspectMode::WidthControlsHeight:
        rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rect.GetRect().width / aspectRatio_);
        return;
    case AspectMode::FitInParent:
    case AspectMode::EnvelopeParent: {
        // With the anchors stretched over the parent, the size delta is the rect's size minus the
        // parent's.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 1});
        rect.SetAnchoredPosition({0, 0});
        const Vector2 parentSize = rect.ParentSize();
        Vector2 sizeDelta{0, 0};
        // For a 200x100 parent and ratio 1, fitting takes the else branch (x = 100 - 200, so
        // 100x100), while covering sets y = 200 - 100, so 200x200.
        if ((parentSize.y * aspectRatio_ < parentSize.x) ^ (mode_ == AspectMode::FitInParent)) {
            sizeDelta.y = parentSize.x / aspectRatio_ - parentSize.y;
        } else {
            sizeDelta.x = parentSize.y * aspectRatio_ - parentSize.x;
        }
        const float height = parentSize.y + sizeDelta.y;
        // Both sides are recomputed to keep the ratio: a cap of 50 in that parent gives {-150,
        // -50}, so 50x50.
        if (mode_ == AspectMode::FitInParent && maxHeight_ > 0 && height > maxHeight_) {
            sizeDelta = {maxHeight_ * aspectRatio_ - parentSize.x, maxHeight_ - parentSize.y};
        }
        rect.SetSizeDelta(sizeDelta);
        return;
    }
    }
}

} // namespace engine
