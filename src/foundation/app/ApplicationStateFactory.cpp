/*
 * Maps a kind to a newly built state. Going through the container lets a state declare constructor
 * dependencies, as the launch state does with the Application.
 */
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "foundation/app/ApplicationBackgroundState.h"
#include "foundation/app/ApplicationDefaultState.h"
#include "foundation/app/ApplicationEnterState.h"
#include "foundation/app/ApplicationExitState.h"
#include "foundation/app/ApplicationLaunchState.h"
#include "foundation/app/ApplicationState.h"

namespace PVA::Core::States {

std::unique_ptr<ApplicationState> ApplicationState::CustomFactory::Create(ApplicationStateType stateType)
{
    switch (stateType) {
    case ApplicationStateType::Launching:
        return container_.Instantiate<ApplicationLaunchState>();
    case ApplicationStateType::EnterApp:
        return container_.Instantiate<ApplicationEnterState>();
    case ApplicationStateType::ExitApp:
        return container_.Instantiate<ApplicationExitState>();
    case ApplicationStateType::Background:
        return container_.Instantiate<ApplicationBackgroundState>();
    // Default itself lands here too. A new kind without a case of its own would get a state that
    // reports Default, not the kind asked for.
    default:
        return container_.Instantiate<ApplicationDefaultState>();
    }
}

} // namespace PVA::Core::States
