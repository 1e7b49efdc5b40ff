#include "menus/popups/AppSettingsPopup.h"

#include "foundation/settings/InputInstallerSettings.h"
#include "foundation/settings/ServicesInstallerSettings.h"
#include "menus/popups/AppSettingsPopupView.h"
#include "network/NetworkController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"

#include <charconv>
#include <sstream>

namespace PVA::GUI {
namespace {

// The whole text as a whole number; 0 for anything else (decimals, letters, nothing).
std::int32_t WholeNumber(const std::string& text)
{
    std::int32_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && last == end ? value : 0;
}

std::string Decimal(float value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

InteractableComponentStateType SwitchState(bool on) { return on ? InteractableComponentStateType::Active : InteractableComponentStateType::Enabled; }

} // namespace

AppSettingsPopup::AppSettingsPopup(AppSettingsPopupView& view, engine::Scene& scene, Installers::ServicesInstallerSettings& settings,
                                   Installers::InputInstallerSettings& input)
    : Popup(view, Core::Signals::PopupType::AppSettings, PopupMode::Popup, scene), view_(view), settings_(settings), input_(input)
{
    OnShow.emplace_back([this] { OnShowEvent(); });
    OnHide.emplace_back([this] { endEdits_.Clear(); });
}

void AppSettingsPopup::OnShowEvent()
{
    AnimateZoom();
    ManageBindings();
}

void AppSettingsPopup::ManageBindings()
{
    const auto endEdit = [this](engine::Handle<UiInputField>& field, void (AppSettingsPopup::*handler)(const std::string&)) {
        if (auto* input = field.Get()) {
            endEdits_.Add(input->OnEndEdit().Subscribe([this, handler](const std::string& text, engine::InputField::EndEditReason) { (this->*handler)(text); }));
        }
    };
    if (auto* field = view_.ScreenSleepTimeout.Get()) {
        field->SetText(Decimal(settings_.ScreenFadeTimeoutFast));
    }
    if (auto* field = view_.PVWIpAddressValue.Get()) {
        const auto* network = Network::NetworkController::Instance();
        field->SetText(network ? network->GetPvwIpAddress().value_or("") : "");
    }
    if (auto* toggle = view_.DependOnInput.Get()) {
        toggle->SetState(SwitchState(settings_.SreenSleepDependOnInput), true);
    }
    if (auto* toggle = view_.DependOnNetwork.Get()) {
        toggle->SetState(SwitchState(settings_.SreenSleepDependOnNetwork), true);
    }
    if (auto* logs = view_.ShowLogs.Get()) {
        disposables_.Add(logs->OnClick.Subscribe([this] { OnShowLogs(); }));
    }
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

void AppSettingsPopup::OnSetScreenSleepTimeout(const std::string& text) { settings_.ScreenFadeTimeoutFast = static_cast<float>(WholeNumber(text)); }

void AppSettingsPopup::OnSetAutoRepeatDelay(const std::string& text) { input_.AutoRepeatDelay = WholeNumber(text); }

void AppSettingsPopup::OnSetAutoRepeatRate(const std::string& text) { input_.AutoRepeatRate = WholeNumber(text); }

void AppSettingsPopup::OnDependOnInputValueChanged(bool on) { settings_.SreenSleepDependOnInput = on; }

void AppSettingsPopup::OnDependOnNetworkValueChanged(bool on) { settings_.SreenSleepDependOnNetwork = on; }

void AppSettingsPopup::OnSetPVWIpAddress(const std::string& text)
{
    if (auto* field = view_.PVWIpAddressValue.Get()) {
        field->SetText(text);
    }
    if (auto* network = Network::NetworkController::Instance()) {
        network->SetPvwIpAddress(text, true);
    }
}

// This platform has no in-app log viewer: the button only closes the window.
void AppSettingsPopup::OnShowLogs() { Hide(); }

} // namespace PVA::GUI
