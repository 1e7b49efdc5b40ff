/*
 * Drives the strip that holds the auto-connect tick and the connect button. One state value is
 * spread to the checkbox, the label, the button's look and its clicks together, while a tap on the
 * label is replayed on the checkbox. The parts are looked up at each use, and one that isn't there
 * is skipped.
 */
#include "menus/connection/NetworkConnectionWifiConnectPanelView.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/PointerEventData.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/selection/UiCheckbox.h"
#include "toolkit/theme/GlobalUiSettings.h"

namespace PVA::GUI {

// Selected is the ticked value, so passing Enabled or Disabled overwrites a tick and
// AutoConnectTicked turns false.
void NetworkConnectionWifiConnectPanelView::UpdateState(InteractableComponentStateType state)
{
    state_ = state;
    if (auto* checkbox = Checkbox.Get()) {
        checkbox->SetState(state, true);
    }
    if (auto* label = AutoConnectLabel.Get(); label && GlobalUiSettings::Instance()) {
        label->SetColor(GlobalUiSettings::Instance()->GetLabelStateColor(state));
    }
    if (auto* button = ConnectButton.Get()) {
        button->SetState(state);
    }
    if (auto* click = ConnectClick.Get()) {
        click->Interactable = state != InteractableComponentStateType::Disabled;
    }
}

void NetworkConnectionWifiConnectPanelView::OnEnable()
{
    auto* click = AutoConnectLabelClick.Get();
    // OnEnable can run again when the panel is hidden and shown; a live subscription is kept, as a
    // second one would tap the box twice.
    if (!click || !labelClick_.IsDisposed()) {
        return;
    }
    labelClick_ = click->OnClick.Subscribe([this] {
        if (auto* checkbox = Checkbox.Get()) {
            // As a finger on the box: a disabled box takes nothing.
            engine::PointerEventData tap;
            checkbox->OnPointerDown(tap);
            checkbox->OnPointerClick(tap);
        }
    });
}

bool NetworkConnectionWifiConnectPanelView::AutoConnectTicked() const
{
    const auto* checkbox = Checkbox.Get();
    return checkbox && checkbox->State() == InteractableComponentStateType::Selected;
}

void NetworkConnectionWifiConnectPanelView::SubscribeToConnect(std::function<void()> handler)
{
    if (auto* click = ConnectClick.Get()) {
        // Cleared first, so one press runs one handler.
        click->OnClick.Clear();
        connect_ = click->OnClick.Subscribe(std::move(handler));
    }
}

void NetworkConnectionWifiConnectPanelView::DropConnectHandlers()
{
    if (auto* click = ConnectClick.Get()) {
        click->OnClick.Clear();
    }
}

void NetworkConnectionWifiConnectPanelView::SetYPosition(float y)
{
    // Callers pass a distance downwards: 300 ends up as -300.
    auto& rect = Owner().Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -y});
}

void NetworkConnectionWifiConnectPanelView::SetActive(bool active) { Owner().SetActive(active); }

} // namespace PVA::GUI
