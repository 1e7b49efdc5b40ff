#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "link/connection/ConnectionData.h"
#include "menus/connection/NetworkConnectionTypePanelView.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class QrScannerView;
class UiButton;
class UiInputField;

// The Internet panel: six one-digit code inputs, typed or filled from a QR code, and the connect
// button that hands the code and the relay's endpoint to the connection screen. Main thread only.
class NetworkConnectionInternetMenuView final : public NetworkConnectionTypePanelView {
public:
    using Connect = std::function<void(const NetworkCore::ConnectionData&)>;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionInternetMenuView>(); }
    void OnEnable() override;

    void Enable(bool on) override;
    void Animate() override;
    void SubscribeToConnect(Connect callback);
    // The inputs' texts joined in order.
    std::string GetInputCode() const;
    // What the input field of box `index` holds after the user's edit; only code characters stay.
    void OnInputTyped(std::size_t index, const std::string& text);
    // Each box's edits reach OnInputTyped; called once the builder has set CodeInputs.
    void WireCodeInputs();
    void OnQrCodeScanned(const std::string& text);

    InteractableComponentStateType State() const { return state_; }
    // The box that has the focus (and the soft keyboard), if any.
    std::optional<std::size_t> Focused() const { return focused_; }
    bool KeyboardOpen() const { return keyboardOpen_; }
    void ShowScanner(bool show);

    // Scene wiring, set by the screen's builder.
    std::vector<engine::Handle<UiInputField>> CodeInputs;
    engine::Handle<UiButton> ConnectButton;
    engine::Handle<Button> ConnectClick;
    engine::Handle<UiButton> ScanButton;
    engine::Handle<Button> ScanClick;
    engine::Handle<Button> ScannerBack;
    engine::Handle<QrScannerView> Scanner;
    engine::ObjectHandle ScannerPanel;
    engine::ObjectHandle Body;
    engine::Scheduler* Frames = nullptr;
    std::string RelayAddress;
    std::int32_t RelayPort = 25565;

private:
    void UpdateState(InteractableComponentStateType state);
    void OnInputValueChange(std::size_t index);
    void SetConnectEnabled(bool enabled);
    // Connect enabled and scan disabled for a complete code, the other way round otherwise.
    void SetButtons(bool complete);
    void SetInput(std::size_t index, const std::string& text);
    // The kit's field of the focused box takes the keyboard; the others let it go.
    void ApplyFocus();

    bool firstActivation_ = true;
    InteractableComponentStateType state_ = InteractableComponentStateType::Enabled;
    std::optional<std::size_t> focused_;
    bool keyboardOpen_ = false;
    Connect connect_;
    engine::Subscription connectClick_;
    engine::Subscription scanClick_;
    engine::Subscription backClick_;
    engine::Subscription valueChange_;
    engine::CompositeDisposable typed_;
};

} // namespace PVA::GUI
