/*
 * Turns the authored row settings into an accordion menu and the user's choices into changes of
 * the current widget. UpdateDropdownUi rebuilds the models and rows; a tap then goes through
 * OnMenuItemClicked to OnMenuItemSelected, which changes the model's state, redraws the row and
 * has LayOut place everything from those states. The models and the view's rows are parallel lists
 * joined by index, and the Selected state is what marks the expanded row. Choices in the plugin
 * selector do not patch the rows but set the menu's state again with the model to expand.
 */
#include "menus/dropdowns/WidgetPropertiesDropdownMenuController.h"

#include "editor/commands/SetAttributeValueCommand.h"
#include "editor/commands/SetWidgetSortingOrderCommand.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/IWidgetPropertyPluginSelector.h"
#include "menus/dropdowns/WidgetPropertiesMenuItemOptionsPanelView.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IWidget.h"
#include "model/events/ExecuteCommandEvent.h"
#include "model/services/AttributeHelper.h"
#include "presentation/rendering/LayoutUtils.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/WidgetPropertiesDropdownMenuUiSettings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace PVA::GUI {

namespace {

using State = InteractableComponentStateType;
using Core::Models::AttributeType;
using Core::Services::AttributeHelper;

// Raises the command as an event, so running it is up to whoever listens.
void Execute(std::shared_ptr<Core::Models::ICommand> command)
{
    Core::Signals::ExecuteCommandEvent::Invoke(Core::Signals::ExecuteCommandEventSignalData{std::move(command)});
}

bool IsExpanded(State state) { return state == State::Selected || state == State::Active; }

} // namespace

// The view, options panel, settings and dropdown controller are held by reference and must outlive
// this object; the services are moved in.
WidgetPropertiesDropdownMenuController::WidgetPropertiesDropdownMenuController(DropdownMenuPanelView& view, WidgetPropertiesMenuItemOptionsPanelView& options,
                                                                               const WidgetPropertiesDropdownMenuUiSettings& settings,
                                                                               IDropdownMenuStateController& dropdowns, Services services)
    : view_(view), options_(options), settings_(settings), dropdowns_(dropdowns), services_(std::move(services))
{
}

// A null model leaves an earlier cached one in place, so a row cached ahead of an opening is still
// expanded by it.
void WidgetPropertiesDropdownMenuController::TryCacheModel(const Model* model)
{
    if (model) {
        cachedSelectedModel_ = *model;
    }
}

void WidgetPropertiesDropdownMenuController::UpdateDropdownUi(const std::any& model)
{
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so any other argument just means no row to expand.
    TryCacheModel(std::any_cast<Model>(&model));
    view_.ClearItems();
    options_.InitializeAnimation();
    if (services_.PluginSelector) {
        services_.PluginSelector->Hide();
    }
    view_.SetColor(settings_.GetDropdownMenuColor());
    // The sheet lies across the layout under the action bar: its lower edge casts the shadow.
    if (const auto* global = GlobalUiSettings::Instance()) {
        view_.SetSheetShadow(global->GetShadowOverlap().ShadowOverlapBottomPx, global->GetShadowColor(), std::ceil(ThemeRules::Px(1)));
    }
    view_.SetBlockerTop(services_.TopBar);

    models_.clear();
    for (const auto& item : settings_.GetMenuItemSettings()) {
        // The state passed here lasts only for delimiters; SetDefaultState below decides it anew
        // for the other rows.
        models_.emplace_back(item.Text, item.Type, item.ContextType, item.OptionType, item.DefaultState, services_.Lookups);
    }
    const auto rows = view_.Rows(models_.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = *rows[i];
        const auto& model = models_[i];
        // Every row but a delimiter is an accordion row: its arrow turns down while it is expanded.
        row.SetType(model.MenuItemType == UiMenuItemType::Delimiter ? UiMenuItemType::Delimiter : UiMenuItemType::ItemExpand);
        row.SetHeight(settings_.GetMenuItemHeight(model.MenuItemType));
        row.SetLayout(0, 0, settings_.GetMenuItemLabelLeftMargin(), settings_.GetMenuItemLabelRightMargin());
        row.SetLabel(model.Text, settings_.GetMenuItemFontSize(), settings_.GetMenuItemFont().Key, settings_.GetMenuItemLetterSpacing());
        if (model.MenuItemType != UiMenuItemType::Delimiter) {
            // The handler keeps the index, not a reference to the model, since the models are
            // replaced on each rebuild. Delimiters get no handler.
            row.SubscribeToClick([this, i](DropdownMenuItemView&) { OnMenuItemClicked(i); });
        }
    }
    // A separate pass, since ShowRowState reads the view's rows and needs both lists complete.
    for (std::size_t i = 0; i < models_.size(); ++i) {
        SetDefaultState(models_[i]);
        ShowRowState(i);
    }
    // Puts the collapsed rows in place at once, so that expanding the cached row below starts from
    // settled positions.
    LayOut(false, false);

    // Taken out before use, so the row is expanded by this opening alone. A moved-from optional
    // still counts as holding a value, hence the explicit reset.
    const auto cached = std::move(cachedSelectedModel_);
    cachedSelectedModel_.reset();
    if (!cached) {
        return;
    }
    // The models are new, so the cached row is found again by its attribute type. With no match,
    // or a disabled one, the menu stays collapsed.
    const auto found = std::find_if(models_.begin(), models_.end(), [&](const Model& m) { return m.ContextType == cached->ContextType; });
    if (found != models_.end() && found->GetState() != State::Disabled) {
        // Brings the cached choice into the new model. This has to come before the selection,
        // which reads the model's option and sets its state.
        found->CopyFrom(*cached);
        OnMenuItemSelected(static_cast<std::size_t>(found - models_.begin()), true);
    }
}

