/*
 * Invokes the control action event and turns a std::exception from a handler into a log line
 * naming the action; anything else thrown still reaches the caller.
 */
#include "runtime/services/ControlActionRaiser.h"

#include "foundation/logging/AppLogger.h"

#include <exception>

namespace PVA::GUI::Services {

void ControlActionRaiser::Raise(const Core::Signals::ControlActionEventSignalData& data)
{
    try {
        Core::Signals::ControlActionEvent::Invoke(data);
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError("A handler of the control action " + data.ToString() + " failed: " + error.what());
    }
}

} // namespace PVA::GUI::Services
