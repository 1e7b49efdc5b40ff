#include "shell/dropdowns/DropdownMenuWidgetViewState.h"

#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/IDropdownMenuUi.h"

namespace PVA::GUI {

DropdownMenuWidgetViewState::DropdownMenuWidgetViewState(DropdownMenuStateType type, const MenuLayerViewParts& view,
                                                         IDropdownMenuStateController& dropdowns, Collaborators services)
    : DropdownMenuFadeState(type, view, dropdowns, false), services_(std::move(services))
{
}

bool DropdownMenuWidgetViewState::BuildMenu(const std::any& /*args*/)
{
    services_.Menu.UpdateDropdownUi({});
    return true;
}

void DropdownMenuWidgetViewState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::DeleteActiveWidget) {
        return;
    }
    if (services_.DeleteActiveWidget) {
        services_.DeleteActiveWidget();
    }
    Close();
}

} // namespace PVA::GUI
