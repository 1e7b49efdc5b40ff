/*
 * Builds the row list for a control, a preset, a hidden control or view mode, draws it into the
 * panel and turns a tap into an action. The Update methods set the target and the mode flag and
 * fill rows_ before they call Show, which stacks the row views and binds taps by index.
 * OnMenuItemClicked looks that index up in rows_, so the list and the panel have to change
 * together. An editor tap publishes the row's command, while a view-mode tap raises the linked
 * item's gateway event or opens the info sheet.
 */
#include "menus/dropdowns/WidgetContextDropdownMenuController.h"

#include "foundation/utils/EnumText.h"
#include "foundation/view/EditorCachedObjects.h"
#include "link/info/WidgetInfo.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "network/events/NetworkEvents.h"
#include "shell/BarIconLoader.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorHiddenControlContextData.h"
#include "shell/dropdowns/DropdownMenuWidgetEditorPresetContextData.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"

namespace PVA::GUI {

namespace {

using Option = WidgetContextDropdownMenuController::Option;
using State = WidgetContextDropdownMenuController::State;
using Core::Models::ControlType;

// A null control counts as not being the main panel, so callers can pass a missing target or
// parent.
bool IsMainPanel(const std::shared_ptr<Core::Models::ControlModel>& control)
{
    return control && control->GetControlType() == ControlType::MainPanel;
}

UiMenuItemType ViewType(DropdownMenuItemType type) { return type == DropdownMenuItemType::Delimiter ? UiMenuItemType::Delimiter : UiMenuItemType::ItemDefault; }

} // namespace

// The view, the settings and the state controller are kept by reference and must outlive this
// object; the services are moved in.
WidgetContextDropdownMenuController::WidgetContextDropdownMenuController(DropdownMenuPanelView& view, const WidgetContextDropdownMenuUiSettings& settings,
                                                                         IDropdownMenuStateController& dropdowns, Services services)
    : view_(view), settings_(settings), dropdowns_(dropdowns), services_(std::move(services))
{
}

// Keeps the settings' order and starts the rows enabled; callers then lower the states that depend
// on the target or on rights.
std::vector<WidgetContextDropdownMenuController::Row> WidgetContextDropdownMenuController::AuthoredRows(WidgetContextDropdownMode mode) const
{
    std::vector<Row> rows;
    for (const auto& item : settings_.GetDropdownItemSettings(mode)) {
        Row row{item.Text, item.Icon.Key, item.Type, item.ContextType, State::Enabled, item.Action, std::nullopt};
        // The command's value names the row's role.
        row.Action.Value = Core::Models::EnumText(item.ContextType);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Reads target_, so the caller has to store the control first. A service callback that is not set
// counts as a "no" throughout.
State WidgetContextDropdownMenuController::ControlModeState(Option option) const
{
    const auto parent = target_ ? target_->ParentControl() : nullptr;
    const bool presetEditor = services_.IsPresetEditor && services_.IsPresetEditor();
    switch (option) {
    case Option::Copy:
    case Option::AddToFavourite:
    case Option::Select:
    case Option::SelectParent:
    case Option::AddToHidden:
    case Option::Cut:
    case Option::Delete:
        // The main panel can't be the object of these options, and in the preset editor neither
        // can its direct children. For a control lying directly on the main panel, Copy is enabled
        // in the widget editor but disabled in the preset editor; a control one level deeper keeps
        // it in both.
        return IsMainPanel(target_) || (presetEditor && IsMainPanel(parent)) ? State::Disabled : State::Enabled;
    // Paste looks at the target as a container, so the main panel is not ruled out by its type. It
    // needs something to paste and a target that accepts presets inside.
    case Option::Paste:
        return services_.HaveControlsToPaste && services_.HaveControlsToPaste() && target_ && target_->CanSpawnPresetsInside() ? State::Enabled
                                                                                                                              : State::Disabled;
    case Option::ControlInfo: return State::Enabled;
    // No effect on a control: shown disabled rather than as a row that does nothing.
    default: return State::Disabled;
    }
}

void WidgetContextDropdownMenuController::UpdateEditorContextDropdownMenu(const ControlPtr& control)
{
    // Stored before the loop below, because ControlModeState decides by target_ and not by an
    // argument.
    target_ = control;
    viewMode_ = false;
    rows_ = AuthoredRows(WidgetContextDropdownMode::Control);
    const bool several = services_.SelectedCount && services_.SelectedCount() > 1;
    for (auto& row : rows_) {
        row.RowState = ControlModeState(row.Context);
        // This second test only takes rights away. With two controls selected, ControlInfo comes
        // out of ControlModeState enabled and ends disabled here. Cut goes with Delete, since it
        // also removes the control from its place.
        if ((several && (row.Context == Option::ControlInfo || row.Context == Option::AddToFavourite)) ||
            ((row.Context == Option::Delete || row.Context == Option::Cut) && control && !control->CanBeDeleted())) {
            row.RowState = State::Disabled;
        }
    }
    Show(services_.TouchPoint ? services_.TouchPoint() : engine::Vector2{});
}

// A preset's rows (edit, delete, info) publish their commands to the preset's state, which holds
// the preset; editing and deleting need the account's rights over the preset's widget.
void WidgetContextDropdownMenuController::UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorPresetContextData& data)
{
    // A preset menu has no target control; without the reset the one from an earlier opening would
    // stay held.
    target_.reset();
    viewMode_ = false;
    Core::Controllers::EditorCachedObjects::CacheSelectedPreset(data.PresetModel);
    const auto& widget = data.PresetModel ? data.PresetModel->LegacyWidgetData() : nullptr;
    const std::string uid = widget ? widget->UId().value_or("") : std::string();
    // A missing rights callback denies. Capturing uid by reference is fine because the lambda is
    // used only inside this call.
    const auto allowed = [&uid](const std::function<bool(const std::string&)>& right) { return right && right(uid) ? State::Enabled : State::Disabled; };
    rows_ = AuthoredRows(WidgetContextDropdownMode::Preset);
    // Rows other than edit and delete keep the enabled state from AuthoredRows, whatever the
    // account's rights.
    for (auto& row : rows_) {
        if (row.Context == Option::EditPreset) {
            row.RowState = allowed(services_.CanEditWidget);
        } else if (row.Context == Option::DeletePreset) {
            row.RowState = allowed(services_.CanDeleteWidget);
        }
    }
    Show(data.ScreenPosition, Corner::UpperRight);
}

// No state is adjusted here, so the authored rows stay enabled. The hidden control becomes the
// target.
void WidgetContextDropdownMenuController::UpdateEditorContextDropdownMenu(const DropdownMenuWidgetEditorHiddenControlContextData& data)
{
    target_ = data.Model;
    viewMode_ = false;
    rows_ = AuthoredRows(WidgetContextDropdownMode::HiddenControl);
    Show(data.ScreenPosition, Corner::UpperRight);
}

void WidgetContextDropdownMenuController::UpdateViewContextDropdownMenu(const ControlPtr& control)
{
    target_ = control;
    viewMode_ = true;
    rows_.clear();
    // Without a control or a LinkedItems service the list is empty, and the menu consists of
    // "Info" alone.
    const auto items = services_.LinkedItems && control ? services_.LinkedItems(control) : std::vector<Network::ContextMenuItemModel>{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        rows_.push_back(Row{items[i].Caption(), items[i].IconName(), DropdownMenuItemType::Item, Option::CustomMenuItem, State::Enabled, {}, items[i]});
        // A delimiter follows each linked item, so one also stands before "Info". Two items give
        // five rows: item, delimiter, item, delimiter, "Info", at indices 0 to 4.
        rows_.push_back(Row{"", "", DropdownMenuItemType::Delimiter, Option::None, State::Enabled, {}, std::nullopt});
    }
    // It carries no linked item, and that absence is how OnMenuItemClicked tells it from the
    // linked rows.
    rows_.push_back(Row{"Info", "action_info_outline", DropdownMenuItemType::Item, Option::ControlInfo, State::Enabled, {}, std::nullopt});
    Show(services_.TouchPoint ? services_.TouchPoint() : engine::Vector2{});
}

// Needs rows_ already filled. The point is the panel's upper left corner, or its upper right one
// when the caller asks for that.
void WidgetContextDropdownMenuController::Show(engine::Vector2 point, Corner corner)
{
    view_.ClearItems();
    const auto rows = view_.Rows(rows_.size());
    const auto padding = settings_.GetDropdownPadding();
    // Running offset of the next row from the panel's top. With a top padding of 8 and heights of
    // 48, 1 and 48, the rows start at 8, 56 and 57; y ends at 105, and a bottom padding of 8 makes
    // the panel 113 high.
    float y = static_cast<float>(padding.top);
    float width = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& view = *rows[i];
        const auto& row = rows_[i];
        const auto size = settings_.GetDropdownItemSize(row.Type);
        width = size.width;
        view.SetType(ViewType(row.Type));
        view.SetHeight(size.height);
        view.SetPosition(y);
        y += size.height;
        view.SetLayout(settings_.GetDropdownItemIconPosition().x, settings_.GetDropdownItemIconWidth(), settings_.GetDropdownItemLabelLeftMargin(),
                       settings_.GetDropdownItemLabelRightMargin());
        view.SetLabel(row.Text, settings_.GetDropdownItemFontSize(), settings_.GetDropdownItemFont().Key, settings_.GetDropdownItemFontLetterSpacing());
        view.SetColors(settings_.GetDropdownItemLabelColor(row.RowState), settings_.GetDropdownItemIconColor(row.RowState), {1, 1, 1, 0},
                       settings_.GetDropdownDelimiterOverlayColor());
        // Cleared first because the new icon may arrive frames later, or not at all for a row
        // without one, and an old icon must not stand beside the new label.
        view.SetIcon(nullptr);
        if (services_.Icons && !row.Icon.empty()) {
            // Read on a later frame the first time: by then the row may show another opening's item.
            services_.Icons->Load(row.Icon, {}, [shown = engine::Handle<DropdownMenuItemView>(&view), text = row.Text](const auto& icon) {
                // The handle gives null once the view is gone. A changed text means the row now
                // serves another item, so the late icon is dropped.
                if (auto* alive = shown.Get(); alive && alive->Text() == text) {
                    alive->SetIcon(icon);
                }
            });
        }
        if (row.Type != DropdownMenuItemType::Delimiter) {
            // The tap carries the index, not a reference to the row, because rows_ is rebuilt on
            // the next opening.
            view.SubscribeToClick([this, i](DropdownMenuItemView&) { OnMenuItemClicked(i); });
        }
    }
    view_.SetColor(settings_.GetDropdownColor());
    view_.SetCornerRounding(settings_.GetRoundedCornerMultiplier());
    view_.SetShadow(settings_.GetShadowOverlap(), settings_.GetShadowColor());
    view_.SetSize(width, y + static_cast<float>(padding.bottom));
    // For the right-hand corner the panel is shifted left by its own width: a point at x 300 and a
    // width of 200 put the left edge at 100.
    const engine::Vector2 topLeft = corner == Corner::UpperRight ? engine::Vector2{point.x - width, point.y} : point;
    view_.PlaceAt(topLeft, ThemeRules::Px(10), services_.TopBar, services_.BottomBar);
}

void WidgetContextDropdownMenuController::OnMenuItemClicked(std::size_t index)
{
    // The index was bound when the panel was drawn, and the method is public, so it is checked
    // against the current list.
    if (index >= rows_.size()) {
        return;
    }
    // A copy: a command may reopen the menu and rebuild the rows.
    const Row row = rows_[index];
    // Show binds taps on disabled rows too; this test is what keeps them from acting.
    if (row.RowState == State::Disabled || row.Type == DropdownMenuItemType::Delimiter) {
        return;
    }
    // Nothing closes the menu on this path; what follows is up to whoever handles the command.
    if (!viewMode_) {
        Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(row.Action, nullptr, ""));
        return;
    }
    if (!row.Item) {
        // The sheet opens for the control that the menu was opened on.
        dropdowns_.SetState(DropdownMenuStateType::LayoutEntityInfo, target_);
        return;
    }
    // The event goes out before the menu returns to its default state. The copied row keeps the
    // linked item valid through both calls, even if a handler rebuilds rows_.
    Core::Signals::GatewayMenuItemActonEvent::Invoke(Core::Signals::GatewayMenuItemActonEventSignalData{row.Item->Control(), row.Item->ActionGateway()});
    dropdowns_.SetState(DropdownMenuStateType::Default);
}

} // namespace PVA::GUI
