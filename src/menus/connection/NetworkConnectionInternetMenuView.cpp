/*
 * Collects a connection code, one character per box, and hands it with the relay's address to the
 * connect callback. Typed text is filtered into its box, then the focus moves to the first empty
 * box or, when none is left, the connect button is enabled. A scanned code fills the boxes and
 * raises the connect button's click itself, so both ways end in the listener made by
 * SubscribeToConnect. Enable starts afresh with empty boxes and no focus, whether the panel opens
 * or closes.
 */
#include "menus/connection/NetworkConnectionInternetMenuView.h"

#include "toolkit/gui/input/UiInputField.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "menus/connection/QrScannerView.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiButton.h"
#include "toolkit/gui/UiLabel.h"

#include <algorithm>

namespace PVA::GUI {
namespace {

using UiState = InteractableComponentStateType;

} // namespace

void NetworkConnectionInternetMenuView::OnEnable()
{
    // Wired on the first activation only; later ones find the listeners still in place.
    if (!firstActivation_) {
        return;
    }
    firstActivation_ = false;
    if (auto* scan = ScanClick.Get()) {
        scan->OnClick.Clear();
        scanClick_ = scan->OnClick.Subscribe([this] { ShowScanner(true); });
    }
    if (auto* scanner = Scanner.Get()) {
        scanner->SubscribeToQrScanReceived([this](const std::string& text) { OnQrCodeScanned(text); });
    }
    if (auto* back = ScannerBack.Get()) {
        back->OnClick.Clear();
        backClick_ = back->OnClick.Subscribe([this] { ShowScanner(false); });
    }
}

void NetworkConnectionInternetMenuView::ShowScanner(bool show)
{
    if (auto* panel = ScannerPanel.Get()) {
        panel->SetActive(show);
    }
}

void NetworkConnectionInternetMenuView::Enable(bool on)
{
    if (!on) {
        ShowScanner(false);
    }
    // The boxes are emptied before UpdateState, which reads the code back from them to set the
    // buttons.
    for (std::size_t i = 0; i < CodeInputs.size(); ++i) {
        SetInput(i, "");
    }
    focused_.reset();
    keyboardOpen_ = false;
    ApplyFocus();
    UpdateState(on ? UiState::Active : UiState::Enabled);
}

void NetworkConnectionInternetMenuView::Animate()
{
    if (auto* body = Body.Get()) {
        // Follows state_, so Enable has to run before this for the body to match the switch.
        body->SetActive(state_ == UiState::Active);
    }
}

std::string NetworkConnectionInternetMenuView::GetInputCode() const
{
    std::string code;
    // Empty or absent boxes leave no gap: "A", "" and "C" give "AC".
    for (const auto& input : CodeInputs) {
        if (const auto* field = input.Get()) {
            code += field->Text();
        }
    }
    return code;
}

void NetworkConnectionInternetMenuView::SetInput(std::size_t index, const std::string& text)
{
    if (index < CodeInputs.size()) {
        if (auto* field = CodeInputs[index].Get()) {
            field->SetText(text);
        }
    }
}

void NetworkConnectionInternetMenuView::SetConnectEnabled(bool enabled)
{
    if (auto* connect = ConnectButton.Get()) {
        connect->SetState(enabled ? UiState::Enabled : UiState::Disabled);
    }
    if (auto* click = ConnectClick.Get()) {
        click->Interactable = enabled;
    }
}

void NetworkConnectionInternetMenuView::SetButtons(bool complete)
{
    // Connecting and scanning exclude each other: a complete code enables the one and disables the
    // other, in look and in click.
    SetConnectEnabled(complete);
    if (auto* scan = ScanButton.Get()) {
        scan->SetState(complete ? UiState::Disabled : UiState::Enabled);
    }
    if (auto* click = ScanClick.Get()) {
        click->Interactable = !complete;
    }
}

void NetworkConnectionInternetMenuView::UpdateState(UiState state)
{
    // Comes before the comparison, so the buttons are refreshed even when the state stays the
    // same.
    SetButtons(QrScannerView::IsValidCode(GetInputCode()));
    if (state == state_) {
        return;
    }
    state_ = state;
    SetSwitch(state);
    // Closing drops the connect callback, so SubscribeToConnect must be called again for the next
    // opening. Going to Active leaves it alone, so a callback set just before the panel opens is
    // kept.
    if (state == UiState::Enabled) {
        if (auto* click = ConnectClick.Get()) {
            click->OnClick.Clear();
        }
        connect_ = nullptr;
    }
}

void NetworkConnectionInternetMenuView::SubscribeToConnect(Connect callback)
{
    connect_ = std::move(callback);
    if (auto* click = ConnectClick.Get()) {
        // Clearing first makes a second call replace the listener; otherwise one tap would connect
        // twice.
        click->OnClick.Clear();
        connectClick_ = click->OnClick.Subscribe([this] {
            // Read at the click, not when subscribing, so the boxes' current text is what gets
            // checked and sent.
            const auto code = GetInputCode();
            if (connect_ && QrScannerView::IsValidCode(code)) {
                connect_(NetworkCore::ConnectionData{RelayAddress, RelayPort, "", code});
            }
        });
    }
}

void NetworkConnectionInternetMenuView::OnInputTyped(std::size_t index, const std::string& text)
{
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), QrScannerView::IsCodeCharacter);
    // One character per box.
    SetInput(index, kept.substr(0, 1));
    // The check waits a frame when there is a scheduler and otherwise runs at once. It searches
    // the boxes from the first one, so it does not depend on which box was typed in.
    if (Frames) {
        valueChange_ = Frames->NextFrame([this, index] { OnInputValueChange(index); });
    } else {
        OnInputValueChange(index);
    }
}

