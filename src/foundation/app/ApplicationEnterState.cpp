/*
 * Initialises the analytics tracker when the state is entered, ignoring the argument.
 */
#include "foundation/app/ApplicationEnterState.h"

#include "network/AnalyticsTracker.h"

namespace PVA::Core::States {

void ApplicationEnterState::OnStateEnter(const std::any& /*args*/) { Network::AnalyticsTracker::Init(); }

} // namespace PVA::Core::States
