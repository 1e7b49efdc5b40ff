#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/contextmenu/ContextMenuItemClearCaptionSystem.h"
#include "panels/contextmenu/ContextMenuItemDeleteSystem.h"
#include "panels/contextmenu/ContextMenuItemIconSelectSystem.h"
#include "panels/contextmenu/ContextMenuItemPluginSelectWindowSystem.h"
#include "panels/contextmenu/ContextMenuItemResetSystem.h"
#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelItemCallbacks.h"
#include "panels/contextmenu/ContextMenuPanelSpawner.h"

#include <memory>

namespace PVA::GUI {

class ContextMenuPanelItemView;
class ContextMenuPanelView;
class IDialogMenuStateController;
class PluginSelectorController;

// Runs the context-menu editor: keeps the panel's rows in step with the entry list (after every
// edit, undo and redo) and hands each row action to the system that carries it out. Main thread
// only.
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
    // The panel's rows made to show the list as it is now.
    void Sync();
    void OnMenuItemBeginToDrag(ContextMenuPanelItemView& row);

    ContextMenuPanelView& view_;
    std::shared_ptr<ContextMenuItemsEditor> editor_;
    // The row actions call the systems only once everything is built.
    ContextMenuPanelItemCallbacks _callbacks;
    ContextMenuPanelSpawner _spawner;
    ContextMenuItemPluginSelectWindowSystem _contextMenuItemPluginSelectWindowSystem;
    ContextMenuItemIconSelectSystem iconSelectSystem_;
    ContextMenuItemClearCaptionSystem clearCaptionSystem_;
    ContextMenuItemResetSystem _contextMenuItemResetSystem;
    ContextMenuItemDeleteSystem _contextMenuItemDeleteSystem;
    engine::Subscription rowsChanged_;
    bool syncing_ = false;
};

} // namespace PVA::GUI
