#include "toolkit/ScrollRectExtend.h"

#include "engine/scene/SceneObject.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace PVA::Core::Utils {

using MerrowinLab::Utils::Bounds;

Bounds ScrollRectExtend::TransformBoundsTo(const engine::RectTransform* source, const engine::RectTransform& target)
{
    if (!source) {
        return {};
    }
    const engine::Matrix2D toTarget = target.WorldToLocal();
    const auto corners = source->GetWorldCorners();
    engine::Vector2 min = toTarget.Apply(corners[0]);
    engine::Vector2 max = min;
    for (const engine::Vector2& corner : corners) {
        const engine::Vector2 p = toTarget.Apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return {engine::Vector3((min + max) / 2), engine::Vector3((max - min) / 2)};
}

engine::RectTransform& ScrollRectExtend::ViewRect(engine::ScrollRect& scrollRect)
{
    engine::SceneObject* viewport = scrollRect.Viewport();
    return viewport ? viewport->Transform() : scrollRect.Owner().Transform();
}

float ScrollRectExtend::NormalizeScrollDistance(engine::ScrollRect& scrollRect, int axis, float distance)
{
    const engine::RectTransform& view = ViewRect(scrollRect);
    const engine::SceneObject* content = scrollRect.Content();
    const engine::Vector3 contentSize = TransformBoundsTo(content ? &content->Transform() : nullptr, view).Size();
    const engine::Rect viewRect = view.GetRect();
    switch (axis) {
    case 0:
        return distance / (contentSize.x - viewRect.width);
    case 1:
        return distance / (contentSize.y - viewRect.height);
    case 2:
        return distance / contentSize.z;
    default:
        throw std::out_of_range("ScrollRectExtend.NormalizeScrollDistance: axis " + std::to_string(axis) +
                                " is not 0, 1 or 2");
    }
}

void ScrollRectExtend::StopScrollAnimation()
{
    if (_scrollPositionTweener) {
        _scrollPositionTweener->Kill(false);
    }
}

void ScrollRectExtend::ScrollToCenterVertical(engine::ScrollRect& scrollRect, const engine::RectTransform& target)
{
    StopScrollAnimation();
    const engine::RectTransform& view = ViewRect(scrollRect);
    const Bounds bounds = TransformBoundsTo(&target, view);
    const engine::Rect viewRect = view.GetRect();
    const float distance = (viewRect.y + viewRect.height / 2) - bounds.center.y;
    const float shift = NormalizeScrollDistance(scrollRect, 1, distance);
    if (!std::isfinite(shift)) {
        return; // the content is no taller than the view: nothing to scroll
    }
    const float position = scrollRect.VerticalNormalizedPosition() - shift;
    scrollRect.SetVerticalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
}

void ScrollRectExtend::ScrollToCenterHorizontal(engine::ScrollRect& scrollRect, const engine::RectTransform& target,
                                                float duration)
{
    StopScrollAnimation();
    const engine::RectTransform& view = ViewRect(scrollRect);
    const Bounds bounds = TransformBoundsTo(&target, view);
    const engine::Rect viewRect = view.GetRect();
    const float distance = (viewRect.x + viewRect.width / 2) - bounds.center.x;
    const float shift = NormalizeScrollDistance(scrollRect, 0, distance);
    if (!std::isfinite(shift)) {
        return; // the content is no wider than the view: nothing to scroll
    }
    const float position = scrollRect.HorizontalNormalizedPosition() - shift;
    _scrollPositionTweener = PVA::GUI::TweenHandlerStaticFactory::TweenScroll(
        scrollRect, PVA::GUI::ScrollOrientation::Horizontal, std::clamp(position, 0.0f, 1.0f), duration,
        PVA::GUI::TweenerPlayStyle::Once);
}

} // namespace PVA::Core::Utils
