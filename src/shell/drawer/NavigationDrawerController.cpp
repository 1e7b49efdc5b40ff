/*
 * Fills the navigation drawer with rows from the settings and keeps their layout, icons and switch
 * states current. Opening takes rows from a pool, gives each a fresh model, lays them out and
 * binds their handlers; clearing returns them to the pool. Authorization and transport events run
 * Refresh again while the rows stay as they are. Row taps and switch changes go out as action
 * commands, after which a switch change re-reads the states from the sources.
 */
#include "shell/drawer/NavigationDrawerController.h"

#include "engine/scene/SceneObject.h"
#include "foundation/account/UserAccountData.h"
#include "network/NetworkConnectionUtils.h"
#include "network/events/NetworkEvents.h"
#include "shell/BarIconLoader.h"
#include "shell/NavigationDrawerView.h"
#include "shell/drawer/NavigationDrawerMenuItemView.h"
#include "shell/drawer/NavigationDrawerMenuItemViewBuilder.h"
#include "shell/drawer/NavigationDrawerMenuItemViewModel.h"
#include "toolkit/theme/NavigationDrawerUiSettings.h"

#include <cmath>

namespace PVA::GUI {

namespace {

using ConnectionType = NetworkCore::NetworkConnectionType;
using Context = NavMenuItemContextType;

// An empty result marks an item that is not a connection, so callers use this both as a lookup and
// as a test.
std::optional<ConnectionType> ConnectionOf(Context context)
{
    switch (context) {
    case Context::ConnectionWifi: return ConnectionType::WiFi;
    case Context::ConnectionBluetooth: return ConnectionType::Bluetooth;
    case Context::ConnectionInternet: return ConnectionType::Internet;
    default: return std::nullopt;
    }
}

} // namespace

NavigationDrawerController::NavigationDrawerController(engine::Scene& scene, NavigationDrawerView& view, const NavigationDrawerUiSettings* settings,
                                                       BarIconLoader* icons, Sources sources)
    : scene_(scene), view_(view), settings_(settings), icons_(icons), sources_(std::move(sources))
{
    // Rows are built as children of the content rect, so without one the pool stays empty.
    for (int i = 0; i < PooledRows && view_.ContentRect; ++i) {
        pool_.push_back(&NavigationDrawerMenuItemViewBuilder::Build(scene_, *view_.ContentRect.Get(), settings_));
    }
}

// Icon loads still pending hold this opening's token, so they are cancelled along with the
// controller.
NavigationDrawerController::~NavigationDrawerController()
{
    if (iconLoads_) {
        iconLoads_->Cancel();
    }
}

// Takes a pooled row, or builds one when the pool has run out. An extra row joins the pool on
// Return, so the pool grows to the largest number of rows used at once. The building path
// dereferences the content rect, which Open checks beforehand.
NavigationDrawerMenuItemView& NavigationDrawerController::Rent()
{
    if (pool_.empty()) {
        return NavigationDrawerMenuItemViewBuilder::Build(scene_, *view_.ContentRect.Get(), settings_);
    }
    auto* row = pool_.back();
    pool_.pop_back();
    return *row;
}

void NavigationDrawerController::Return(NavigationDrawerMenuItemView& row)
{
    row.Owner().SetActive(false);
    // Dropping the model also makes an icon that arrives late fail the model comparison in
    // LoadIcon.
    row.SetModel(nullptr);
    pool_.push_back(&row);
}

// Only these two drawer states touch the rows; another type leaves them as they are.
void NavigationDrawerController::UpdateNavigationPanel(NavigationDrawerStateType type)
{
    if (type == NavigationDrawerStateType::ViewSettings) {
        Open();
    } else if (type == NavigationDrawerStateType::Default) {
        Clear();
    }
}

void NavigationDrawerController::Clear()
{
    for (auto* row : view_.MenuItems()) {
        Return(*row);
    }
    view_.ClearMenuItems();
}

void NavigationDrawerController::Open()
{
    // Rows of an earlier opening go back first, so opening twice does not double the list. With no
    // settings or content rect the drawer stays empty.
    Clear();
    if (!settings_ || !view_.ContentRect) {
        return;
    }
    view_.SetMenuPanelColor(settings_->GetNavMenuPanelViewColor());
    view_.SetWidth(settings_->GetNavMenuPanelViewWidth());
    view_.SetMarginTop(settings_->GetNavMenuPanelMarginTop());
    view_.SetMarginBottom(settings_->GetNavMenuPanelMarginBottom());
    auto padding = settings_->GetNavMenuPanelPadding();
    // Each side loses its fraction toward zero, so 12.7 becomes 12. Refresh truncates the same
    // way, which keeps the rows in line with the panel.
    for (float* side : {&padding.left, &padding.right, &padding.top, &padding.bottom}) {
        *side = std::trunc(*side);
    }
    view_.SetPadding(padding);

    const auto* account = User::UserAccountData::Instance();
    // With no account loaded, the developer menu item stays hidden.
    const bool administration = account && account->MenuItemAdministrationIsVisible;
    // Loads from the previous opening are cancelled before a new token source replaces theirs.
    if (iconLoads_) {
        iconLoads_->Cancel();
    }
    iconLoads_ = std::make_unique<engine::CancellationSource>();
    int index = 0;
    for (const auto& item : settings_->GetNavMenuViewItemsSetting()) {
        if (item.ContextType == Context::DeveloperMenu && !administration) {
            continue;
        }
        auto& row = Rent();
        row.Owner().SetActive(true);
        row.SetModel(std::make_shared<NavigationDrawerMenuItemViewModel>(item));
        view_.AddMenuItem(row);
        // The index advances only for rows shown, so a skipped item leaves no gap: with the
        // developer menu hidden between two items, they get 0 and 1.
        row.Owner().SetSiblingIndex(index++);
        LoadIcon(row, item.Icon.Key);
    }
    Refresh();
    for (auto* row : view_.MenuItems()) {
        const auto type = row->GetModel()->MenuItemType;
        // Delimiters are never bound, so they take no taps.
        if (type == UiMenuItemType::Delimiter) {
            continue;
        }
        row->SubscribeToClick([this](NavigationDrawerMenuItemView& tapped) { OnClick(tapped); });
        if (type == UiMenuItemType::ItemSwitch) {
            row->SubscribeToSwitchStateChange([this](NavigationDrawerMenuItemView& changed, State state) { OnSwitch(changed, state); });
        }
    }
    // Both events can change what the rows show, such as a connection's state or the connect
    // label, so each runs a full refresh.
    authorization_ = Core::Signals::NetworkUserAuthorizationResponseEvent::SubscribeToken([this](const auto&) { Refresh(); });
    transportStatus_ = Network::NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](auto) { Refresh(); });
}

