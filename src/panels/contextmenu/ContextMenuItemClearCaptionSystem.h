/*
 * Declares a small click handler that owns nothing: it keeps references to the editor and the row
 * list, so both must outlive it.
 */
#pragma once

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemView;
class IActiveListItemsDistributor;

// Clears a row's caption, as one undoable edit.
class ContextMenuItemClearCaptionSystem {
public:
    ContextMenuItemClearCaptionSystem(ContextMenuItemsEditor& editor, const IActiveListItemsDistributor& rows) : editor_(editor), rows_(rows) {}

    void OnClearCaptionClick(const ContextMenuPanelItemView& row) const;

private:
    ContextMenuItemsEditor& editor_;
    const IActiveListItemsDistributor& rows_;
};

} // namespace PVA::GUI
