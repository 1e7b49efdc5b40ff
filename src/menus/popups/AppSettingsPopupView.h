#pragma once

#include "menus/popups/PopupView.h"

namespace PVA::GUI {

class UiInputField;
class UiSwitch;

// The app settings window: the log button, the two "depends on" switches of the screen dimming,
// and the four text fields.
class AppSettingsPopupView final : public PopupView {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AppSettingsPopupView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<Button> ShowLogs;
    engine::Handle<UiSwitch> DependOnInput;
    engine::Handle<UiSwitch> DependOnNetwork;
    engine::Handle<UiInputField> ScreenSleepTimeout;
    engine::Handle<UiInputField> PVWIpAddressValue;
    engine::Handle<UiInputField> AutoRepeatDelayInput;
    engine::Handle<UiInputField> AutoRepeatRateInput;
};

} // namespace PVA::GUI
