/*
 * Raises a warning toast for each editing action that a locked panel refuses. The public methods
 * just supply the text: they neither check the lock nor stop the action, which is left to the
 * caller.
 */
#include "network/ToastExtensions.h"

#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"

#include <string>

namespace PVA::Network {
namespace {

// The five warnings share this path, so a change to the toast type or the final flag here affects
// all of them.
void Warn(const char* text)
{
    Core::Signals::CreateToastEvent::Invoke(
        Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, std::string(text), true));
}

} // namespace

void ToastExtensions::NotifyControlBlockedToAddNewControl()
{
    MerrowinLab::Utils::AppLogger::Debug("NotifyControlBlockedToAddNewControl");
    Warn("Panel locked. Unlock panel to add controls.");
}

void ToastExtensions::NotifyControlBlockedToDelete() { Warn("Panel locked. Unlock panel to remove controls."); }
void ToastExtensions::NotifyControlBlockedMove() { Warn("Panel locked. Unlock panel to move controls."); }
void ToastExtensions::NotifyControlBlockedResize() { Warn("Panel locked. Unlock panel to resize controls."); }
void ToastExtensions::NotifyControlBlockedInnerSizeChange() { Warn("Panel locked. Unlock panel to change cell density."); }

} // namespace PVA::Network
