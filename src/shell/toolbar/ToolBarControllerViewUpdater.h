#pragma once

#include "shell/toolbar/ToolBarTabFactory.h"

namespace PVA::GUI {

class ToolBarControllerUpdater;
class ToolBarTabMerger;

// Builds the view-mode bar: one tab per visible widget and the create-widget tab.
class ToolBarControllerViewUpdater {
public:
    ToolBarControllerViewUpdater(ToolBarTabFactory& factory, ToolBarTabMerger& merger, ToolBarControllerUpdater& updater)
        : _factory(factory), _merger(merger), _updater(updater)
    {
    }

    void UpdateViewToolBar();
    ToolBarTabFactory::WidgetModels GetWidgetToolBarsWithCreateWidgetTool() const { return _factory.GetActiveWidgetTollBarTabViewModels(); }

private:
    ToolBarTabFactory& _factory;
    ToolBarTabMerger& _merger;
    ToolBarControllerUpdater& _updater;
};

} // namespace PVA::GUI
