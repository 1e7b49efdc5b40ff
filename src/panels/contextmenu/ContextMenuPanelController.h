#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/contextmenu/ContextMenuItemsEditor.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class ContextMenuPanelItemView;
class ContextMenuPanelView;
class IDialogMenuStateController;
class PluginSelectorController;

// Runs the context-menu editor: keeps the panel's rows in step with the entry list (after every
// edit, undo and redo), opens one row at a time with the plugin selector inside it, and turns
// taps, typed captions, picked icons, picked plugin parameters and drags into the list's
// undoable edits. Main thread only.
class ContextMenuPanelController {
public:
    struct Services {
        PluginSelectorController* Selector = nullptr;
        IDialogMenuStateController* Dialogs = nullptr;
        const Network::ContextMenuGatewayParamWrapperFactory* Factory = nullptr;
    };

    ContextMenuPanelController(ContextMenuPanelView& view, std::shared_ptr<ContextMenuItemsEditor> editor, Services services);
    ~ContextMenuPanelController();
    ContextMenuPanelController(const ContextMenuPanelController&) = delete;
    ContextMenuPanelController& operator=(const ContextMenuPanelController&) = delete;

    void ShowPanel();
    void ResetToInitialState();
    void OnAddNewItemClick();
    // The row views return to the panel's spares.
    void Dispose();

    ContextMenuItemsEditor& Editor() const { return *editor_; }

private:
    int IndexOf(const ContextMenuPanelItemView& row) const;
    // The panel's rows made to show the list as it is now.
    void Sync();
    void OnItemExpandClick(ContextMenuPanelItemView& row);
    void AttachChoosePluginToItemView(ContextMenuPanelItemView* row);
    void OnItemIconSelectClick(ContextMenuPanelItemView& row);
    void OnDeleteItemClick(ContextMenuPanelItemView& row);
    void OnMenuItemResetClick(ContextMenuPanelItemView& row);
    void OnMenuItemBeginToDrag(ContextMenuPanelItemView& row);
    void SwapArgsOfMenuItemViews(ContextMenuPanelItemView& a, ContextMenuPanelItemView& b);
    void LinkPicked(int index, const std::shared_ptr<Network::NetworkPluginParamsModel>& param);

    ContextMenuPanelView& view_;
    std::shared_ptr<ContextMenuItemsEditor> editor_;
    Services services_;
    engine::Subscription rowsChanged_;
    // Late dialog answers and icon picks check it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool syncing_ = false;
};

} // namespace PVA::GUI
