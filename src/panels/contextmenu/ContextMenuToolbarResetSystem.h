#pragma once

#include "plugins/ContextMenuItemModel.h"

#include <functional>
#include <vector>

namespace PVA::GUI {

// Resets the whole edited attribute (to its default, the list cut back) once no entry of the
// context-menu editor is linked to a desktop action any more.
class ContextMenuToolbarResetSystem {
public:
    using Entries = std::function<const std::vector<Network::ContextMenuItemModel>&()>;

    ContextMenuToolbarResetSystem(std::function<void()> resetToolbar, Entries getActiveListItems)
        : _resetToolbar(std::move(resetToolbar)), _getActiveListItems(std::move(getActiveListItems))
    {
    }

    void TryResetToolbar() const;

private:
    std::function<void()> _resetToolbar;
    Entries _getActiveListItems;
};

} // namespace PVA::GUI
