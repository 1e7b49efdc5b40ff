/*
 * Fills the dropdown panel with the actions for the current widget and turns taps on them into
 * commands. UpdateDropdownUi rebuilds the models from the settings, sets their states from the
 * service callbacks, and only then writes the rows and binds their handlers. Rows and models_ are
 * tied by index alone, so a change to the list must be followed by a rebuild of the rows. Commands
 * leave either through a service callback or as an ActionCommandEvent.
 */
#include "menus/dropdowns/WidgetViewDropdownMenuController.h"

#include "foundation/logging/AppLogger.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/WidgetExtensions.h"
#include "network/events/NetworkEvents.h"
#include "shell/BarIconLoader.h"
#include "shell/IDropdownMenuStateController.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using Context = WidgetViewDropdownMenuController::Model::ContextType;
using State = InteractableComponentStateType;

// A callback that was not supplied counts as a refusal, so its item is disabled.
bool Holds(const std::function<bool()>& check) { return check && check(); }
// An empty uid stands for no current widget and is refused without asking the service.
bool Holds(const std::function<bool(const std::string&)>& check, const std::string& uid) { return check && !uid.empty() && check(uid); }
State EnabledWhen(bool right) { return right ? State::Enabled : State::Disabled; }

} // namespace

WidgetViewDropdownMenuController::WidgetViewDropdownMenuController(DropdownMenuPanelView& view, const WidgetViewDropdownMenuUiSettings& settings,
                                                                   IDropdownMenuStateController& dropdowns, Services services)
    : view_(view), settings_(settings), dropdowns_(dropdowns), services_(std::move(services))
{
}

// True for a missing layout and also for one without children, since none_of holds on an empty
// range.
bool WidgetViewDropdownMenuController::HasNoHiddenWidgets(const LayoutPtr& layout)
{
    if (!layout) {
        return true;
    }
    const auto& widgets = layout->Children();
    return std::none_of(widgets.begin(), widgets.end(), [](const auto& widget) { return Core::WidgetExtensions::IsHidden(widget); });
}

void WidgetViewDropdownMenuController::UpdateDropdownUi()
{
    // The old rows go first, because their handlers hold indices into the models about to be
    // replaced.
    view_.ClearItems();
    GenerateMenuItemModels();
    for (auto& model : models_) {
        UpdateMenuItemState(model);
    }
    UpdateMenuItems();
}

void WidgetViewDropdownMenuController::GenerateMenuItemModels()
{
    models_.clear();
    for (const auto& item : settings_.GetMenuItemSettings()) {
        models_.emplace_back(item);
    }
    const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr;
    const std::string uid = widget ? widget->Uid() : std::string();
    const bool canDelete = Holds(services_.CanDeleteWidget, uid);
    MerrowinLab::Utils::AppLogger::Debug("for widgetuid" + uid +
                                         (canDelete ? "privilege delete granted  : WidgetViewDropdownMenuController"
                                                    : "privilege delete denied : WidgetViewDropdownMenuController"));
    // Never both: the owner deletes the widget, a member leaves it.
    const Context dropped = canDelete ? Context::Unsubscribe : Context::Delete;
    // Has to happen before the rows are made, as erasing shifts the indices that their handlers
    // capture.
    std::erase_if(models_, [dropped](const Model& model) { return model.Context == dropped; });
}

void WidgetViewDropdownMenuController::UpdateMenuItemState(Model& model) const
{
    const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr;
    const std::string uid = widget ? widget->Uid() : std::string();
    switch (model.Context) {
    case Context::Edit: model.SetState(EnabledWhen(Holds(services_.CanEditWidget))); break;
    case Context::Share: model.SetState(EnabledWhen(Holds(services_.CanShareWidget, uid))); break;
    case Context::New: model.SetState(EnabledWhen(Holds(services_.CanCreateWidget))); break;
    case Context::HiddenWidgets: {
        const bool displayed = Holds(services_.DisplayHiddenWidgets);
        const auto layout = services_.ActiveLayout ? services_.ActiveLayout() : nullptr;
        // The tests run in order. No layout gives Disabled; hidden widgets neither displayed nor
        // present gives Disabled; displayed gives Active, even if none are left, so it can be
        // switched off again; present but not displayed gives Enabled.
        model.SetState(!layout || (!displayed && HasNoHiddenWidgets(layout)) ? State::Disabled : displayed ? State::Active : State::Enabled);
        break;
    }
    case Context::Delete: model.SetState(EnabledWhen(Holds(services_.CanDeleteWidget, uid))); break;
    // Membership, not the share right: a read-only member may still leave the widget.
    case Context::Unsubscribe: model.SetState(EnabledWhen(Holds(services_.CanUnsubscribeWidget, uid))); break;
    // Items of other contexts keep the state they got when built from the settings.
    default: break;
    }
}

