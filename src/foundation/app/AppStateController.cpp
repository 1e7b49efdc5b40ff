/*
 * Runs the launch sequence and announces each switch made through SetAppState. The constructor
 * only schedules Launch, which enters Launching and then schedules EnterApp. Both steps share one
 * subscription, so Dispose has a single thing to cancel whichever is pending.
 */
#include "foundation/app/AppStateController.h"

#include "engine/loop/Scheduler.h"
#include "foundation/events/catalogue/AppEvents.h"

namespace PVA::Core::Controllers {

using States::ApplicationState;
using States::ApplicationStateType;

AppStateController::AppStateController(ApplicationState::Factory& stateFactory, engine::Scheduler& scheduler)
    : stateFactory_(stateFactory), scheduler_(scheduler)
{
    launch_ = scheduler_.NextFrame([this] { Launch(); });
}

void AppStateController::Launch()
{
    SetAppState(ApplicationStateType::Launching);
    // Scaled time: an app sent to the background at once enters only after it comes back.
    launch_ = scheduler_.After(EnterAppDelay, [this] { SetAppState(ApplicationStateType::EnterApp); });
}

void AppStateController::SetAppState(ApplicationStateType stateType, const std::any& args)
{
    SetState(stateFactory_.Create(stateType), args);
    // Read after the switch, so it is the state just replaced. On the first switch there is none,
    // and the event reports Default as the previous kind.
    const auto* previous = dynamic_cast<const ApplicationState*>(PreviousState());
    Signals::AppStateChangedEvent::Invoke(Signals::AppStateChangedEvent::SignalData(
        stateType, previous != nullptr ? previous->GetApplicationStateType() : ApplicationStateType::Default));
}

ApplicationState* AppStateController::CurrentState() const
{
    return dynamic_cast<ApplicationState*>(StateController::CurrentState());
}

void AppStateController::Dispose()
{
    // Cancelled first: the pending callback captures this and would otherwise set a state after
    // disposal.
    launch_.Dispose();
    StateController::Dispose();
}

} // namespace PVA::Core::Controllers