// A row the menu cannot serve is logged and drawn disabled, so one authoring slip does not take
// the whole menu down.
void WidgetPropertiesDropdownMenuController::SetDefaultState(Model& model) const
{
    if (model.MenuItemType == UiMenuItemType::Delimiter) {
        return;
    }
    const auto attribute = model.GetAttribute();
    if (!attribute) {
        MerrowinLab::Utils::AppLogger::PrintError("Attribute is required! The current widget has no General " +
                                                  Core::Models::EnumText(model.ContextType) + " for the row \"" + model.Text + "\"");
        model.SetState(State::Disabled);
        return;
    }
    const bool ordering = model.ContextType == AttributeType::SortingOrder;
    // True when just one of the two holds: a sorting-order row without the numeric options, or a
    // numeric row for another attribute. Either mix is refused.
    if (ordering != (model.OptionType == PropertyAttributeOptionType::Numeric)) {
        MerrowinLab::Utils::AppLogger::PrintError("The row \"" + model.Text + "\" of " + Core::Models::EnumText(model.ContextType) +
                                                  " is authored with the " + Core::Models::EnumText(model.OptionType) + " options");
        model.SetState(State::Disabled);
        return;
    }
    // The stepper moves the widget within its group: it needs a place there.
    const bool placed = !ordering || (services_.SortingOrderText && services_.SortingOrderText() != LayoutUtils::NotFoundText);
    model.SetState(attribute->CanEdit() && placed ? State::Enabled : State::Disabled);
}

void WidgetPropertiesDropdownMenuController::ShowRowState(std::size_t index)
{
    const auto& rows = view_.MenuItems();
    if (index >= rows.size() || index >= models_.size()) {
        return;
    }
    auto& row = *rows[index];
    const auto& model = models_[index];
    // Disabled wins over the row's type. Otherwise an ItemSwitch row is drawn as Enabled whatever
    // its model says, and other rows show their own state. Colours, arrow and tappability all
    // follow this one value.
    const State shown = model.GetState() == State::Disabled ? State::Disabled
                      : model.MenuItemType == UiMenuItemType::ItemSwitch ? State::Enabled
                                                                          : model.GetState();
    const auto* global = GlobalUiSettings::Instance();
    // Without the global settings the icon is tinted white, which leaves its own colours
    // unchanged.
    row.SetColors(settings_.GetMenuItemLabelColor(shown), global ? global->GetIconStateColor(shown) : engine::Color{1, 1, 1, 1}, {1, 1, 1, 0},
                  settings_.GetMenuItemDelimiterColor());
    row.SetExpanded(IsExpanded(shown));
    if (auto* button = row.RowButton()) {
        button->Interactable = shown != State::Disabled;
    }
}