void NetworkConnectionInternetMenuView::OnInputValueChange(std::size_t /*index*/)
{
    // A box whose field is gone counts as empty, so the code cannot become complete without it.
    // With "4", "", "7" and "" the focus goes to the second box, index 1.
    const auto empty = std::find_if(CodeInputs.begin(), CodeInputs.end(),
        [](const auto& input) { return !input.Get() || input.Get()->Text().empty(); });
    if (empty == CodeInputs.end()) {
        // The code is complete: the box loses the focus and the keyboard closes.
        focused_.reset();
        keyboardOpen_ = false;
        ApplyFocus();
        SetConnectEnabled(true);
        return;
    }
    // The cursor moves to the first empty box, the keyboard stays open.
    focused_ = static_cast<std::size_t>(empty - CodeInputs.begin());
    keyboardOpen_ = true;
    ApplyFocus();
    SetConnectEnabled(false);
}

void NetworkConnectionInternetMenuView::ApplyFocus()
{
    for (std::size_t i = 0; i < CodeInputs.size(); ++i) {
        if (auto* field = CodeInputs[i].Get()) {
            // An optional without a value equals no index, so after focused_.reset() this
            // deactivates all the boxes.
            if (focused_ == i) {
                field->ActivateInputField();
            } else {
                field->DeactivateInputField();
            }
        }
    }
}

void NetworkConnectionInternetMenuView::WireCodeInputs()
{
    // Dropping the earlier subscriptions lets this run again, for instance after the boxes were
    // replaced, without handling one keystroke twice.
    typed_.Clear();
    for (std::size_t i = 0; i < CodeInputs.size(); ++i) {
        if (auto* field = CodeInputs[i].Get()) {
            typed_.Add(field->OnValueChanged().Subscribe([this, i](const std::string&, const std::string& text) { OnInputTyped(i, text); }));
        }
    }
}

void NetworkConnectionInternetMenuView::OnQrCodeScanned(const std::string& text)
{
    // Any other QR code is ignored: the boxes keep their text and the scanner stays as it is.
    if (!QrScannerView::IsValidCode(text)) {
        return;
    }
    for (std::size_t i = 0; i < text.size() && i < CodeInputs.size(); ++i) {
        SetInput(i, std::string(1, text[i]));
    }
    SetButtons(true);
    ShowScanner(false);
    if (auto* click = ConnectClick.Get()) {
        // Raises the click as a tap would, so a scan connects by itself; without a subscribed
        // callback nothing is sent.
        click->OnClick.Invoke();
    }
}

} // namespace PVA::GUI
