#pragma once

#include <algorithm>
#include <vector>

namespace PVA::GUI {

class ContextMenuPanelItemView;

// Gives the context-menu editor's rows in list order: a row's position is its entry's place in
// the menu.
class IActiveListItemsDistributor {
public:
    virtual ~IActiveListItemsDistributor() = default;
    virtual const std::vector<ContextMenuPanelItemView*>& GetActiveListItems() const = 0;

    // The row's position, -1 when it is not in the list.
    int IndexOf(const ContextMenuPanelItemView& row) const
    {
        const auto& rows = GetActiveListItems();
        const auto found = std::find(rows.begin(), rows.end(), &row);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }
};

} // namespace PVA::GUI