void WidgetPropertiesDropdownMenuController::OnMenuItemClicked(std::size_t row)
{
    if (row >= models_.size() || models_[row].MenuItemType == UiMenuItemType::Delimiter || models_[row].GetState() == State::Disabled) {
        return;
    }
    if (models_[row].GetState() == State::Selected) {
        OnMenuItemSelected(row, false);
        return;
    }
    // The other row is collapsed before this one expands, because both use the same options panel:
    // done afterwards, the collapse would write the other row's option into the panel just filled
    // for this one. It also keeps at most one row Selected.
    for (std::size_t other = 0; other < models_.size(); ++other) {
        if (other != row && models_[other].MenuItemType != UiMenuItemType::Delimiter && models_[other].GetState() == State::Selected) {
            OnMenuItemSelected(other, false);
        }
    }
    OnMenuItemSelected(row, true);
}

// Writes Selected or Enabled over whatever state the model had, so callers must rule out disabled
// rows first.
void WidgetPropertiesDropdownMenuController::OnMenuItemSelected(std::size_t row, bool selected)
{
    if (row >= models_.size()) {
        return;
    }
    auto& model = models_[row];
    // Set before anything else, since ShowRowState, SelectedRow and LayOut all read it.
    model.SetState(selected ? State::Selected : State::Enabled);
    ShowRowState(row);
    if (selected) {
        // One options panel serves all rows, so it is filled and its handlers are bound anew on
        // each expansion. The handler carries the row's index, which ties a choice to the row now
        // open.
        options_.InitializeModel(model, settings_);
        options_.SubscribeToPluginSelected([this, row](SetOption option, bool chosen) { UpdateMenuItemPanelOnSelect(row, option, chosen, true); });
        options_.SubscribeToSortingOrderButtons([this] { StepSortingOrder(false); }, [this] { StepSortingOrder(true); });
    }
    // Asks for the whole menu, not this row: after a collapse no row is Selected and the panel is
    // told Enabled.
    options_.UpdateState(SelectedRow() ? State::Selected : State::Enabled, model.GetAttributeOption());
    // Passes false for the last argument, so expanding or collapsing a row lays the menu out
    // without writing to the attribute.
    UpdateMenuItemPanelOnSelect(row, model.GetAttributeOption(), selected, false);
    if (selected && model.OptionType == PropertyAttributeOptionType::Numeric && services_.SortingOrderText) {
        options_.SetSortingOrderText(services_.SortingOrderText());
    }
}

// Shared by two callers that differ in `automatic`: it is true for a choice made in the options
// panel, which may change the attribute, and false when a row merely expands or collapses.
void WidgetPropertiesDropdownMenuController::UpdateMenuItemPanelOnSelect(std::size_t row, SetOption option, bool selected, bool automatic)
{
    if (row >= models_.size()) {
        return;
    }
    // Only the assignment type changes here. The attribute's value stays as it is until something
    // is picked or reset in the selector, and expanding a row already set to a plugin ends up here
    // too.
    if (option == SetOption::FromPlugin && selected) {
        models_[row].SetAssignmentType(SetOption::FromPlugin);
        ShowPluginSelector(row);
        return;
    }
    // Hidden before the layout, which then reserves no room for it.
    if (services_.PluginSelector) {
        services_.PluginSelector->Hide();
    }
    UpdateExpandedLayout();
    if (automatic) {
        UpdateManualOptionSelect(row, option, selected);
    }
}

void WidgetPropertiesDropdownMenuController::UpdateExpandedLayout() { LayOut(false, true); }

void WidgetPropertiesDropdownMenuController::UpdateManualOptionSelect(std::size_t row, SetOption option, bool selected)
{
    // An option being switched off writes nothing; the change comes from the one switched on.
    if (!selected || row >= models_.size()) {
        return;
    }
    // A copy, so it stays valid should the command lead to a rebuild that replaces the models.
    const Model model = models_[row];
    // The reset comes first: after the command it would undo the value just written.
    RemovePluginsFromValue(model, option);
    // The two switch options are the ones with a value to write; for any other the reset and the
    // new assignment type are enough.
    if (option != SetOption::Enable && option != SetOption::Disable) {
        return;
    }
    if (const auto attribute = model.GetAttribute()) {
        Execute(std::make_shared<Core::Commands::SetAttributeValueCommand>(
            attribute, std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(option == SetOption::Enable)), false));
    }
}

// With no current widget the value is left alone, but the assignment type is still set.
void WidgetPropertiesDropdownMenuController::RemovePluginsFromValue(const Model& model, SetOption option) const
{
    const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr;
    if (widget) {
        AttributeHelper::ResetAttributeValue(*widget, model.GetAttribute());
    }
    model.SetAssignmentType(option);
}

