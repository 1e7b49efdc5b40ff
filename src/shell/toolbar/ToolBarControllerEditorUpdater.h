#pragma once

namespace PVA::GUI {

class ToolBarControllerUpdater;
class ToolBarLifeTimeTabsController;
class ToolBarTabFactory;

// Builds the bar of the editor's tool states from the settings' tab list of the recorded state.
class ToolBarControllerEditorUpdater {
public:
    ToolBarControllerEditorUpdater(ToolBarTabFactory& factory, ToolBarControllerUpdater& updater, ToolBarLifeTimeTabsController& lifeTime)
        : _factory(factory), _updater(updater), _lifeTime(lifeTime)
    {
    }

    void UpdateEditorToolBar();

private:
    ToolBarTabFactory& _factory;
    ToolBarControllerUpdater& _updater;
    ToolBarLifeTimeTabsController& _lifeTime;
};

} // namespace PVA::GUI