void NavigationDrawerController::LoadIcon(NavigationDrawerMenuItemView& row, const std::string& key)
{
    // The icon is cleared explicitly, because a pooled row could otherwise keep the one from its
    // previous use.
    if (!icons_ || key.empty()) {
        row.UpdateIcons(nullptr);
        return;
    }
    // The row may be handed back, or show another model, before the icon arrives.
    icons_->Load(key, iconLoads_->Token(), [handle = engine::Handle<NavigationDrawerMenuItemView>(row), model = row.GetModel()](const auto& icon) {
        if (auto* alive = handle.Get(); alive && alive->GetModel() == model) {
            alive->UpdateIcons(icon);
        }
    });
}

// Lays the rows out from the top, then updates their contents and states, and last sizes the
// scroll content, which depends on the rows being in place. It may be called at any time, also
// with no rows.
void NavigationDrawerController::Refresh()
{
    if (!settings_) {
        return;
    }
    const auto padding = settings_->GetNavMenuPanelPadding();
    float y = std::trunc(padding.top);
    for (auto* row : view_.MenuItems()) {
        const float height = settings_->GetNavMenuViewItemHeight(row->GetModel()->MenuItemType);
        row->SetHeight(height);
        row->SetPosition(y);
        row->SetBackgroundMargin(std::trunc(padding.left), std::trunc(padding.right));
        // Rows stack without gaps. With a top padding of 8.6 and heights of 48, 1 and 48, they
        // start at 8, 56 and 57.
        y += height;
    }
    for (auto* row : view_.MenuItems()) {
        row->ForceVisisbilityOff();
        row->ForceDefaultVisibility();
        row->UpdateContentSize();
        row->UpdateLabels();
    }
    RefreshStates();
    view_.RecalculateContentSize();
    auto* content = view_.ContentRect.Get();
    auto* scroll = view_.ScrollRect.Get();
    if (content && scroll) {
        // Content that fits exactly counts as not taller and is clamped, so only an overflowing
        // list gets the elastic scroll.
        const bool taller = content->Transform().SizeDelta().y > scroll->Owner().Transform().GetRect().height;
        view_.SetScrollMovementType(taller ? engine::ScrollRect::MovementType::Elastic : engine::ScrollRect::MovementType::Clamped);
    }
}

