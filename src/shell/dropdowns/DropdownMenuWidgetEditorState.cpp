/*
 * Shows the widget menu of the editor and maps its commands to the injected services or to a
 * change of dropdown state. It keeps no widget of its own: the services work on whichever widget
 * is current or active when the command arrives.
 */
#include "shell/dropdowns/DropdownMenuWidgetEditorState.h"

#include "network/events/NetworkEvents.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dropdowns/IWidgetDropdownMenuController.h"

namespace PVA::GUI {

DropdownMenuWidgetEditorState::DropdownMenuWidgetEditorState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns,
                                                             IWidgetDropdownMenuController& menu, Services services)
    : DropdownMenuFadeState(DropdownMenuStateType::WidgetEditor, view, dropdowns, true), menu_(menu), services_(std::move(services))
{
}

// The arguments are ignored and the menu always opens, refreshed by its controller on each entry.
bool DropdownMenuWidgetEditorState::BuildMenu(const std::any&)
{
    menu_.UpdateDropdownUi();
    return true;
}

void DropdownMenuWidgetEditorState::OnCommand(const Core::Signals::ActionCommandEventSignalData& data)
{
    using Type = Network::ActionCommandParser::CommandType;
    switch (data.CommandObject.CommandType) {
    case Type::SetWidgetPinnedState:
        if (services_.ToggleCurrentWidgetPinned) {
            services_.ToggleCurrentWidgetPinned();
        }
        break;
    case Type::DeleteActiveWidget:
        // An unset service is skipped, yet the menu closes all the same.
        if (services_.TryDeleteActiveWidget) {
            services_.TryDeleteActiveWidget();
        }
        Close();
        break;
    // Leaving's dialog, or the view, takes the screen: the menu closes.
    case Type::ExitEditor: Close(); break;
    // No Close() here: switching the state already leaves this menu for the properties sheet.
    case Type::OpenWidgetPropertiesDropdown: Dropdowns().SetState(DropdownMenuStateType::WidgetProperties); break;
    default: break;
    }
}

} // namespace PVA::GUI
