/*
 * Brings the list of rows into line with the editor's entries in three passes: surplus rows go,
 * missing rows are rented, then every row is filled and bound again. Rows and entries are matched
 * by index alone, so a row has no lasting tie to an entry.
 */
#include "panels/contextmenu/ContextMenuPanelSpawner.h"

#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelItemCallbacks.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"

namespace PVA::GUI {

ContextMenuPanelSpawner::ContextMenuPanelSpawner(ContextMenuPanelView& view, ContextMenuItemsEditor& editor,
                                                 const ContextMenuPanelItemCallbacks& callbacks)
    : _mainContextMenuView(view), editor_(editor), _callbackSubscriber(callbacks)
{
}

const std::vector<ContextMenuPanelItemView*>& ContextMenuPanelSpawner::GetActiveListItems() const { return _mainContextMenuView.MenuItems(); }

ContextMenuPanelItemView* ContextMenuPanelSpawner::ShowEntries()
{
    const auto& entries = editor_.Rows();
    while (_mainContextMenuView.MenuItems().size() > entries.size()) {
        // Rows go from the end, so with 5 rows and 3 entries the rows at 4 and 3 leave and the
        // first three keep their places.
        _mainContextMenuView.RemoveItem(*_mainContextMenuView.MenuItems().back());
    }
    while (_mainContextMenuView.MenuItems().size() < entries.size()) {
        _mainContextMenuView.AddMenuItem(_mainContextMenuView.RentRow());
    }
    ContextMenuPanelItemView* open = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto& row = *_mainContextMenuView.MenuItems()[i];
        // The position is looked up when the caption is edited, not captured here, because a drag
        // may have moved the row since.
        row.Initialize(entries[i], [this](ContextMenuPanelItemView& edited, const std::string& text) { editor_.ChangeCaption(IndexOf(edited), text); });
        _callbackSubscriber.Bind(row);
        if (row.IsExpanded()) {
            open = &row;
        }
    }
    return open;
}

} // namespace PVA::GUI
