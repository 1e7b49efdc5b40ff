#include "panels/contextmenu/ContextMenuPanelController.h"

#include "foundation/commands/BinaryDialogData.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "panels/contextmenu/ContextMenuPanelItemView.h"
#include "panels/contextmenu/ContextMenuPanelView.h"
#include "panels/plugins/PluginSelectorController.h"
#include "panels/plugins/PluginSelectorPanelView.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/catalog/NetworkPluginParamsModel.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/iconpicker/ContextMenuIconPickerModel.h"
#include "shell/states/IconPickerStateController.h"

#include <algorithm>

namespace PVA::GUI {

ContextMenuPanelController::ContextMenuPanelController(ContextMenuPanelView& view, std::shared_ptr<ContextMenuItemsEditor> editor, Services services)
    : view_(view), editor_(std::move(editor)), services_(services)
{
    view_.SubscribeToAddNewItem([this] { OnAddNewItemClick(); });
    view_.SubscribeToSwapMenuItems([this](ContextMenuPanelItemView& a, ContextMenuPanelItemView& b) { SwapArgsOfMenuItemViews(a, b); });
    view_.SubscribeToMenuItemBeginDrag([this](ContextMenuPanelItemView& row) { OnMenuItemBeginToDrag(row); });
    rowsChanged_ = editor_->OnRowsChanged().Subscribe([this] { Sync(); });
}

ContextMenuPanelController::~ContextMenuPanelController()
{
    *alive_ = false;
    Dispose();
}

void ContextMenuPanelController::ShowPanel()
{
    view_.EnablePanel();
    editor_->GenerateInitialMenuItems();
    Sync();
}

void ContextMenuPanelController::Dispose()
{
    rowsChanged_.Dispose();
    view_.Clear();
}

int ContextMenuPanelController::IndexOf(const ContextMenuPanelItemView& row) const
{
    const auto& rows = view_.MenuItems();
    const auto found = std::find(rows.begin(), rows.end(), &row);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void ContextMenuPanelController::Sync()
{
    // Linking from the selector binds it again, which may come back here.
    if (syncing_) {
        return;
    }
    syncing_ = true;
    const auto& rows = editor_->Rows();
    while (view_.MenuItems().size() > rows.size()) {
        view_.RemoveItem(*view_.MenuItems().back());
    }
    while (view_.MenuItems().size() < rows.size()) {
        view_.AddMenuItem(view_.RentRow());
    }
    ContextMenuPanelItemView* open = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = *view_.MenuItems()[i];
        row.Initialize(rows[i], [this](ContextMenuPanelItemView& edited, const std::string& text) {
            editor_->ChangeCaption(IndexOf(edited), text);
        });
        row.SubscribeToExpand([this](ContextMenuPanelItemView& tapped) { OnItemExpandClick(tapped); });
        row.SubscribeToIconSelect([this](ContextMenuPanelItemView& tapped) { OnItemIconSelectClick(tapped); });
        row.SubscribeToDelete([this](ContextMenuPanelItemView& tapped) { OnDeleteItemClick(tapped); });
        row.SubscribeToClearInput([this](ContextMenuPanelItemView& tapped) { editor_->ChangeCaption(IndexOf(tapped), ""); });
        row.SetResetAction([this](ContextMenuPanelItemView& tapped) { OnMenuItemResetClick(tapped); });
        if (row.IsExpanded()) {
            open = &row;
        }
    }
    view_.UpdateNewItemButtonState(editor_->CanAdd());
    AttachChoosePluginToItemView(open);
    syncing_ = false;
}

void ContextMenuPanelController::OnItemExpandClick(ContextMenuPanelItemView& row)
{
    const int index = IndexOf(row);
    if (index < 0) {
        return;
    }
    editor_->SetOpen(row.IsExpanded() ? -1 : index);
    Sync();
    if (editor_->OpenIndex() == index) {
        view_.ScrollToToItem(row);
    }
}

void ContextMenuPanelController::AttachChoosePluginToItemView(ContextMenuPanelItemView* row)
{
    auto& selector = view_.PluginSelector();
    if (row && services_.Selector) {
        const int index = IndexOf(*row);
        const auto& entry = editor_->Rows()[static_cast<std::size_t>(index)];
        std::weak_ptr<bool> alive = alive_;
        PluginSelectorContextMenuTarget target;
        target.ActionGateway = entry.ActionGateway();
        target.OnParamPicked = [this, alive, uid = entry.Uid()](std::shared_ptr<Network::NetworkPluginParamsModel> param) {
            if (alive.expired()) {
                return;
            }
            // The entry is found by its slot: a drag may have moved it since the selector opened.
            const auto& rows = editor_->Rows();
            const auto found = std::find_if(rows.begin(), rows.end(), [&uid](const auto& item) { return item.Uid() == uid; });
            if (found != rows.end()) {
                LinkPicked(static_cast<int>(found - rows.begin()), param);
            }
        };
        services_.Selector->InitializePluginSelectorPanelForContextMenu(selector, PluginSelectorModel{editor_->Attribute(), nullptr}, std::move(target));
        row->OnPluginSelectorPanelAttach(selector);
    }
    view_.AttachPluginSelector(row);
    view_.RecalculateContentHeight();
    view_.RecalculateMenuItemsPosition();
}

void ContextMenuPanelController::LinkPicked(int index, const std::shared_ptr<Network::NetworkPluginParamsModel>& param)
{
    const auto& control = editor_->Control();
    const auto widget = control ? control->GetParentWidget() : nullptr;
    if (!services_.Factory || !param || !widget || !editor_->Attribute()) {
        return;
    }
    try {
        const auto& entry = editor_->Rows()[static_cast<std::size_t>(index)];
        auto gateway = services_.Factory->GenerateGatewayForRemoteActionContextMenu(entry.Uid(), *widget, control, *editor_->Attribute(), *param);
        editor_->Link(index, gateway, param.get());
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
    }
}

void ContextMenuPanelController::OnItemIconSelectClick(ContextMenuPanelItemView& row)
{
    auto* picker = IconPickerStateController::Instance();
    const int index = IndexOf(row);
    if (!picker || index < 0) {
        return;
    }
    auto model = std::make_shared<ContextMenuIconPickerModel>();
    model->SelectedIconName = row.Model().IconName();
    std::weak_ptr<bool> alive = alive_;
    model->IconSelectedCallback = [this, alive, uid = row.Model().Uid()](ContextMenuIconPickerModel& picked) {
        if (alive.expired()) {
            return;
        }
        const auto& rows = editor_->Rows();
        const auto found = std::find_if(rows.begin(), rows.end(), [&uid](const auto& item) { return item.Uid() == uid; });
        if (found != rows.end()) {
            editor_->ChangeIcon(static_cast<int>(found - rows.begin()), picked.SelectedIconName);
        }
    };
    picker->SetState(AppIconPickerStateType::Icons, std::any(model));
}

void ContextMenuPanelController::OnDeleteItemClick(ContextMenuPanelItemView& row)
{
    if (editor_->Delete(IndexOf(row))) {
        view_.ScrollToBottom();
    }
}

void ContextMenuPanelController::OnMenuItemResetClick(ContextMenuPanelItemView& row)
{
    if (!services_.Dialogs) {
        return;
    }
    Core::States::BinaryDialogData dialog;
    dialog.Type = Core::States::SimpleDialogType::Reset;
    dialog.CustomTitle = "Reset " + row.Model().Caption() + "?";
    std::weak_ptr<bool> alive = alive_;
    dialog.OnAcceptClick = [this, alive, uid = row.Model().Uid()] {
        if (alive.expired()) {
            return;
        }
        const auto& rows = editor_->Rows();
        const auto found = std::find_if(rows.begin(), rows.end(), [&uid](const auto& item) { return item.Uid() == uid; });
        if (found != rows.end()) {
            editor_->Reset(static_cast<int>(found - rows.begin()));
        }
    };
    dialog.OnCancelClick = [] {};
    services_.Dialogs->SetState(DialogMenuStateType::Simple, dialog);
}

void ContextMenuPanelController::OnMenuItemBeginToDrag(ContextMenuPanelItemView& row)
{
    if (row.IsExpanded()) {
        OnItemExpandClick(row);
    }
}

void ContextMenuPanelController::SwapArgsOfMenuItemViews(ContextMenuPanelItemView& a, ContextMenuPanelItemView& b)
{
    // The panel has exchanged the two rows already; the entries follow, slots and all.
    editor_->Swap(IndexOf(a), IndexOf(b));
}

void ContextMenuPanelController::OnAddNewItemClick()
{
    if (!editor_->Add()) {
        return;
    }
    // The open row folds as a tap on its arrow would fold it.
    for (auto* row : view_.MenuItems()) {
        if (row->IsExpanded()) {
            row->ManualFold();
            break;
        }
    }
    view_.ScrollToBottom();
}

void ContextMenuPanelController::ResetToInitialState()
{
    editor_->SetOpen(-1);
    editor_->ResetToInitialState();
    Sync();
}

} // namespace PVA::GUI
