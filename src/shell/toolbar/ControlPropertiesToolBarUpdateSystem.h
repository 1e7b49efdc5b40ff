/*
 * Holds the state model, the callbacks and the settings for one rebuild of the property tabs. The
 * control is read from the model when the update runs, not when the object is built.
 */
#pragma once

#include "shell/states/ToolBarControlPropsStateModel.h"
#include "shell/toolbar/ToolBarTabFactory.h"

#include <functional>

namespace PVA::GUI {

// Builds the property tab set of one control, for one request.
class ControlPropertiesToolBarUpdateSystem {
public:
    // GetPresetsTab runs only for a control that can hold presets, and MassiveUpdate only for a
    // non-empty list; the other three may not be empty once a control is present.
    struct Callbacks {
        std::function<void()> ClearAndUpdateBar;
        std::function<std::shared_ptr<ToolBarTabEditor_ViewModel>()> GetPresetsTab;
        std::function<ToolBarTabFactory::EditorModels(const Core::Models::ControlModel&)> GetPropertyTabs;
        std::function<std::vector<ToolBarTabView*>(const ToolBarTabFactory::EditorModels&)> GatherEditorTabs;
        std::function<void(const std::vector<ToolBarTabView*>&)> MassiveUpdate;
    };

    ControlPropertiesToolBarUpdateSystem(const Core::States::ToolBarControlPropsStateModel& model, Callbacks callbacks, const ToolBarUiSettings& settings)
        : _model(model), _callbacks(std::move(callbacks)), _settings(settings)
    {
    }

    void UpdateControlPropsToolBar();

    static constexpr const char* BackToParentText = "Parent\nControl";

private:
    const Core::States::ToolBarControlPropsStateModel& _model;
    Callbacks _callbacks;
    const ToolBarUiSettings& _settings;
};

} // namespace PVA::GUI
