#pragma once

#include "menus/popups/Popup.h"

#include <string>

namespace PVA::Installers {
struct InputInstallerSettings;
struct ServicesInstallerSettings;
} // namespace PVA::Installers

namespace PVA::GUI {

class AppSettingsPopupView;

// The service window: the screen-dimming timeout and its two switches, the desktop's address and
// the auto-repeat of held controls, edited in memory for this run.
class AppSettingsPopup final : public Popup {
public:
    static constexpr const char* TimeoutError = "Screen timeout must be a whole number of seconds";
    static constexpr const char* DelayError = "Auto-repeat delay must be a whole number of milliseconds";
    static constexpr const char* RateError = "Auto-repeat rate must be a whole number";
    static constexpr const char* HostError = "Enter a host name or an IP address";

    AppSettingsPopup(AppSettingsPopupView& view, engine::Scene& scene, Installers::ServicesInstallerSettings& settings,
                     Installers::InputInstallerSettings& input);

    void OnSetScreenSleepTimeout(const std::string& text);
    void OnSetPVWIpAddress(const std::string& text);
    void OnSetAutoRepeatDelay(const std::string& text);
    void OnSetAutoRepeatRate(const std::string& text);
    void OnDependOnInputValueChanged(bool on);
    void OnDependOnNetworkValueChanged(bool on);
    void OnShowLogs();

protected:
    void OrientationChangedListener() override { Hide(); }

private:
    void OnShowEvent();
    void ManageBindings();

    AppSettingsPopupView& view_;
    Installers::ServicesInstallerSettings& settings_;
    Installers::InputInstallerSettings& input_;
    // The four fields' end-of-edit listeners, removed when the popup hides.
    engine::CompositeDisposable endEdits_;
};

} // namespace PVA::GUI
