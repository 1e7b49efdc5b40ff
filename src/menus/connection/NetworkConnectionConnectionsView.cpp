/*
 * Stacks the connection panels and opens at most the panels of one type. A panel's switch, or the
 * delayed first opening, leads to OnConnectionSelected, which may change the type, tells the
 * type-change callback and then has EnableConnection lay out the stack. A turn of the phone goes
 * straight to EnableConnection with the remembered type and state, so the callback does not hear
 * of it.
 */
#include "menus/connection/NetworkConnectionConnectionsView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "network/NetworkConnectionController.h"
#include "toolkit/theme/NetworkConnectionMenuUiSettings.h"
#include "menus/connection/NetworkConnectionTypePanelView.h"

#include <algorithm>

namespace PVA::GUI {

void NetworkConnectionConnectionsView::OnEnable()
{
    orientation_ = Core::Signals::AppOrientationStateChangedEvent::SubscribeToken(
        [this](const Core::Signals::AppOrientationStateChangedEvent::SignalData&) { EnableConnection(shownType_, shownState_); });
    // The orientation subscription is renewed each time the screen is enabled, but the panels are
    // subscribed to once; otherwise one switch would be reported several times.
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    for (auto& panel : ConnectionTypes) {
        if (auto* view = panel.Get()) {
            view->SubscribeToSelected([this](MenuType type, InteractableComponentStateType state) { OnConnectionSelected(type, state); });
        }
    }
    if (Frames) {
        firstOpen_ = Frames->AfterFrames(FirstOpenDelayFrames,
            [this] { OnConnectionSelected(MenuType::Wifi, InteractableComponentStateType::Active); });
    }
}

void NetworkConnectionConnectionsView::OnDisable() { orientation_.Dispose(); }

void NetworkConnectionConnectionsView::OnConnectionSelected(MenuType type, InteractableComponentStateType state)
{
    if (type == MenuType::Bluetooth && state == InteractableComponentStateType::Active
        && !Network::NetworkConnectionController::IsConnectionTypeAvailable(NetworkCore::NetworkConnectionType::Bluetooth)) {
        // A machine without an adapter says so and stays on Wi-Fi.
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(
            Installers::ToastContextType::GeneralWarning, BluetoothUnavailableText, true));
        // Only the type changes: the state is still Active, so the Wi-Fi panel opens in place of
        // the Bluetooth one.
        type = MenuType::Wifi;
    }
    if (typeChange_) {
        // Stays null when no panel has this type, and the callback is then called with null.
        NetworkConnectionTypePanelView* match = nullptr;
        for (auto& panel : ConnectionTypes) {
            if (auto* view = panel.Get(); view && view->Type == type) {
                match = view;
                break;
            }
        }
        typeChange_(match, state);
    }
    EnableConnection(type, state);
}

void NetworkConnectionConnectionsView::EnableConnection(MenuType type, InteractableComponentStateType state)
{
    const auto* settings = NetworkConnectionMenuUiSettings::Instance();
    const float item = settings ? settings->GetConnectionMenuItemHeight() : 0.0f;
    const float content = Content.Get() ? Content.Get()->Transform().GetRect().height : 0.0f;
    const bool opening = state == InteractableComponentStateType::Active;
    shownType_ = type;
    shownState_ = state;
    float y = 0;
    for (auto& panel : ConnectionTypes) {
        auto* view = panel.Get();
        if (!view) {
            continue;
        }
        // With a state other than Active no panel is open, whatever the type, and the stack
        // collapses to its rows.
        const bool open = view->Type == type && opening;
        view->Enable(open);
        // With rows of 80 and a least height of 300, a content of 600 opens the panel to 440; a
        // content of 400 would leave 240, so it gets 300 and three panels then take 460 and
        // scroll.
        const float height = open ? std::max(content - 2 * item, OpenHeightAtLeast) : item;
        view->TweenHeight(height);
        view->TweenPosition(y);
        // Must follow Enable: the Internet panel's Animate shows or hides its body by the state
        // that Enable sets.
        view->Animate();
        y -= height;
    }
    if (auto* rows = Rows.Get()) {
        auto& rect = rows->Transform();
        // y has run downwards from 0 by each panel's height, so -y is the height of the whole
        // stack.
        rect.SetSizeDelta({rect.SizeDelta().x, -y});
    }
}

} // namespace PVA::GUI
