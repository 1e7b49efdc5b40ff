/*
 * Activates the view and draws its layout shortly after view mode is entered, and unloads the
 * layout on leaving. The delayed work hangs on activation_, and without a current scheduler it
 * does not happen at all.
 */
#include "editor/states/AppModeViewState.h"

#include "engine/loop/Scheduler.h"
#include "foundation/view/IPVAController.h"

#include <chrono>

namespace PVA::Core::States {

void AppModeViewState::OnStateEnter(const std::any& /*args*/)
{
    auto* scheduler = engine::Scheduler::Current();
    if (!scheduler) {
        return;
    }
    activation_ = scheduler->After(std::chrono::milliseconds(ActivationDelayMs), [] {
        if (auto* pva = Controllers::IPVAController::Instance()) {
            pva->Activate();
            pva->DrawUnloadedLayout();
        }
    });
}

void AppModeViewState::OnStateExit()
{
    // Dropped before the unload, so a callback still waiting cannot draw the layout again after it
    // is gone.
    activation_ = {};
    if (auto* pva = Controllers::IPVAController::Instance()) {
        pva->Activate();
        pva->UnloadActiveLayout();
    }
}

} // namespace PVA::Core::States
