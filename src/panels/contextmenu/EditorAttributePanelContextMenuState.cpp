/*
 * Ties the lifetime of the menu editor to the state: entering rents the panel and builds an editor
 * and a controller over it, leaving takes them down in reverse. If entering stops early, panel and
 * controller stay null, which the other methods allow for.
 */
#include "panels/contextmenu/EditorAttributePanelContextMenuState.h"

#include "panels/contextmenu/ContextMenuPanelController.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/plugins/PluginSelectorController.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

void EditorAttributePanelContextMenuState::OnStateEnter(const std::any&)
{
    const auto& services = Services();
    // These three are dereferenced below, so the state cannot open without any one of them.
    if (!services.Macrotypes || !services.MenuHelper || !services.ExistingMenuItems) {
        return;
    }
    rentedPanel_ = Rent<ContextMenuPanelView>(AttributeEditorPanelType::ContextMenu);
    if (!rentedPanel_) {
        return;
    }
    const auto* theme = PanelsUiSettings::Instance();
    const int min = theme ? theme->GetContextMenuEditorPanelMinItemsCount() : 1;
    // Without a theme both limits are 1. The default names then read "Item " and the number, such
    // as "Item 3".
    const int max = theme ? theme->GetContextMenuEditorPanelMaxItemsCount() : min;
    auto editor = ContextMenuItemsEditor::Make(
        Data().Control, Data().Attribute, min, max,
        {*services.Macrotypes, *services.MenuHelper, *services.ExistingMenuItems, services.MenuGateways,
         [theme](int number) { return theme ? theme->GetContextMenuEditorPanelItemNameDefaultText(number) : "Item " + std::to_string(number); },
         // This state's own reset, so the list is cut back to min rows with the attribute.
         WhileAlive([this] { OnResetAccepted(); })});
    controller_ = std::make_unique<ContextMenuPanelController>(
        *rentedPanel_, std::move(editor), ContextMenuPanelController::Services{PluginSelectorController::Instance(), services.Dialogs, services.MenuGateways});
    controller_->ShowPanel();
}

void EditorAttributePanelContextMenuState::OnStateExit()
{
    // The controller was built on the rented panel, so it has to go before the panel is given
    // back.
    controller_.reset();
    if (rentedPanel_) {
        ReturnPanel(rentedPanel_);
        rentedPanel_ = nullptr;
    }
}

void EditorAttributePanelContextMenuState::OnResetAccepted()
{
    // The base reset comes first, then the controller's. The check covers a reset that arrives
    // while there is no controller.
    EditorAttributePanelState::OnResetAccepted();
    if (controller_) {
        controller_->ResetToInitialState();
    }
}

} // namespace PVA::GUI
