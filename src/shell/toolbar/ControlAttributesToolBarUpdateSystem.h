/*
 * Carries one property, four callbacks, the back button and the settings into a single update
 * call. The callbacks leave clearing, tab building and showing to the caller.
 */
#pragma once

#include "shell/toolbar/ToolBarTabFactory.h"

#include <functional>

namespace PVA::Core::Models {
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class AnchoredToolBarBackButton;

// Builds the attribute tab set of one property, behind the anchored back tab, for one request.
class ControlAttributesToolBarUpdateSystem {
public:
    // The update calls all four without a check, so each must be set; an empty std::function
    // throws std::bad_function_call.
    struct Callbacks {
        std::function<void()> ClearAndUpdateBar;
        std::function<ToolBarTabFactory::EditorModels(const Core::Models::IProperty&)> GetAttributeTabs;
        std::function<std::vector<ToolBarTabView*>(const ToolBarTabFactory::EditorModels&)> GatherEditorTabs;
        std::function<void(const std::vector<ToolBarTabView*>&)> MassiveUpdate;
    };

    ControlAttributesToolBarUpdateSystem(const Core::Models::IProperty& property, Callbacks callbacks, AnchoredToolBarBackButton& backButton,
                                         const ToolBarUiSettings& settings)
        : _property(property), _callbacks(std::move(callbacks)), _backButton(backButton), _settings(settings)
    {
    }

    void UpdateControlAttributesToolBar();

private:
    // Held by reference, like the back button and settings below, so they must outlive this
    // object.
    const Core::Models::IProperty& _property;
    Callbacks _callbacks;
    AnchoredToolBarBackButton& _backButton;
    const ToolBarUiSettings& _settings;
};

} // namespace PVA::GUI