void WidgetPropertiesDropdownMenuController::ShowPluginSelector(std::size_t row)
{
    auto* selector = services_.PluginSelector.get();
    if (!selector) {
        UpdateExpandedLayout();
        return;
    }
    // Opens the gap under the options first, so the selector is shown in space already counted in
    // the layout.
    LayOut(true, true);
    float top = static_cast<float>(settings_.GetDropdownPadding().top);
    // Adds the rows down to and including this one, then its options panel. With a padding of 8,
    // rows of 48 and options of 120, row 1 gives 8 + 48 + 48 + 120 = 224. This matches LayOut
    // because no other row is expanded.
    for (std::size_t i = 0; i <= row && i < models_.size(); ++i) {
        top += settings_.GetMenuItemHeight(models_[i].MenuItemType);
    }
    top += settings_.GetMenuItemOptionPanelHeight(models_[row].OptionType);
    // The callbacks keep their own copy of the model, as they may run after the list has been
    // rebuilt. They also hold `this`, so they must not be called once the controller is gone.
    const Model model = models_[row];
    IWidgetPropertyPluginSelector::Callbacks callbacks;
    callbacks.Selected = [this, model](std::shared_ptr<Network::NetworkPluginParamsModel> parameter) { OnPluginCatalogCallback(model, std::move(parameter)); };
    callbacks.Exited = [this] { OnPluginCatalogExit(); };
    callbacks.Reset = [this, model] { OnPluginParamReset(model); };
    selector->Show(model.GetAttribute(), model.SelectedParameter(), top, std::move(callbacks));
}

// The model comes by value: the parameter is set on this copy, which then travels in the menu
// state to the rebuild and not through the current list.
void WidgetPropertiesDropdownMenuController::OnPluginCatalogCallback(Model model, std::shared_ptr<Network::NetworkPluginParamsModel> parameter)
{
    model.SetSelectedParameter(std::move(parameter));
    // The re-entry rebuilds the menu and expands this row again, its selector showing the choice.
    dropdowns_.SetState(DropdownMenuStateType::WidgetProperties, model);
}

// Sets the state without a model, so no row is named for expanding.
void WidgetPropertiesDropdownMenuController::OnPluginCatalogExit() { dropdowns_.SetState(DropdownMenuStateType::WidgetProperties); }

void WidgetPropertiesDropdownMenuController::OnPluginParamReset(const Model& model)
{
    // The reset needs a confirmation, so with no dialog service the request is dropped.
    if (!services_.Dialogs) {
        return;
    }
    const auto attribute = model.GetAttribute();
    const auto name = attribute ? AttributeHelper::GetUiAttributeName(*attribute, Core::Models::AttributeEditType::Manual) : std::nullopt;
    Core::States::BinaryDialogData dialog;
    dialog.Type = Core::States::SimpleDialogType::Reset;
    dialog.CustomTitle = "Reset " + name.value_or("") + "?";
    // Captured by value, since the dialog can be accepted long after this call and its reference
    // are gone.
    dialog.OnAcceptClick = [this, model] { OnResetAccepted(model); };
    services_.Dialogs->SetState(DialogMenuStateType::Simple, dialog);
}

void WidgetPropertiesDropdownMenuController::OnResetAccepted(const Model& model)
{
    // The widget is asked for at the moment of accepting, not when the dialog opened. If there is
    // none the reset is skipped, but the menu is still opened on the row.
    if (const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr) {
        AttributeHelper::ResetAttributeValue(*widget, model.GetAttribute());
    }
    // Through the menu's state, so the row opens again even when the dialog has closed the menu.
    dropdowns_.SetState(DropdownMenuStateType::WidgetProperties, model);
}

// Moves the widget one place, later or earlier, among the widgets the service lists. Any missing
// service or object turns the step into a mere refresh of the text.
void WidgetPropertiesDropdownMenuController::StepSortingOrder(bool later)
{
    const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr;
    const auto attribute = services_.Lookups.Attribute ? services_.Lookups.Attribute(AttributeType::SortingOrder) : nullptr;
    if (widget && attribute) {
        const auto widgets = services_.LayoutWidgets ? services_.LayoutWidgets() : std::vector<WidgetPtr>{};
        const auto order = later ? LayoutUtils::GetIncrementedSortingOrder(widgets, *widget) : LayoutUtils::GetDecrementedSortingOrder(widgets, *widget);
        // An empty result means there is no step to make, so no command is raised.
        if (order) {
            Execute(std::make_shared<Core::Commands::SetWidgetSortingOrderCommand>(widget, attribute, *order));
        }
    }
    // Read again whether or not a command was raised, so the stepper shows the service's current
    // answer.
    if (services_.SortingOrderText) {
        options_.SetSortingOrderText(services_.SortingOrderText());
    }
}

