/*
 * Turns pointer commands of the pad's view into app-wide tap events. Initialize hooks Down and
 * Click to the two handlers, and each handler sends the touch position together with the pad's
 * model.
 */
#include "presentation/controls/TouchpadInputEmulatorFacade.h"

#include "engine/scene/Scene.h"
#include "model/controls/kinds/TouchpadInputEmulatorModel.h"
#include "model/events/ControlEvents.h"
#include "presentation/views/ControlView.h"

namespace PVA::GUI {

void TouchpadInputEmulatorFacade::Initialize()
{
    ControlFacade::Initialize();
    ControlView* view = GetControlView();
    // Decided once: a pad built in the editor never reports touches.
    if (!view || CurrentAppMode() != AppModeType::View) {
        return;
    }
    // The subscriptions go into the facade's own disposables, as their callbacks hold a bare this.
    Disposables().Add(view->Command(ControlView::Pointer::Down).Subscribe([this](engine::PointerEventData*) { OnTouchpadDown(); }));
    Disposables().Add(view->Command(ControlView::Pointer::Click).Subscribe([this](engine::PointerEventData*) { OnTouchpadUp(); }));
}

engine::Vector2 TouchpadInputEmulatorFacade::TapPosition() const
{
    const ControlView* view = GetControlView();
    if (!view) {
        return {};
    }
    // The position is taken from the scene's touch list, not from the pointer event, so it is the
    // first touch listed there.
    const auto& touches = view->GetScene().Touches();
    return touches.empty() ? engine::Vector2{} : touches.front().position;
}

void TouchpadInputEmulatorFacade::OnTouchpadDown()
{
    // The model lets listeners tell which pad was touched; it is null if the control is of another
    // kind.
    Core::Signals::TouchpadEmulatorTapDownEvent::Invoke(
        {TapPosition(), std::dynamic_pointer_cast<Core::Models::TouchpadInputEmulatorModel>(Control())});
}

void TouchpadInputEmulatorFacade::OnTouchpadUp()
{
    Core::Signals::TouchpadEmulatorTapUpEvent::Invoke(
        {TapPosition(), std::dynamic_pointer_cast<Core::Models::TouchpadInputEmulatorModel>(Control())});
}

} // namespace PVA::GUI
