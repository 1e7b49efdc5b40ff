#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/utils/Bounds.h"
#include "toolkit/ITweenRemoteControl.h"

#include <memory>

namespace PVA::Core::Utils {

// Measuring and centring inside scroll views. Main thread only: one horizontal centring
// animation runs at a time.
class ScrollRectExtend {
public:
    // The box around the source's world corners in the target's local space; empty bounds at the
    // origin without a source.
    static MerrowinLab::Utils::Bounds TransformBoundsTo(const engine::RectTransform* source,
                                                        const engine::RectTransform& target);
    // A distance in the view's units as a change of the normalised position along axis 0 (x),
    // 1 (y) or 2 (z); std::out_of_range for another axis.
    static float NormalizeScrollDistance(engine::ScrollRect& scrollRect, int axis, float distance);
    // Scrolls at once so the target's centre sits at the view's vertical centre (clamped).
    static void ScrollToCenterVertical(engine::ScrollRect& scrollRect, const engine::RectTransform& target);
    // Animates the horizontal position over duration seconds so the target's centre reaches the
    // view's horizontal centre (clamped).
    static void ScrollToCenterHorizontal(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                         float duration);

private:
    static engine::RectTransform& ViewRect(engine::ScrollRect& scrollRect);
    static void StopScrollAnimation();

    static inline std::shared_ptr<PVA::GUI::ITweenRemoteControl> _scrollPositionTweener;
};

} // namespace PVA::Core::Utils
