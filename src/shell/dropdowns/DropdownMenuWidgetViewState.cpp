/*
 * Shows the widget menu outside the editor and answers a single command, the deletion of the
 * active widget. The deletion is left to the callback given at construction.
 */
#include "shell/dropdowns/DropdownMenuWidgetViewState.h"

#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/IWidgetDropdownMenuController.h"

namespace PVA::GUI {

DropdownMenuWidgetViewState::DropdownMenuWidgetViewState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                         IWidgetDropdownMenuController& menu, std::function<void()> tryDeleteActiveWidget)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetView, view, dropdowns, true), menu_(menu),
      tryDeleteActiveWidget_(std::move(tryDeleteActiveWidget))
{
}

// Needs no arguments: the controller refreshes the menu and opening never fails.
bool DropdownMenuWidgetViewState::BuildMenu(const std::any&)
{
    menu_.UpdateDropdownUi();
    return true;
}

void DropdownMenuWidgetViewState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::DeleteActiveWidget) {
        return;
    }
    if (tryDeleteActiveWidget_) {
        tryDeleteActiveWidget_();
    }
    // Closes whatever the callback did, and also when none was given.
    Close();
}

} // namespace PVA::GUI
