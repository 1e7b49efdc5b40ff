/*
 * Opens the context menu of a hidden control and deletes that control on request. BuildMenu stores
 * the control from the context data, and OnCommand uses it for the delete command, then closes the
 * menu and shows a hint.
 */
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextState.h"

#include "editor/commands/DeleteControlCommand.h"
#include "model/events/ExecuteCommandEvent.h"
#include "network/events/NetworkEvents.h"
#include "shell/dropdowns/IWidgetContextMenuController.h"
#include "shell/events/ShowHintEvent.h"

namespace PVA::GUI {

DropdownMenuWidgetEditorHiddenControlContextState::DropdownMenuWidgetEditorHiddenControlContextState(const MenuLayerViewParts& view,
                                                                                                     IDropdownMenuStateController& dropdowns,
                                                                                                     IWidgetContextMenuController& menu)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetEditorHiddenControlContext, view, dropdowns, true), menu_(menu)
{
}

bool DropdownMenuWidgetEditorHiddenControlContextState::BuildMenu(const std::any& args)
{
    const auto* data = std::any_cast<DropdownMenuWidgetEditorHiddenControlContextData>(&args);
    target_ = data ? data->Model : nullptr;
    // Covers both a wrong argument type and data with an empty Model. Past this check data is
    // known to be non-null, which the dereference below relies on.
    if (!target_) {
        return false;
    }
    menu_.UpdateEditorContextDropdownMenu(*data);
    return true;
}

void DropdownMenuWidgetEditorHiddenControlContextState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    // The control is deleted whether or not it is locked: this path has no lock check.
    if (data.CommandObject.CommandType != Network::ActionCommandParser::CommandType::DeleteHiddenControl || !target_) {
        return;
    }
    // The command shares ownership of the control, so it doesn't depend on target_ staying set.
    Core::Signals::ExecuteCommandEvent::Invoke(Core::Signals::ExecuteCommandEventSignalData{std::make_shared<Core::Commands::DeleteControlCommand>(target_)});
    Close();
    ShowHintEvent::Invoke(ShowHintEventData{PopupHintType::HiddenControlDeleted, nullptr});
}

} // namespace PVA::GUI
