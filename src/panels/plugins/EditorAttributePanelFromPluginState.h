#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

class PluginSelectorPanelView;

// The attribute panel of an attribute that takes its value from a desktop plugin: the plugin
// selector, bound to the attribute.
class EditorAttributePanelFromPluginState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

private:
    PluginSelectorPanelView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
