#pragma once

#include "shell/toolbar/ToolBarTabPools.h"

#include <functional>

namespace PVA::GUI {

class ToolBarView;

// Returns the bar's tabs to their pools and clears the bar.
class ToolBarLifeTimeTabsController {
public:
    // `restoreWidth` puts the bar back to full width after an anchored back tab narrowed it.
    ToolBarLifeTimeTabsController(ToolBarTabPools pools, ToolBarView& bar, std::function<void()> restoreWidth)
        : _pools(pools), _bar(bar), _restoreWidth(std::move(restoreWidth))
    {
    }

    void ClearTabs();
    // Back to its pool, inactive; an editor tab also back under the scroll content. A tab without
    // a model stays where it is.
    void ReturnTab(ToolBarTabView& tab);

private:
    ToolBarTabPools _pools;
    ToolBarView& _bar;
    std::function<void()> _restoreWidth;
};

} // namespace PVA::GUI