void WidgetViewDropdownMenuController::UpdateMenuItems()
{
    std::vector<UiMenuItemType> kinds;
    for (const auto& model : models_) {
        // The panel's size is worked out from the kinds left after the erasing, delimiters
        // included.
        kinds.push_back(model.MenuItemType);
    }
    const auto rows = view_.Rows(models_.size());
    view_.SetPosition(settings_.GetDropdownMenuPosition());
    const auto size = settings_.GetDropdownMenuSize(kinds);
    // Taller than the turned screen: it keeps the gap over its top under it too, and scrolls.
    view_.SetSize(size.width, size.height, static_cast<float>(settings_.GetDropdownMenuPosition().top));
    view_.SetColor(settings_.GetDropdownMenuColor());
    view_.SetCornerRounding(settings_.GetDropdownMenuRoundedCornerMultiplier());
    view_.SetShadow(settings_.GetDropdownShadowOverlap(), settings_.GetShadowColor());
    // Rows are stacked by a running offset: with a top padding of 8 and heights of 48, 1 and 48
    // they start at 8, 56 and 57.
    float y = settings_.GetDropdownMenuPaddingTop();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& row = *rows[i];
        const auto& model = models_[i];
        row.SetType(model.MenuItemType);
        const float height = settings_.GetMenuItemHeight(model.MenuItemType);
        row.SetHeight(height);
        row.SetPosition(y);
        y += height;
        row.SetLayout(settings_.GetMenuItemIconLeftMargin(), settings_.GetMenuItemIconWidth(), settings_.GetMenuItemLabelMargin(),
                      settings_.GetMenuItemIconLeftMargin());
        row.SetLabel(model.Text, settings_.GetMenuItemFontSize(), settings_.GetMenuItemFont().Key, settings_.GetMenuItemLetterSpacing());
        // Clears any earlier icon, so none is left showing while the new one loads or when the
        // item has none.
        row.SetIcon(nullptr);
        if (services_.Icons && !model.Icon.empty()) {
            // Read on a later frame the first time: by then the row may show another opening's item.
            services_.Icons->Load(model.Icon, {}, [row = engine::Handle<DropdownMenuItemView>(&row), text = model.Text](const auto& icon) {
                // The handle covers a row destroyed in the meantime, the text one that now shows
                // another item.
                if (auto* shown = row.Get(); shown && shown->Text() == text) {
                    shown->SetIcon(icon);
                }
            });
        }
        const State state = model.State();
        const auto& global = *GlobalUiSettings::Instance();
        // The label colour follows the exact state, but the icon knows only disabled or not, so an
        // Active item has the Enabled icon colour.
        row.SetColors(settings_.GetMenuItemFontColor(state), global.GetIconStateColor(state == State::Disabled ? State::Disabled : State::Enabled),
                      {1, 1, 1, 0}, settings_.GetMenuItemOverlayColor(State::Enabled));
        if (model.MenuItemType == UiMenuItemType::ItemSwitch) {
            // Set before the handler is bound, so that showing the state cannot itself send the
            // command.
            row.SetSwitchState(state);
            row.SubscribeToSwitchStateChange([this, i](DropdownMenuItemView&, State) { OnSwitchMenuItemStateChange(i); });
        }
        // Switch rows are bound here too, but OnMenuItemClicked ignores them; their command goes
        // out through the switch handler.
        if (model.MenuItemType != UiMenuItemType::Delimiter) {
            row.SubscribeToClick([this, i](DropdownMenuItemView&) { OnMenuItemClicked(i); });
        }
    }
    // Comes after the loop because ending on a whole row depends on the heights set there.
    view_.EndCappedPanelOnWholeRow();
}

// Sends the row's command and, unlike a click, leaves the menu open. The new switch state is not
// passed on. The index is checked because models_ may have been rebuilt with fewer items.
void WidgetViewDropdownMenuController::OnSwitchMenuItemStateChange(std::size_t row)
{
    if (row < models_.size()) {
        Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(models_[row].ActionCommand(), nullptr, ""));
    }
}

void WidgetViewDropdownMenuController::OnMenuItemClicked(std::size_t row)
{
    if (row >= models_.size()) {
        return;
    }
    // A copy: a command may reopen the menu and rebuild the rows.
    const Model model = models_[row];
    // Returns before the closing step at the end, so a tap on a disabled row leaves the menu open.
    if (model.State() == State::Disabled || model.MenuItemType == UiMenuItemType::ItemSwitch) {
        return;
    }
    switch (model.Context) {
    case Context::Edit:
        if (services_.EnterEditor) {
            services_.EnterEditor();
        }
        break;
    case Context::Info: {
        const auto widget = services_.CurrentWidget ? services_.CurrentWidget() : nullptr;
        dropdowns_.SetState(DropdownMenuStateType::LayoutEntityInfo, widget);
        // Returns early because the Default state set below would replace the info dropdown just
        // opened.
        return;
    }
    case Context::DuplicateWidget:
        if (services_.DuplicateWidget) {
            services_.DuplicateWidget();
        }
        break;
    case Context::Share:
    case Context::New:
    case Context::Delete:
    case Context::Unsubscribe:
    case Context::Refresh:
    case Context::TakeScreenshot:
        Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(model.ActionCommand(), nullptr, ""));
        break;
    default: break;
    }
    // Reached by contexts without a case as well, so tapping such a row just returns the dropdowns
    // to Default.
    dropdowns_.SetState(DropdownMenuStateType::Default);
}

} // namespace PVA::GUI
