/*
 * Connects the settings window to the live settings objects and the network controller. Showing
 * the popup fills the controls from the current values and subscribes to them. A valid edit is
 * written straight into the settings or sent to the controller; an invalid one raises a toast and
 * puts the kept value back. Field listeners are gathered in `endEdits_`, which hiding clears,
 * while button and switch listeners go into the inherited `disposables_`. View and settings are
 * held by reference, so they must outlive the popup.
 */
#include "menus/popups/AppSettingsPopup.h"

#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "menus/popups/AppSettingsPopupView.h"
#include "menus/popups/HostAddressRule.h"
#include "network/NetworkController.h"
#include "plugins/StringExtensions.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace PVA::GUI {
namespace {

// The whole text, blanks around it ignored, as a whole number of at least 0; nothing otherwise.
std::optional<std::int32_t> WholeNumber(const std::string& typed)
{
    const std::string text = Network::StringExtensions::Trim(typed);
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so comparing `last` with `end`
    // refuses "12abc" and "12.5". "-3" parses and falls to the sign test, and 3000000000 does not
    // fit 32 bits and comes back as an error. " 30 " is trimmed first and gives 30.
    if (text.empty() || error != std::errc() || last != end || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Shared ending of the refused edits: `shown` is the value still in force, which replaces the
// typed text. The toast goes out even if the field no longer exists.
void Refuse(engine::Handle<UiInputField>& field, const std::string& shown, const char* error)
{
    if (auto* input = field.Get()) {
        input->SetText(shown);
    }
    Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralWarning, error));
}

std::string Decimal(float value)
{
    // The stream drops trailing zeros, so 30.0f reads "30". std::to_string would give "30.000000",
    // a text WholeNumber refuses if it is entered again unchanged.
    std::ostringstream text;
    text << value;
    return text.str();
}

// The counterpart of the test in ManageBindings: on is Active, and off is Enabled, a switch that
// can still be used. Change both together.
InteractableComponentStateType SwitchState(bool on) { return on ? InteractableComponentStateType::Active : InteractableComponentStateType::Enabled; }

} // namespace

AppSettingsPopup::AppSettingsPopup(AppSettingsPopupView& view, engine::Scene& scene, Installers::ServicesInstallerSettings& settings,
                                   Installers::InputInstallerSettings& input)
    : Popup(view, Core::Signals::PopupType::AppSettings, PopupMode::Popup, scene), view_(view), settings_(settings), input_(input)
{
    OnShow.emplace_back([this] { OnShowEvent(); });
    // Every show subscribes the fields again, so the old listeners must go on hide; otherwise a
    // second show would handle each edit twice and a refused text would raise two toasts.
    OnHide.emplace_back([this] { endEdits_.Clear(); });
}

void AppSettingsPopup::OnShowEvent()
{
    AnimateZoom();
    ManageBindings();
}

