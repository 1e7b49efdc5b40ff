/*
 * Translates row views into list indices and passes them to the editor, which does the actual
 * edit.
 */
#include "panels/contextmenu/ContextMenuItemDeleteSystem.h"

#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/contextmenu/IActiveListItemsDistributor.h"

namespace PVA::GUI {

void ContextMenuItemDeleteSystem::OnDeleteItemClick(const ContextMenuPanelItemView& row)
{
    // True also when the entry was only reset at min rows, so the panel scrolls then too.
    if (editor_.Delete(rows_.IndexOf(row))) {
        _view.ScrollToBottom();
    }
}

void ContextMenuItemDeleteSystem::SwapArgsOfMenuItemViews(const ContextMenuPanelItemView& a, const ContextMenuPanelItemView& b)
{
    editor_.Swap(rows_.IndexOf(a), rows_.IndexOf(b));
}

} // namespace PVA::GUI
