#pragma once

#include "panels/contextmenu/IActiveListItemsDistributor.h"

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemCallbacks;
class ContextMenuPanelView;

// Makes the panel's rows show the editor's entries as they are now: rows are rented or put back
// to match the count, each shows its entry and is bound to the row actions. Main thread only.
class ContextMenuPanelSpawner final : public IActiveListItemsDistributor {
public:
    ContextMenuPanelSpawner(ContextMenuPanelView& view, ContextMenuItemsEditor& editor, const ContextMenuPanelItemCallbacks& callbacks);

    const std::vector<ContextMenuPanelItemView*>& GetActiveListItems() const override;
    // The open row afterwards, if any.
    ContextMenuPanelItemView* ShowEntries();

private:
    ContextMenuPanelView& _mainContextMenuView;
    ContextMenuItemsEditor& editor_;
    const ContextMenuPanelItemCallbacks& _callbackSubscriber;
};

} // namespace PVA::GUI
