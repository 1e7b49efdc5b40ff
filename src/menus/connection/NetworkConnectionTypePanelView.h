#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "menus/connection/NetworkConnectionView.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::GUI {

class Button;
class UiSwitch;

// A connection-type panel of the Connections screen: a row that flips the panel's switch, and the
// switch, whose notified changes report (Type, new state). Setting the switch from code is silent.
class NetworkConnectionTypePanelView : public NetworkConnectionView {
public:
    static constexpr engine::Color SwitchOn{0.25f, 0.6f, 1.0f, 1.0f};
    static constexpr engine::Color SwitchOff{0.35f, 0.37f, 0.4f, 1.0f};

    void SubscribeToSelected(Selected callback) override;
    InteractableComponentStateType SwitchState() const { return switchState_; }
    // The switch without notification.
    void SetSwitch(InteractableComponentStateType state);

    // Scene wiring, set by the screen's builder.
    engine::Handle<Button> RowButton;
    engine::Handle<UiSwitch> Switch;

private:
    InteractableComponentStateType switchState_ = InteractableComponentStateType::Enabled;
    Selected selected_;
    engine::Subscription rowClick_;
};

} // namespace PVA::GUI
