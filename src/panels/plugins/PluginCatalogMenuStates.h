#pragma once

#include "foundation/states/IState.h"
#include "panels/plugins/PluginCatalogMenuController.h"
#include "shell/ActionBarStateType.h"

#include <any>
#include <functional>

namespace PVA::GUI {

class ActionBarStateController;
class PluginCatalogMenuItemView;
class PluginCatalogMenuStateController;

// One level of the plugin catalog menu. Every level makes its rows call its own click handler;
// a click on a disabled row does nothing.
class PluginCatalogMenuState : public Core::States::IState {
public:
    PluginCatalogMenuState(ActionBarStateController* actionBar, PluginCatalogMenuController& menu, PluginCatalogMenuStateController& states)
        : actionBar_(actionBar), menu_(menu), states_(states)
    {
    }
    Core::States::StateEntityType StateEntityType() const final { return Core::States::StateEntityType::Gui; }
    void OnUpdate() override {}
    void OnStateExit() override {}
    void Dispose() override {}
    virtual void StepBack(const PluginCatalogMenuController::StepBackCallback& callback) { menu_.StepBackInHistory(callback); }

protected:
    // The rows of each new list call OnItemClick.
    void SubscribeRows();
    virtual void OnItemClick(PluginCatalogMenuItemView& item) = 0;
    void SetBar(ActionBarStateType type, const std::string& title) const;
    // Builds the level of an entity (with shared data already held) or, opened with the shared
    // data, of its plugin itself or of the plugin's parent; the bar is titled with its name.
    void EnterEntityLevel(const std::any& args, bool sharedPluginItself);

    ActionBarStateController* actionBar_;
    PluginCatalogMenuController& menu_;
    PluginCatalogMenuStateController& states_;
};

// The top categories.
class PluginCatalogMenuCategoryState final : public PluginCatalogMenuState {
public:
    using PluginCatalogMenuState::PluginCatalogMenuState;
    void OnStateEnter(const std::any& args) override;
    // Closes the catalog.
    void StepBack(const PluginCatalogMenuController::StepBackCallback& callback) override;

private:
    void OnItemClick(PluginCatalogMenuItemView& item) override;
};

// The sub-categories and plugins of one category.
class PluginCatalogMenuSubCategoryState final : public PluginCatalogMenuState {
public:
    using PluginCatalogMenuState::PluginCatalogMenuState;
    void OnStateEnter(const std::any& args) override;

private:
    void OnItemClick(PluginCatalogMenuItemView& item) override;
};

// The plugins of one category.
class PluginCatalogMenuPluginsState final : public PluginCatalogMenuState {
public:
    using PluginCatalogMenuState::PluginCatalogMenuState;
    void OnStateEnter(const std::any& args) override;

private:
    void OnItemClick(PluginCatalogMenuItemView& item) override;
};

// The parameters of one plugin; a click picks one.
class PluginCatalogMenuParametersState final : public PluginCatalogMenuState {
public:
    using PluginCatalogMenuState::PluginCatalogMenuState;
    void OnStateEnter(const std::any& args) override;

private:
    void OnItemClick(PluginCatalogMenuItemView& item) override;
};

} // namespace PVA::GUI
