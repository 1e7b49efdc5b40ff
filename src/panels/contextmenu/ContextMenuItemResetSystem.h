#pragma once

#include <memory>

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemView;
class IDialogMenuStateController;

// Resets one entry of the context-menu editor after the user confirms it: the entry loses its
// link and takes its placeholder caption back, as one undoable edit; when no entry is linked any
// more, the whole attribute goes back to its default. Main thread only.
class ContextMenuItemResetSystem {
public:
    ContextMenuItemResetSystem(ContextMenuItemsEditor& editor, IDialogMenuStateController* dialogs) : editor_(editor), dialogs_(dialogs) {}
    ~ContextMenuItemResetSystem() { *alive_ = false; }
    ContextMenuItemResetSystem(const ContextMenuItemResetSystem&) = delete;
    ContextMenuItemResetSystem& operator=(const ContextMenuItemResetSystem&) = delete;

    // Asks "Reset <caption>?" first.
    void OnMenuItemResetClick(const ContextMenuPanelItemView& row);

private:
    ContextMenuItemsEditor& editor_;
    IDialogMenuStateController* dialogs_;
    // An answer that comes after the editor closed checks it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
