/*
 * Runs the reset callback when none of the listed entries has an action gateway; a single linked
 * entry is enough to prevent it.
 */
#include "panels/contextmenu/ContextMenuToolbarResetSystem.h"

#include <algorithm>

namespace PVA::GUI {

void ContextMenuToolbarResetSystem::TryResetToolbar() const
{
    if (!_resetToolbar || !_getActiveListItems) {
        return;
    }
    const auto& entries = _getActiveListItems();
    // An empty list has no linked entry either, so it also resets.
    if (std::none_of(entries.begin(), entries.end(), [](const Network::ContextMenuItemModel& entry) { return entry.HasActionGateway(); })) {
        _resetToolbar();
    }
}

} // namespace PVA::GUI
