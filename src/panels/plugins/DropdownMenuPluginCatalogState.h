#pragma once

#include "shell/states/DropdownMenuState.h"

namespace PVA::GUI {

class PluginCatalogMenuStateController;

// The dropdown layer showing the plugin catalog menu, opened with a PluginCatalogSharedData.
class DropdownMenuPluginCatalogState final : public DropdownMenuState {
public:
    explicit DropdownMenuPluginCatalogState(PluginCatalogMenuStateController& catalog)
        : DropdownMenuState(DropdownMenuStateType::PluginCatalog), catalog_(catalog)
    {
    }
    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    // Hides the menu and forgets the shared data.
    void OnStateExit() override;
    void Dispose() override {}
    void StepBack() override;

private:
    PluginCatalogMenuStateController& catalog_;
};

} // namespace PVA::GUI
