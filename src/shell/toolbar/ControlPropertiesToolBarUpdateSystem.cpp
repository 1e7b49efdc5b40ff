/*
 * Rebuilds the bar for the selected control, in a fixed order: the parent tab, the presets tab,
 * then the control's property tabs.
 */
#include "shell/toolbar/ControlPropertiesToolBarUpdateSystem.h"

#include "model/controls/ControlModel.h"
#include "toolkit/theme/ToolBarUiSettings.h"

namespace PVA::GUI {

using Parser = Network::ActionCommandParser;

void ControlPropertiesToolBarUpdateSystem::UpdateControlPropsToolBar()
{
    _callbacks.ClearAndUpdateBar();
    const auto control = _model.Control();
    // Without a control the bar has already been cleared and stays empty.
    if (!control) {
        return;
    }
    ToolBarTabFactory::EditorModels models;
    // The cast gives null both for no parent and for a parent that is no ControlModel; either way
    // no parent tab is added.
    const auto parent = std::dynamic_pointer_cast<Core::Models::ControlModel>(control->GetParent());
    // A control directly inside the main panel gets no parent tab, while one nested deeper does.
    if (parent && parent->GetControlType() != Core::Models::ControlType::MainPanel) {
        models.push_back(std::make_shared<ToolBarTabEditor_ViewModel>(nullptr, _settings.GetToolBarEditorNavigationBackToParentIcon().Key, BackToParentText,
                                                                      Parser::CreateLocalCommandFromType(Parser::CommandType::SelectParent, ""),
                                                                      InteractableComponentStateType::Enabled));
    }
    if (control->CanSpawnPresetsInside()) {
        models.push_back(_callbacks.GetPresetsTab());
    }
    for (auto& tab : _callbacks.GetPropertyTabs(*control)) {
        models.push_back(std::move(tab));
    }
    const auto tabs = _callbacks.GatherEditorTabs(models);
    if (!tabs.empty()) {
        _callbacks.MassiveUpdate(tabs);
    }
}

} // namespace PVA::GUI
