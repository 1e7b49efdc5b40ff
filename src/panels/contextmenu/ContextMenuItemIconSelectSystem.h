#pragma once

#include <memory>
#include <string>

namespace PVA::GUI {

class ContextMenuItemsEditor;
class ContextMenuPanelItemView;

// Opens the icon picker for a row of the context-menu editor; the icon picked there becomes that
// entry's icon, as one undoable edit. Main thread only.
class ContextMenuItemIconSelectSystem {
public:
    explicit ContextMenuItemIconSelectSystem(ContextMenuItemsEditor& editor) : editor_(editor) {}
    ~ContextMenuItemIconSelectSystem() { *alive_ = false; }
    ContextMenuItemIconSelectSystem(const ContextMenuItemIconSelectSystem&) = delete;
    ContextMenuItemIconSelectSystem& operator=(const ContextMenuItemIconSelectSystem&) = delete;

    void OnItemIconSelectClick(ContextMenuPanelItemView& row);

private:
    ContextMenuItemsEditor& editor_;
    // The slot of the row the picker was opened for: the entry is found by it when the pick comes.
    std::string _lastSelectedItem;
    // A pick that comes after the editor closed checks it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
