/*
 * Handles opening, folding and linking of rows. A tap on a row's arrow changes the open index in
 * the editor and asks for a refresh; attaching the selector to a row prepares it with that entry's
 * gateway and a callback. A pick runs the callback, which ends in LinkPicked, where a new gateway
 * is built and handed to the editor. Callbacks carry a slot uid instead of a row pointer or index,
 * because the list can change before they run.
 */
#include "panels/contextmenu/ContextMenuItemPluginSelectWindowSystem.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "panels/contextmenu/ContextMenuItemsEditor.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/contextmenu/IActiveListItemsDistributor.h"
#include "panels/plugins/PluginSelectorController.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"

#include <algorithm>

namespace PVA::GUI {

ContextMenuItemPluginSelectWindowSystem::ContextMenuItemPluginSelectWindowSystem(ContextMenuPanelView& view, ContextMenuItemsEditor& editor,
                                                                                 const IActiveListItemsDistributor& rows, Services services,
                                                                                 std::function<void()> refresh)
    : _view(view), editor_(editor), rows_(rows), services_(services), refresh_(std::move(refresh))
{
}

ContextMenuItemPluginSelectWindowSystem::~ContextMenuItemPluginSelectWindowSystem() { *alive_ = false; }

void ContextMenuItemPluginSelectWindowSystem::OnItemExpandClick(ContextMenuPanelItemView& row)
{
    // -1 for a view that is not among the active rows; such a tap is ignored.
    const int index = rows_.IndexOf(row);
    if (index < 0) {
        return;
    }
    // SetOpen marks one row and clears the rest, so opening this row folds any other, and -1 folds
    // all.
    editor_.SetOpen(row.IsExpanded() ? -1 : index);
    if (refresh_) {
        refresh_();
    }
    // True only when this tap opened the row; after a fold OpenIndex is -1.
    if (editor_.OpenIndex() == index) {
        _view.ScrollToToItem(row);
    }
}

void ContextMenuItemPluginSelectWindowSystem::AttachChoosePluginToItemView(ContextMenuPanelItemView* row)
{
    // Remembered even when null, so after the selector is put away FoldSelectedPanel has nothing
    // to fold.
    _lastSelectedItem = row;
    auto& selector = _view.PluginSelector();
    const int index = row ? rows_.IndexOf(*row) : -1;
    if (index >= 0 && services_.Selector) {
        // Relies on the active views and the editor's rows being in the same order.
        const auto& entry = editor_.Rows()[static_cast<std::size_t>(index)];
        std::weak_ptr<bool> alive = alive_;
        PluginSelectorContextMenuTarget target;
        target.ActionGateway = entry.ActionGateway();
        // The entry is found by its slot when the pick comes: a drag may have moved it since.
        target.OnParamPicked = [this, alive, uid = entry.Uid()](std::shared_ptr<Network::NetworkPluginParamsModel> param) {
            if (!alive.expired()) {
                LinkPicked(uid, param);
            }
        };
        services_.Selector->InitializePluginSelectorPanelForContextMenu(selector, PluginSelectorModel{editor_.Attribute(), nullptr}, std::move(target));
        row->OnPluginSelectorPanelAttach(selector);
    }
    // A row that is not in the list counts as none, as null does.
    _view.AttachPluginSelector(index >= 0 ? row : nullptr);
    _view.RecalculateContentHeight();
    _view.RecalculateMenuItemsPosition();
}

void ContextMenuItemPluginSelectWindowSystem::FoldSelectedPanel()
{
    const auto& rows = rows_.GetActiveListItems();
    // Only a row still in the list: the one remembered may have gone back to the spares.
    if (_lastSelectedItem && std::find(rows.begin(), rows.end(), _lastSelectedItem) != rows.end() && _lastSelectedItem->IsExpanded()) {
        _lastSelectedItem->ManualFold();
    }
}

void ContextMenuItemPluginSelectWindowSystem::LinkPicked(const std::string& uid, const std::shared_ptr<Network::NetworkPluginParamsModel>& param)
{
    // Looked up again at pick time, since the entry may have been deleted while the selector was
    // open.
    const auto& entries = editor_.Rows();
    const auto found = std::find_if(entries.begin(), entries.end(), [&uid](const auto& item) { return item.Uid() == uid; });
    const auto& control = editor_.Control();
    const auto widget = control ? control->GetParentWidget() : nullptr;
    if (found == entries.end() || !services_.Factory || !param || !widget || !editor_.Attribute()) {
        return;
    }
    try {
        // If this throws, Link is not reached: the error is logged and the entry keeps the link it
        // had.
        auto gateway = services_.Factory->GenerateGatewayForRemoteActionContextMenu(found->Uid(), *widget, control, *editor_.Attribute(), *param);
        editor_.Link(static_cast<int>(found - entries.begin()), gateway, param.get());
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
    }
}

} // namespace PVA::GUI