// Copies the sources' current states into the models, then redraws each row. A source that was not
// supplied leaves its model's state alone. The settings are used unchecked here, which holds
// because rows exist only after Open has found them.
void NavigationDrawerController::RefreshStates()
{
    for (auto* row : view_.MenuItems()) {
        auto& model = *row->GetModel();
        if (const auto connection = ConnectionOf(model.ContextType)) {
            if (sources_.ConnectionTypeState) {
                model.SetState(sources_.ConnectionTypeState(*connection));
            }
        } else if (model.ContextType == Context::Notifications) {
            if (sources_.InAppNotifications) {
                model.SetState(sources_.InAppNotifications() ? State::Active : State::Enabled);
            }
        } else if (model.ContextType == Context::Disconnect) {
            // Without a source the icon is looked up for the Default connection type; if the
            // settings have none for the type, the row keeps its icon.
            const auto active = sources_.ActiveConnectionType ? sources_.ActiveConnectionType() : ConnectionType::Default;
            if (const auto icon = settings_->GetConnectionTypeIcon(active)) {
                LoadIcon(*row, icon->Key);
            }
            row->SetText(Network::NetworkConnectionUtils::IsConnected() ? "Disconnect" : "Connect");
        }
        // The switch first: a switch row is drawn lit while its switch is on, so colouring it
        // before a row tap has turned the switch off left the row lit beside an off switch.
        if (model.MenuItemType == UiMenuItemType::ItemSwitch && model.ContextType != Context::SignIn) {
            row->SetSwitchState(model.State());
        }
        row->UpdateState();
    }
}

void NavigationDrawerController::OnClick(NavigationDrawerMenuItemView& row)
{
    const auto& model = *row.GetModel();
    // A disabled row swallows the tap: no switch change and no command.
    if (model.State() == State::Disabled) {
        return;
    }
    // Sign-in is left out even when it is a switch row, so a tap on it sends its command and
    // leaves the model's state alone.
    if (model.MenuItemType == UiMenuItemType::ItemSwitch && model.ContextType != Context::SignIn) {
        // A tap on the row works its switch, as a finger on the switch does.
        OnSwitch(row, model.State() == State::Active ? State::Enabled : State::Active);
        return;
    }
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(model.ActionCommand(), nullptr, ""));
}

// Reached both from the switch itself and from a tap on its row, so the state is stored, other
// connections are turned off and the command is sent in one place.
void NavigationDrawerController::OnSwitch(NavigationDrawerMenuItemView& row, State state)
{
    // Kept: a listener of the command may close the drawer and hand the row back.
    const auto held = row.GetModel();
    auto& model = *held;
    model.SetState(state);
    // Only turning a connection on affects the others. Turning Bluetooth on sets the Wi-Fi and
    // Internet rows to Enabled, the off state; turning Bluetooth off leaves both alone.
    if (ConnectionOf(model.ContextType) && state == State::Active) {
        // Connection switches exclude each other: the first row of each other connection is off.
        for (const auto other : {Context::ConnectionWifi, Context::ConnectionBluetooth, Context::ConnectionInternet}) {
            if (other == model.ContextType) {
                continue;
            }
            for (auto* candidate : view_.MenuItems()) {
                if (candidate->GetModel()->ContextType == other) {
                    candidate->GetModel()->SetState(State::Enabled);
                    // The model and the switch are set together, so the row already shows off
                    // before the command goes out.
                    candidate->SetSwitchState(State::Enabled);
                    break;
                }
            }
        }
    }
    Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(model.ActionCommand(), nullptr, ""));
    // The sources have the last word: if a connection's source still reports Enabled after the
    // command, the switch just turned on goes back to off. If a listener has closed the drawer,
    // there are no rows left to visit.
    RefreshStates();
}

} // namespace PVA::GUI