std::optional<std::size_t> WidgetPropertiesDropdownMenuController::SelectedRow() const
{
    for (std::size_t i = 0; i < models_.size(); ++i) {
        if (models_[i].GetState() == State::Selected) {
            return i;
        }
    }
    return std::nullopt;
}

void WidgetPropertiesDropdownMenuController::MoveTo(engine::RectTransform& rect, engine::Vector2 to, bool size, bool animated)
{
    tweens_.MoveTo(rect, to, size, animated);
}

// Walks down the rows with `y` as the distance from the content's top, then sizes the panel and
// scrolls. With a padding of 8 and rows of 48, rows 0 and 1 go to 8 and 56; if row 1 is Selected
// its options start at 104 and the rows after it move down by their height.
void WidgetPropertiesDropdownMenuController::LayOut(bool withPluginSelector, bool animated)
{
    const auto padding = settings_.GetDropdownPadding();
    const auto margin = settings_.GetDropdownPanelMargin();
    float y = static_cast<float>(padding.top);
    const auto& rows = view_.MenuItems();
    // Anchored positions grow upwards, hence the minus; x is kept as it is.
    const auto place = [&](engine::RectTransform& rect, float top) { MoveTo(rect, {rect.AnchoredPosition().x, -top}, false, animated); };
    // The opened row and what unfolds under it, kept in sight.
    std::optional<std::pair<float, float>> opened;
    for (std::size_t i = 0; i < rows.size() && i < models_.size(); ++i) {
        place(rows[i]->Owner().Transform(), y);
        const float rowTop = y;
        y += settings_.GetMenuItemHeight(models_[i].MenuItemType);
        if (models_[i].GetState() == State::Selected) {
            // The options show at once under their row, which moves into place.
            options_.Place(y);
            y += settings_.GetMenuItemOptionPanelHeight(models_[i].OptionType);
            // Both are needed: the caller's wish and an existing selector, whose height is read
            // just below.
            const bool selector = withPluginSelector && services_.PluginSelector;
            const float selectorTop = y;
            if (selector) {
                y += services_.PluginSelector->Height();
            }
            // With the plugin selector its fields down to the value row are what the tap opened:
            // in a turned sheet the options above them give way so no field is cut at the foot.
            opened = {selector ? selectorTop : rowTop, y};
        }
    }
    // A rebuild (the one layout not animated) opens at the top.
    const float offset = animated ? view_.ContentOffset() : 0.0f;
    const float content = y + static_cast<float>(padding.bottom);
    engine::RectOffset corner;
    corner.right = margin.right;
    // The bar's height loses its fraction here, as the offset holds whole numbers.
    corner.top = static_cast<std::int32_t>(services_.TopBar) + margin.top;
    view_.SetPosition(corner);
    auto* panel = view_.Panel();
    // Remembered now because SetSize below changes the panel at once.
    const auto from = panel ? panel->Transform().SizeDelta() : engine::Vector2{};
    // The view caps the height at the screen's bottom; the panel then grows or shrinks to that.
    view_.SetSize(view_.Owner().Transform().GetRect().width - static_cast<float>(margin.left + margin.right), content);
    float shown = content;
    if (panel) {
        // Reads back the size the view settled on, then restores the old one so the move has a
        // start to run from. With a content of 900 capped at 600, `shown` is 600.
        const auto to = panel->Transform().SizeDelta();
        shown = to.y;
        panel->Transform().SetSizeDelta(from);
        MoveTo(panel->Transform(), to, true, animated);
    }
    // The full height, not the capped one, so the rows beyond the panel's foot can be scrolled to.
    view_.SetContentHeight(content);
    // A row opened near the sheet's foot (a turned screen holds few rows) unfolds into sight; the
    // rows the user scrolled to stay where they were.
    view_.ScrollToShow(opened ? opened->first : offset, opened ? opened->second : offset, shown, offset);
}

} // namespace PVA::GUI
