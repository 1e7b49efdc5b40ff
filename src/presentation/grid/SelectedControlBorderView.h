#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "presentation/grid/GridHelper.h"

#include <array>
#include <functional>

namespace engine {
class EventTrigger;
class RectTransform;
} // namespace engine

namespace PVA::GUI {

class ScreenHelper;
class SelectionCircleView;

// The frame drawn around the selected control in the editor: eight selection circles and the one
// resize handle, moved into the corner the control can grow towards. Lent by the border provider.
class SelectedControlBorderView final : public engine::Component {
public:
    using Anchor = GridHelper::GridPositionAnchor;
    // The circles in this order: four corners, top and bottom centre, middle left and right.
    enum Circle {
        ResizeTopLeftTrigger,
        ResizeTopRightTrigger,
        ResizeBotLeftTrigger,
        ResizeBotRightTrigger,
        ResizeTopCenterTrigger,
        ResizeBotCenterTrigger,
        ResizeMiddleLeft,
        ResizeMiddleRight,
        CircleCount
    };

    SelectedControlBorderView() = default;
    SelectedControlBorderView(const SelectedControlBorderView& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SelectedControlBorderView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    std::array<engine::Handle<SelectionCircleView>, CircleCount> Circles;
    engine::Handle<engine::EventTrigger> ResizeCircle;

    Anchor ResizeAnchor() const { return resizeAnchor_; }
    engine::RectTransform& RectTransform() const;
    // The screen whose part between the action bar and the tool bar the circles keep to; none
    // leaves them on the frame.
    void SetScreen(const ScreenHelper* screen) { screen_ = screen; }

    // Corners follow enable; the edge centres also need the control wider (top, bottom) or
    // higher (sides) than the threshold.
    void ActivateCircles(bool enable, engine::Vector2 controlSize, float sizeThreshold);
    // Moves the handle into the anchor's corner; the frame stays on the control's edges.
    void SetResizeCircleParent(Anchor anchor);
    // Moves each shown circle (with the handle it holds) in from the frame's edge just as far as
    // it takes to be drawn whole on the screen between the action bar and the tool bar, where a
    // finger finds it.
    void KeepCirclesInSight();
    // A press on the handle calls back with the current anchor; replaces an earlier callback.
    void SubscribeToResize(std::function<void(Anchor)> callback);
    void DisableResizeCircle();
    void Clear() { resizeEntry_.Dispose(); }

private:
    Anchor resizeAnchor_ = Anchor::None;
    const ScreenHelper* screen_ = nullptr;
    engine::Subscription resizeEntry_;
};

} // namespace PVA::GUI
