#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextState.h"

#include "editor/commands/DeleteControlCommand.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "shell/events/ShowHintEvent.h"

namespace PVA::GUI {

bool DropdownMenuWidgetEditorHiddenControlContextState::BuildMenu(const std::any& args)
{
    const auto* data = std::any_cast<DropdownMenuWidgetEditorHiddenControlContextData>(&args);
    if (!data || !data->Model) {
        return false;
    }
    target_ = data->Model;
    menu_.UpdateEditorContextDropdownMenu(*data);
    return true;
}

void DropdownMenuWidgetEditorHiddenControlContextState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::DeleteHiddenControl) {
        return;
    }
    Core::Signals::ExecuteCommandEvent::Invoke(Core::Signals::ExecuteCommandEventSignalData{std::make_shared<Core::Commands::DeleteControlCommand>(target_)});
    Close();
    ShowHintEvent::Invoke(ShowHintEventData{PopupHintType::HiddenControlDeleted, nullptr});
}

} // namespace PVA::GUI
