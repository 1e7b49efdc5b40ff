/*
 * Rents a plugin selector panel on entry, binds it to the current attribute through the selector
 * singleton, and gives it back on exit.
 */
#include "panels/plugins/EditorAttributePanelFromPluginState.h"

#include "panels/plugins/PluginSelectorController.h"
#include "panels/plugins/PluginSelectorPanelView.h"

namespace PVA::GUI {

void EditorAttributePanelFromPluginState::OnStateEnter(const std::any&)
{
    rentedPanel_ = Rent<PluginSelectorPanelView>(AttributeEditorPanelType::PluginSelector);
    auto* selector = PluginSelectorController::Instance();
    if (!rentedPanel_ || !selector) {
        // A panel rented while no selector exists stays in rentedPanel_, so OnStateExit still
        // returns it.
        return;
    }
    rentedPanel_->EnablePanel();
    selector->InitializePluginSelectorPanel(*rentedPanel_, PluginSelectorModel{Data().Attribute, nullptr}, true);
}

void EditorAttributePanelFromPluginState::OnStateExit()
{
    if (rentedPanel_) {
        ReturnPanel(rentedPanel_);
        rentedPanel_ = nullptr;
    }
}

void EditorAttributePanelFromPluginState::OnResetAccepted()
{
    // The base class handles the reset first; only then is the selector told to stop updating the
    // value.
    EditorAttributePanelState::OnResetAccepted();
    if (auto* selector = PluginSelectorController::Instance()) {
        selector->StopValueUpdating();
    }
}

} // namespace PVA::GUI
