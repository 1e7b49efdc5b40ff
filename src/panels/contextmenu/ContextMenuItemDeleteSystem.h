#pragma once

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemView;
class ContextMenuPanelView;
class IActiveListItemsDistributor;

// Deletes entries of the context-menu editor (at min rows the entry is reset instead) and moves
// entries between slots when a drag exchanges two rows, each as one undoable edit.
class ContextMenuItemDeleteSystem {
public:
    ContextMenuItemDeleteSystem(ContextMenuItemsEditor& editor, ContextMenuPanelView& view, const IActiveListItemsDistributor& rows)
        : editor_(editor), _view(view), rows_(rows)
    {
    }

    void OnDeleteItemClick(const ContextMenuPanelItemView& row);
    // The panel has exchanged the two rows already; the entries follow, slots and all.
    void SwapArgsOfMenuItemViews(const ContextMenuPanelItemView& a, const ContextMenuPanelItemView& b);

private:
    ContextMenuItemsEditor& editor_;
    ContextMenuPanelView& _view;
    const IActiveListItemsDistributor& rows_;
};

} // namespace PVA::GUI