void AppSettingsPopup::ManageBindings()
{
    // Ties one field to one handler and skips a field that is gone. `handler` is captured by value
    // because the listener runs long after this local has ended.
    const auto endEdit = [this](engine::Handle<UiInputField>& field, void (AppSettingsPopup::*handler)(const std::string&)) {
        if (auto* input = field.Get()) {
            endEdits_.Add(input->OnEndEdit().Subscribe([this, handler](const std::string& text, engine::InputField::EndEditReason) { (this->*handler)(text); }));
        }
    };
    if (auto* field = view_.ScreenSleepTimeout.Get()) {
        field->SetText(Decimal(settings_.ScreenFadeTimeoutFast));
    }
    if (auto* field = view_.PVWIpAddressValue.Get()) {
        // With no controller, or a controller that has no address, the field is shown empty.
        const auto* network = Network::NetworkController::Instance();
        field->SetText(network ? network->GetPvwIpAddress().value_or("") : "");
    }
    // Both switches are set before onSwitch subscribes further down, so the listeners added in
    // this pass are not there yet to take the filling for a user's change.
    if (auto* toggle = view_.DependOnInput.Get()) {
        toggle->SetState(SwitchState(settings_.SreenSleepDependOnInput), true);
    }
    if (auto* toggle = view_.DependOnNetwork.Get()) {
        toggle->SetState(SwitchState(settings_.SreenSleepDependOnNetwork), true);
    }
    if (auto* logs = view_.ShowLogs.Get()) {
        disposables_.Add(logs->OnClick.Subscribe([this] { OnShowLogs(); }));
    }
    // Reduces a switch's state to a bool for the handler: every state other than Active counts as
    // off.
    const auto onSwitch = [this](engine::Handle<UiSwitch>& toggle, void (AppSettingsPopup::*handler)(bool)) {
        if (auto* control = toggle.Get()) {
            disposables_.Add(control->SubscribeToStateChanged([this, handler](InteractableComponentStateType state) {
                (this->*handler)(state == InteractableComponentStateType::Active);
            }));
        }
    };
    onSwitch(view_.DependOnInput, &AppSettingsPopup::OnDependOnInputValueChanged);
    onSwitch(view_.DependOnNetwork, &AppSettingsPopup::OnDependOnNetworkValueChanged);
    endEdit(view_.ScreenSleepTimeout, &AppSettingsPopup::OnSetScreenSleepTimeout);
    endEdit(view_.PVWIpAddressValue, &AppSettingsPopup::OnSetPVWIpAddress);
    if (auto* field = view_.AutoRepeatDelayInput.Get()) {
        field->SetText(std::to_string(input_.AutoRepeatDelay));
    }
    endEdit(view_.AutoRepeatDelayInput, &AppSettingsPopup::OnSetAutoRepeatDelay);
    if (auto* field = view_.AutoRepeatRateInput.Get()) {
        field->SetText(std::to_string(input_.AutoRepeatRate));
    }
    endEdit(view_.AutoRepeatRateInput, &AppSettingsPopup::OnSetAutoRepeatRate);
}

// Text that is no whole number used to store 0; it is refused with the field's error, the field
// showing the kept value again.
void AppSettingsPopup::OnSetScreenSleepTimeout(const std::string& text)
{
    if (const auto value = WholeNumber(text)) {
        // The new value lands in the shared settings at once; there is no apply step, and closing
        // the window takes nothing back. Zero is accepted.
        settings_.ScreenFadeTimeoutFast = static_cast<float>(*value);
        return;
    }
    Refuse(view_.ScreenSleepTimeout, Decimal(settings_.ScreenFadeTimeoutFast), TimeoutError);
}

// " 250 " stores 250, while an empty text or "2.5" changes nothing and brings back the kept delay
// with DelayError.
void AppSettingsPopup::OnSetAutoRepeatDelay(const std::string& text)
{
    if (const auto value = WholeNumber(text)) {
        input_.AutoRepeatDelay = *value;
        return;
    }
    Refuse(view_.AutoRepeatDelayInput, std::to_string(input_.AutoRepeatDelay), DelayError);
}

// Follows the delay's rule on its own setting: 0 passes, a negative or partly numeric text is
// refused with RateError.
void AppSettingsPopup::OnSetAutoRepeatRate(const std::string& text)
{
    if (const auto value = WholeNumber(text)) {
        input_.AutoRepeatRate = *value;
        return;
    }
    Refuse(view_.AutoRepeatRateInput, std::to_string(input_.AutoRepeatRate), RateError);
}

void AppSettingsPopup::OnDependOnInputValueChanged(bool on) { settings_.SreenSleepDependOnInput = on; }

void AppSettingsPopup::OnDependOnNetworkValueChanged(bool on) { settings_.SreenSleepDependOnNetwork = on; }

// Any text used to become the host and force a reconnect; only a host name or address does now.
void AppSettingsPopup::OnSetPVWIpAddress(const std::string& text)
{
    // Trimmed before the check, so blanks around a pasted address neither refuse it nor reach the
    // controller.
    const std::string host = Network::StringExtensions::Trim(text);
    auto* network = Network::NetworkController::Instance();
    if (!HostAddressRule::IsHostOrAddress(host)) {
        // The controller holds the address in force, so the field returns to that one, or to empty
        // when there is none.
        Refuse(view_.PVWIpAddressValue, network ? network->GetPvwIpAddress().value_or("") : "", HostError);
        return;
    }
    if (auto* field = view_.PVWIpAddressValue.Get()) {
        // Shows the trimmed form, so the field matches exactly what is handed to the controller.
        field->SetText(host);
    }
    if (network) {
        network->SetPvwIpAddress(host, true);
    }
}

// This platform has no in-app log viewer: the button only closes the window.
void AppSettingsPopup::OnShowLogs() { Hide(); }

} // namespace PVA::GUI
