#pragma once

#include "shell/toolbar/ToolBarTabView.h"

#include <vector>

namespace PVA::GUI {

// Finds the selected tab of a list.
class ToolBarTabSelector {
public:
    // The first tab whose state is Selected, or none.
    static ToolBarTabView* TryGetSelected(const std::vector<ToolBarTabView*>& tabs)
    {
        for (auto* tab : tabs) {
            if (tab->Model() && tab->Model()->IsSelected()) {
                return tab;
            }
        }
        return nullptr;
    }
};

} // namespace PVA::GUI
