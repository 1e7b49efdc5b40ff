/*
 * Ties the row buttons, the drag and the add button to the systems and to the entry list. Edits go
 * to the editor, whose rows-changed signal leads back to Sync, the one place where the rows are
 * redrawn. The view and the editor are passed in, and ShowPanel has to run to enable the view and
 * fill the list.
 */
#include "panels/contextmenu/ContextMenuPanelController.h"

#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"

namespace PVA::GUI {

ContextMenuPanelController::ContextMenuPanelController(ContextMenuPanelView& view, std::shared_ptr<ContextMenuItemsEditor> editor, Services services)
    : view_(view), editor_(std::move(editor)),
      _callbacks([this](ContextMenuPanelItemView& row) { _contextMenuItemPluginSelectWindowSystem.OnItemExpandClick(row); },
                 [this](ContextMenuPanelItemView& row) { iconSelectSystem_.OnItemIconSelectClick(row); },
                 [this](ContextMenuPanelItemView& row) { _contextMenuItemDeleteSystem.OnDeleteItemClick(row); },
                 [this](ContextMenuPanelItemView& row) { clearCaptionSystem_.OnClearCaptionClick(row); },
                 [this](ContextMenuPanelItemView& row) { _contextMenuItemResetSystem.OnMenuItemResetClick(row); }),
      _spawner(view_, *editor_, _callbacks),
      _contextMenuItemPluginSelectWindowSystem(view_, *editor_, _spawner, {services.Selector, services.Factory}, [this] { Sync(); }),
      iconSelectSystem_(*editor_), clearCaptionSystem_(*editor_, _spawner), _contextMenuItemResetSystem(*editor_, services.Dialogs),
      _contextMenuItemDeleteSystem(*editor_, view_, _spawner)
{
    view_.SubscribeToAddNewItem([this] { OnAddNewItemClick(); });
    view_.SubscribeToSwapMenuItems(
        [this](ContextMenuPanelItemView& a, ContextMenuPanelItemView& b) { _contextMenuItemDeleteSystem.SwapArgsOfMenuItemViews(a, b); });
    view_.SubscribeToMenuItemBeginDrag([this](ContextMenuPanelItemView& row) { OnMenuItemBeginToDrag(row); });
    // The lambda holds a bare this and the editor is shared, so the subscription is kept for
    // Dispose to end before the controller goes away.
    rowsChanged_ = editor_->OnRowsChanged().Subscribe([this] { Sync(); });
}

ContextMenuPanelController::~ContextMenuPanelController() { Dispose(); }

void ContextMenuPanelController::ShowPanel()
{
    view_.EnablePanel();
    editor_->GenerateInitialMenuItems();
    Sync();
}

void ContextMenuPanelController::Dispose()
{
    // Ended before the rows are cleared, so that a later list change can't run Sync and fill the
    // view again.
    rowsChanged_.Dispose();
    view_.Clear();
}

void ContextMenuPanelController::Sync()
{
    // Linking from the selector binds it again, which may come back here.
    if (syncing_) {
        return;
    }
    syncing_ = true;
    // The rows come first because the selector is attached to the row that ShowEntries returns as
    // open.
    auto* open = _spawner.ShowEntries();
    view_.UpdateNewItemButtonState(editor_->CanAdd());
    _contextMenuItemPluginSelectWindowSystem.AttachChoosePluginToItemView(open);
    syncing_ = false;
}

void ContextMenuPanelController::OnMenuItemBeginToDrag(ContextMenuPanelItemView& row)
{
    if (row.IsExpanded()) {
        _contextMenuItemPluginSelectWindowSystem.OnItemExpandClick(row);
    }
}

void ContextMenuPanelController::OnAddNewItemClick()
{
    // With the list at its maximum nothing is added, and the open selector and the scroll position
    // stay as they are.
    if (!editor_->Add()) {
        return;
    }
    _contextMenuItemPluginSelectWindowSystem.FoldSelectedPanel();
    view_.ScrollToBottom();
}

void ContextMenuPanelController::ResetToInitialState()
{
    // -1 is no list position, so no entry counts as open when the rows are redrawn.
    editor_->SetOpen(-1);
    editor_->ResetToInitialState();
    Sync();
}

} // namespace PVA::GUI
