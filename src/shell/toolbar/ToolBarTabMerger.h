#pragma once

#include "shell/toolbar/ToolBarTabFactory.h"

#include <functional>

namespace PVA::GUI {

// Rebuilds the widget tabs: every tab goes back, then one tab per model is rented, named and
// placed at its index. Old and new models are not compared.
class ToolBarTabMerger {
public:
    using ReturnTab = std::function<void(ToolBarTabView&)>;

    ToolBarTabMerger(ToolBarView& bar, ToolBarTabFactory& factory, ReturnTab returnTab)
        : _bar(bar), _factory(factory), _returnTab(std::move(returnTab))
    {
    }

    std::vector<ToolBarTabView*> MergeViews(const ToolBarTabFactory::WidgetModels& models);

private:
    ToolBarView& _bar;
    ToolBarTabFactory& _factory;
    ReturnTab _returnTab;
};

} // namespace PVA::GUI
