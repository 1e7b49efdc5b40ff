#include "shell/dropdowns/DropdownMenuWidgetEditorState.h"

#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"

namespace PVA::GUI {

using Command = Network::ActionCommandParser::CommandType;

DropdownMenuWidgetEditorState::DropdownMenuWidgetEditorState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                             Collaborators services, std::function<void()> toggleWidgetPinned)
    : DropdownMenuWidgetViewState(DropdownMenuStateType::WidgetEditor, view, dropdowns, std::move(services)),
      toggleWidgetPinned_(std::move(toggleWidgetPinned))
{
}

void DropdownMenuWidgetEditorState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    switch (data.CommandObject.CommandType) {
    case Command::OpenWidgetPropertiesDropdown: Dropdowns().SetState(DropdownMenuStateType::WidgetProperties); break;
    case Command::SetWidgetPinnedState:
        if (toggleWidgetPinned_) {
            toggleWidgetPinned_();
        }
        break;
    default: DropdownMenuWidgetViewState::OnCommand(data); break;
    }
}

} // namespace PVA::GUI
