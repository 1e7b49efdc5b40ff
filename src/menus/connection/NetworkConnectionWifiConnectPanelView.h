#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/enums/InteractableComponentStateType.h"

#include <functional>

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiButton;
class UiCheckbox;
class UiLabel;

// Under the Wi-Fi list: the auto-connect checkbox with its label, and the connect button.
class NetworkConnectionWifiConnectPanelView final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionWifiConnectPanelView>(); }
    // A tap on the label goes on to the checkbox.
    void OnEnable() override;

    // Every update unticks the checkbox (set without notification).
    void UpdateState(InteractableComponentStateType state);
    InteractableComponentStateType State() const { return state_; }
    // Replaces the connect button's handlers.
    void SubscribeToConnect(std::function<void()> handler);
    void DropConnectHandlers();
    void SetYPosition(float y);
    void SetActive(bool active);
    bool AutoConnectTicked() const;

    // Scene wiring, set by the screen's builder.
    engine::Handle<UiCheckbox> Checkbox;
    engine::Handle<UiLabel> AutoConnectLabel;
    engine::Handle<Button> AutoConnectLabelClick;
    engine::Handle<UiButton> ConnectButton;
    engine::Handle<Button> ConnectClick;

private:
    InteractableComponentStateType state_ = InteractableComponentStateType::Enabled;
    engine::Subscription connect_;
    engine::Subscription labelClick_;
};

} // namespace PVA::GUI
