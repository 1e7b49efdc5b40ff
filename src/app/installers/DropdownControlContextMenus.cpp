/*
 * Turns requests for a control's context menu into state changes of the shared dropdown
 * controller, with the control passed along as the state's data. The editor and view variants
 * differ only in the state type they pass.
 */
#include "app/installers/DropdownControlContextMenus.h"

#include "foundation/logging/AppLogger.h"
#include "shell/IDropdownMenuStateController.h"

namespace PVA::Installers {

namespace {

void Open(GUI::DropdownMenuStateType type, const std::shared_ptr<Core::Models::ControlModel>& control)
{
    if (auto* dropdowns = GUI::IDropdownMenuStateController::Instance()) {
        dropdowns->SetState(type, control);
    } else {
        // The request is dropped, not queued: a controller that appears later won't show this menu
        // until it is asked for again.
        MerrowinLab::Utils::AppLogger::PrintWarning("No dropdown menu controller; the control's context menu is not shown.");
    }
}

} // namespace

void DropdownControlContextMenus::OpenEditorControlContext(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    Open(GUI::DropdownMenuStateType::WidgetEditorControlContext, control);
}

void DropdownControlContextMenus::OpenViewControlContext(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    Open(GUI::DropdownMenuStateType::WidgetViewControlContext, control);
}

} // namespace PVA::Installers
