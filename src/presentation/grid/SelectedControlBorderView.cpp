#include "presentation/grid/SelectedControlBorderView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "presentation/views/ComponentExtend.h"
#include "presentation/grid/ScreenHelper.h"
#include "toolkit/gui/scalers/SelectionCircleView.h"

#include <cmath>

namespace PVA::GUI {

// A copy starts without the original's listener.
SelectedControlBorderView::SelectedControlBorderView(const SelectedControlBorderView& other)
    : engine::Component(other), Circles(other.Circles), ResizeCircle(other.ResizeCircle), resizeAnchor_(other.resizeAnchor_),
      screen_(other.screen_)
{
}

void SelectedControlBorderView::RemapReferences(const engine::CloneMap& map)
{
    for (auto& circle : Circles) {
        circle = map.MapComponent(circle.Get());
    }
    ResizeCircle = map.MapComponent(ResizeCircle.Get());
}

engine::RectTransform& SelectedControlBorderView::RectTransform() const { return Owner().Transform(); }

void SelectedControlBorderView::ActivateCircles(bool enable, engine::Vector2 controlSize, float sizeThreshold)
{
    for (int i = 0; i < CircleCount; ++i) {
        SelectionCircleView* circle = Circles[i].Get();
        if (ComponentExtend::IsDisposed(circle)) {
            continue;
        }
        bool active = enable;
        if (i == ResizeTopCenterTrigger || i == ResizeBotCenterTrigger) {
            active = enable && controlSize.x > sizeThreshold;
        } else if (i == ResizeMiddleLeft || i == ResizeMiddleRight) {
            active = enable && controlSize.y > sizeThreshold;
        }
        circle->Owner().SetActive(active);
    }
}

void SelectedControlBorderView::SetResizeCircleParent(Anchor anchor)
{
    RectTransform().SetOffsetMin({0, 0});
    RectTransform().SetOffsetMax({0, 0});
    resizeAnchor_ = anchor;
    SelectionCircleView* corner = nullptr;
    switch (anchor) {
    case Anchor::UpperLeft: corner = Circles[ResizeTopLeftTrigger].Get(); break;
    case Anchor::UpperRight: corner = Circles[ResizeTopRightTrigger].Get(); break;
    case Anchor::LowerLeft: corner = Circles[ResizeBotLeftTrigger].Get(); break;
    case Anchor::LowerRight: corner = Circles[ResizeBotRightTrigger].Get(); break;
    default: break;
    }
    engine::EventTrigger* handle = ResizeCircle.Get();
    if (!handle) {
        return;
    }
    handle->Owner().SetActive(true);
    if (corner) {
        corner->SetResizeCircle(&handle->Owner());
    }
    if (screen_) {
        const float x = std::abs(screen_->GelOffscreenOffsetForRect(handle->Owner().Transform()).x);
        RectTransform().SetOffsetMin({x, x});
        RectTransform().SetOffsetMax({-x, -x});
    }
}

void SelectedControlBorderView::SubscribeToResize(std::function<void(Anchor)> callback)
{
    resizeEntry_.Dispose();
    if (engine::EventTrigger* handle = ResizeCircle.Get()) {
        resizeEntry_ = handle->Entry(engine::EventTrigger::Type::PointerDown).Subscribe(
            [this, callback = std::move(callback)](engine::PointerEventData&) { callback(resizeAnchor_); });
    }
}

void SelectedControlBorderView::DisableResizeCircle()
{
    if (engine::EventTrigger* handle = ResizeCircle.Get()) {
        handle->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI
