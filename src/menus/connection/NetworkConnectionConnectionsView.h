#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "menus/connection/NetworkConnectionView.h"

#include <functional>
#include <vector>

namespace engine {
class RectTransform;
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class NetworkConnectionTypePanelView;

// The Connections screen: the connection-type panels stacked in screen order; switching one on
// opens it to fill the content less two collapsed rows, but never below OpenHeightAtLeast, so on a
// turned screen the stack is taller than the content and scrolls in it. The stack is laid out again
// when the phone turns. The first time it shows in a run it opens the Wi-Fi panel by itself.
class NetworkConnectionConnectionsView final : public NetworkConnectionView {
public:
    using TypeChange = std::function<void(NetworkConnectionTypePanelView*, InteractableComponentStateType)>;
    static constexpr int FirstOpenDelayFrames = 10;
    static constexpr const char* BluetoothUnavailableText = "Bluetooth is not available on this device";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionConnectionsView>(); }
    void OnEnable() override;
    void OnDisable() override;

    void OnConnectionSelected(MenuType type, InteractableComponentStateType state);
    void EnableConnection(MenuType type, InteractableComponentStateType state);
    void SubscribeToConnectionTypeChange(TypeChange callback) { typeChange_ = std::move(callback); }

    // Scene wiring, set by the screen's builder.
    engine::ObjectHandle Content;
    // The scrolled stack of panels inside Content.
    engine::ObjectHandle Rows;
    float OpenHeightAtLeast = 0;
    std::vector<engine::Handle<NetworkConnectionTypePanelView>> ConnectionTypes;
    engine::Scheduler* Frames = nullptr;

private:
    bool subscribed_ = false;
    TypeChange typeChange_;
    engine::Subscription firstOpen_;
    engine::Subscription orientation_;
    MenuType shownType_ = MenuType::Default;
    InteractableComponentStateType shownState_ = InteractableComponentStateType::Enabled;
};

} // namespace PVA::GUI
