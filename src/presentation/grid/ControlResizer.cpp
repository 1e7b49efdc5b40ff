/*
 * Attaches a shared selection frame to a control's view and decides where its resize handle sits.
 * Enabling borrows a frame from the provider, sizes it to the control, and places the handle by
 * probing in which directions the control could still grow. Disabling hands the frame back. The
 * best-fit change of the inner grid is separate and goes out as an editor command.
 */
#include "presentation/grid/ControlResizer.h"

#include "engine/scene/SceneObject.h"
#include "model/contracts/IEditorCommandFactory.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "presentation/views/ControlView.h"
#include "presentation/grid/SelectedControlBorderProvider.h"
#include "presentation/grid/SelectedControlBorderView.h"

namespace PVA::GUI {

using Core::Models::GSize;

ControlResizer::ControlResizer(ControlView& view, GridHelper::ControlPtr control, const GridHelper& grid, Hooks hooks)
    : view_(view), control_(std::move(control)), grid_(grid), hooks_(std::move(hooks))
{
}

void ControlResizer::EnableResize(bool enable)
{
    auto* provider = SelectedControlBorderProvider::Instance();
    if (enable) {
        // View mode blocks only enabling; a frame that is already shown can still be returned.
        if (hooks_.isViewMode && hooks_.isViewMode()) {
            return;
        }
        engine::SceneObject* base = view_.ViewBase.Get();
        // Borrowing and subscribing happen only while the view has no frame, so enabling twice
        // does not subscribe the resize hook twice.
        if (!view_.SelectedBorderView.Get() && provider && base) {
            SelectedControlBorderView& border = provider->Get(*base);
            view_.SelectedBorderView = &border;
            if (hooks_.onTryResize) {
                border.SubscribeToResize(hooks_.onTryResize);
            }
        }
    } else if (SelectedControlBorderView* border = view_.SelectedBorderView.Get()) {
        if (provider) {
            provider->Return(*border);
        }
        view_.SelectedBorderView = nullptr;
        return;
    }
    // Enabling reaches this point with a new or an existing frame. Disabling gets here only
    // without a frame and leaves at the check below.
    SelectedControlBorderView* border = view_.SelectedBorderView.Get();
    if (!border) {
        return;
    }
    const GSize screen = control_->GetGridOuterScreenSize();
    // The threshold is three touch areas wide: a touch width of 20 gives 60. Without a provider it
    // is 0.
    const float threshold = provider ? 3 * provider->GetLook().touchAreaSize.x : 0;
    border->ActivateCircles(enable, {screen.width, screen.height}, threshold);
    // Outside the resting state the frame is still resized above, but the handle keeps its corner.
    // A missing hook counts as resting.
    if (hooks_.isGridDefault && !hooks_.isGridDefault()) {
        return;
    }
    if (control_->CanBeResized()) {
        border->SetResizeCircleParent(GetResizeCircleParent(grid_, control_));
    } else {
        border->DisableResizeCircle();
    }
}

ControlResizer::Anchor ControlResizer::GetResizeCircleParent(const GridHelper& grid, const GridHelper::ControlPtr& control)
{
    const auto parent = control->ParentControl();
    if (!parent) {
        return Anchor::None;
    }
    const engine::Vector2 at = control->Position().Value();
    const GSize size = control->OuterSize().Value();
    const GSize wider{size.width + 1, size.height};
    const GSize higher{size.width, size.height + 1};
    // Each probe asks for one more cell and checks whether the grid helper grants it. Growing left
    // or up also moves the position back by one, so that the opposite edge stays put.
    const bool left = grid.ValidateGridOuterSize(control, parent, {at.x - 1, at.y}, wider).width > size.width;
    const bool right = grid.ValidateGridOuterSize(control, parent, at, wider).width > size.width;
    const bool down = grid.ValidateGridOuterSize(control, parent, at, higher).height > size.height;
    const bool up = grid.ValidateGridOuterSize(control, parent, {at.x, at.y - 1}, higher).height > size.height;
    // Room on the right is preferred, and down beats up. A 2x2 control at (4, 4) in an otherwise
    // empty 6x6 parent can grow only left and up, so it gets UpperLeft.
    if (right) {
        return down ? Anchor::LowerRight : up ? Anchor::UpperRight : Anchor::LowerRight;
    }
    if (left && (up || down)) {
        return up ? Anchor::UpperLeft : Anchor::LowerLeft;
    }
    // Reached with no room on the right and not both a horizontal and a vertical way to grow. Down
    // alone gives LowerRight; up alone, left alone or no room at all gives UpperLeft.
    return down ? Anchor::LowerRight : Anchor::UpperLeft;
}

void ControlResizer::SetBestFit(const GridHelper::ControlPtr& control)
{
    const auto* commands = Core::Models::IEditorCommandFactory::Instance();
    if (!control || !commands) {
        return;
    }
    const GSize current = control->InnerSize().Value();
    const GSize fit = GridHelper::GetBestFitInnerSize(control, current);
    // The current size travels along as the value to return to on undo. The command is published
    // even if the fit equals the current size.
    Core::Signals::ExecuteCommandEvent::Invoke({commands->CreateSetControlInnerSizeCommand(control, fit, current, false)});
}

} // namespace PVA::GUI
