/*
 * Answers questions about a control's place among its parents and connects model controls with
 * their views. Waiting for a view is left to ControlFacadeWaiter, whose lifetime is tied to the
 * returned subscription. Scrolling works only on views that exist at the time of the call; it does
 * not wait for them.
 */
#include "model/controls/ControlHelper.h"

#include "foundation/app/AppModeType.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlFacadeWaiter.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

bool ControlHelper::CanBeCloneable(const std::shared_ptr<PVA::Core::Models::ControlModel>& control)
{
    using PVA::Core::Models::ControlType;
    if (!control) {
        return false;
    }
    // A control without a parent control, such as the top one of a widget, yields false.
    const auto parent = control->ParentControl();
    return parent && (parent->GetControlType() == ControlType::Panel ||
                      parent->GetControlType() == ControlType::RadioButtonGroup);
}

engine::Subscription ControlHelper::WaitForFacadeReady(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                       std::function<void()> onReady)
{
    constexpr float TimeoutSec = 10;
    auto waiter = std::make_shared<ControlFacadeWaiter>(control, std::move(onReady), TimeoutSec);
    // The constructor has either run the callback or found that it cannot wait, so there is
    // nothing left to cancel.
    if (waiter->IsDisposed()) {
        return {};
    }
    // The job itself does not own the waiter; this capture is what keeps it alive.
    return engine::Subscription([waiter] { waiter->Dispose(); });
}

void ControlHelper::TryScrollToControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& selected)
{
    // The scroll target is the cloneable control, not the selected one, because the scroller must
    // be its direct parent.
    const auto cloneable = selected ? selected->GetSelfOrParentCloneable() : nullptr;
    const auto parent = cloneable ? cloneable->ParentControl() : nullptr;
    // The order matters: the parent is tested before it is read, and the state container before
    // the app mode is asked for.
    if (!parent || !parent->IsScrollable().Value() || PVA::Core::StateManager::Container() == nullptr ||
        PVA::Core::StateManager::AppModeStateType() != PVA::Core::States::AppModeType::Editor) {
        return;
    }
    const auto& child = cloneable->Facade();
    const auto& scroller = parent->Facade();
    if (child && child->HasView() && scroller && scroller->HasView()) {
        scroller->ScrollToChild(*child, parent->ScrollOrientation());
    }
}

} // namespace PVA::GUI
