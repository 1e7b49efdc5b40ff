#include "model/controls/ControlHelper.h"

#include "engine/loop/Scheduler.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

bool ControlHelper::CanBeCloneable(const std::shared_ptr<PVA::Core::Models::ControlModel>& control)
{
    using PVA::Core::Models::ControlType;
    if (!control) {
        return false;
    }
    const auto parent = control->ParentControl();
    return parent && (parent->GetControlType() == ControlType::Panel ||
                      parent->GetControlType() == ControlType::RadioButtonGroup);
}

namespace {

bool IsFacadeReady(const PVA::Core::Models::ControlModel& control)
{
    const auto& facade = control.Facade();
    return facade && !facade->IsDisposed() && facade->HasView();
}

} // namespace

engine::Subscription ControlHelper::WaitForFacadeReady(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                                       std::function<void()> onReady)
{
    if (!control || !onReady) {
        return {};
    }
    if (IsFacadeReady(*control)) {
        onReady();
        return {};
    }
    auto* scheduler = engine::Scheduler::Current();
    if (scheduler == nullptr) {
        return {};
    }
    // The update callback is cancelled through this slot once it has run or its control is gone.
    auto wait = std::make_shared<engine::Subscription>();
    *wait = scheduler->OnUpdate([weak = std::weak_ptr(control), onReady = std::move(onReady), slot = std::weak_ptr(wait)] {
        const auto target = weak.lock();
        if (target && !target->IsDisposed() && !IsFacadeReady(*target)) {
            return;
        }
        const auto keep = slot.lock();
        if (keep) {
            keep->Dispose();
        }
        if (target && !target->IsDisposed()) {
            onReady();
        }
    });
    return engine::Subscription([wait] { wait->Dispose(); });
}

} // namespace PVA::GUI
