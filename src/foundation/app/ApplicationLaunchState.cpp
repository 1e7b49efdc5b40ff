/*
 * Sets the target frame rate when the state is entered rather than when it is built, so
 * constructing one changes nothing.
 */
#include "foundation/app/ApplicationLaunchState.h"

#include "engine/loop/Application.h"

namespace PVA::Core::States {

ApplicationLaunchState::ApplicationLaunchState(engine::Application& application)
    : ApplicationState(ApplicationStateType::Launching), application_(application)
{
}

void ApplicationLaunchState::OnStateEnter(const std::any& /*args*/) { application_.SetTargetFrameRate(TargetFrameRate); }

} // namespace PVA::Core::States
