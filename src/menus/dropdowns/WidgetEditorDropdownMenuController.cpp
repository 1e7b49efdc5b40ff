/*
 * Fills the panel from the authored rows and publishes a row's command when it is tapped or its
 * switch changes. UpdateDropdownUi rebuilds models_ and the row views side by side, so one index
 * names both, and the bound handlers carry that index back. Ordinary rows publish from
 * OnMenuItemClick; switch rows publish from OnSwitchMenuItemStateChange, and a tap on their label
 * only moves the switch.
 */
#include "menus/dropdowns/WidgetEditorDropdownMenuController.h"

#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "network/events/NetworkEvents.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"

namespace PVA::GUI {

namespace {

using State = InteractableComponentStateType;

void Publish(const Network::ActionCommandParser::ActionCommand& command)
{
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(command, nullptr, ""));
}

} // namespace

// The view and the settings are kept by reference and must outlive this object.
WidgetEditorDropdownMenuController::WidgetEditorDropdownMenuController(DropdownMenuPanelView& view, const WidgetEditorDropdownMenuUiSettings& settings,
                                                                       Services services)
    : view_(view), settings_(settings), services_(std::move(services))
{
}

void WidgetEditorDropdownMenuController::UpdateDropdownUi()
{
    view_.ClearItems();
    // Read once per opening, so the panel's size and its list of rows come from the same mode. A
    // missing callback means the widget editor.
    const bool presetEditor = services_.IsPresetEditor && services_.IsPresetEditor();
    view_.SetColor(settings_.GetMenuPanelColor());
    view_.SetPosition(settings_.GetMenuPaneAbsolutePosition());
    const auto size = settings_.GetMenuPanelSize(presetEditor);
    // Taller than the turned screen: it keeps the gap over its top under it too, and scrolls.
    view_.SetSize(size.width, size.height, static_cast<float>(settings_.GetMenuPaneAbsolutePosition().top));
    view_.SetCornerRounding(settings_.GetMenuPanelRoundedCornerMultiplier());
    if (const auto* global = GlobalUiSettings::Instance()) {
        view_.SetShadow(global->GetShadowOverlap(), global->GetShadowColor());
    }

    // Refilled before any handler is bound, since the handlers find their model by position in
    // this list.
    models_.clear();
    for (const auto& item : settings_.GetMenuItemSettings(presetEditor)) {
        models_.emplace_back(item);
    }
    const bool pinned = services_.IsCurrentWidgetPinned && services_.IsCurrentWidgetPinned();
    const auto padding = settings_.GetMenuPanelPadding();
    float y = static_cast<float>(padding.top);
    const auto rows = view_.Rows(models_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = *rows[i];
        auto& model = models_[i];
        row.SetType(model.MenuItemType);
        const float height = settings_.GetMenuItemHeight(model.MenuItemType);
        row.SetHeight(height);
        row.SetPosition(y);
        y += height;
        row.SetLayout(0, 0, settings_.GetMenuItemLabelLeftMargin(), settings_.GetMenuItemLabelRightMargin());
        row.SetLabel(model.Text, settings_.GetMenuItemFontSize(), settings_.GetMenuItemFont().Key, settings_.GetMenuItemLetterSpacing());
        // The authored state of this row is replaced by the widget's real one, and this has to
        // precede the colour and switch steps below, which read it.
        if (model.Context == Model::ContextType::SetWidgetPinned) {
            model.SetState(pinned ? State::Active : State::Enabled);
        }
        // The state used for colours differs from the model's for switch rows: their "on" is shown
        // by the switch, not by the label. A pinned widget's switch row is Active, yet its label
        // is coloured as Enabled; a disabled row looks disabled whatever its type.
        const State shown = model.State() == State::Disabled ? State::Disabled
                          : model.MenuItemType == UiMenuItemType::ItemSwitch ? State::Enabled
                                                                              : model.State();
        row.SetColors(settings_.GetMenuItemLabelColor(shown), GlobalUiSettings::Instance()->GetIconStateColor(shown), {1, 1, 1, 0},
                      settings_.GetMenuItemDelimiterColor());
        if (model.MenuItemType == UiMenuItemType::ItemSwitch) {
            // The state is set before the handler below is attached, so showing the current value
            // does not publish a command through it.
            row.SetSwitchState(model.State());
            row.SubscribeToSwitchStateChange([this, i](DropdownMenuItemView&, State) { OnSwitchMenuItemStateChange(i); });
        }
        // Delimiters get no tap handler, so OnMenuItemClick needs no test for them.
        if (model.MenuItemType != UiMenuItemType::Delimiter) {
            row.SubscribeToClick([this, i](DropdownMenuItemView& view) { OnMenuItemClick(i, view); });
        }
    }
    // Comes last, when the rows have their final heights and positions.
    view_.EndCappedPanelOnWholeRow();
}

void WidgetEditorDropdownMenuController::OnMenuItemClick(std::size_t row, DropdownMenuItemView& view) const
{
    if (row >= models_.size()) {
        return;
    }
    // A copy: the command may rebuild the rows.
    const Model model = models_[row];
    // Disabled rows are bound to taps as well, so they are turned away here.
    if (model.State() == State::Disabled) {
        return;
    }
    if (model.MenuItemType != UiMenuItemType::ItemSwitch) {
        Publish(model.ActionCommand());
    } else if (auto* toggle = view.Switch()) {
        // Active becomes Enabled and Enabled becomes Active. No command is published in this
        // branch; that belongs to the switch's own change handler, and doing it here too could
        // send it twice.
        toggle->SetState(toggle->State() == State::Enabled ? State::Active : State::Enabled, false);
    }
}

// The new switch state is not passed on: the same command goes out for on and off. An index past
// the current list is ignored.
void WidgetEditorDropdownMenuController::OnSwitchMenuItemStateChange(std::size_t row) const
{
    if (row < models_.size()) {
        Publish(models_[row].ActionCommand());
    }
}

} // namespace PVA::GUI
