#pragma once

#include "menus/connection/NetworkConnectionTypePanelView.h"

namespace PVA::GUI {

// The Bluetooth panel: a row and a switch only. It never shows itself as on; its switch falls back
// to off as soon as the user switches it on, while the connection proceeds.
class NetworkConnectionBluetoothMenuView final : public NetworkConnectionTypePanelView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionBluetoothMenuView>(); }

    void Enable(bool on) override { UpdateState(on ? InteractableComponentStateType::Active : InteractableComponentStateType::Enabled); }
    void UpdateState(InteractableComponentStateType state)
    {
        if (state == InteractableComponentStateType::Active || state == state_) {
            SetSwitch(InteractableComponentStateType::Enabled);
            return;
        }
        state_ = state;
        SetSwitch(state);
    }

private:
    InteractableComponentStateType state_ = InteractableComponentStateType::Enabled;
};

} // namespace PVA::GUI
