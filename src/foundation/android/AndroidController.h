#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "foundation/events/catalogue/AppEvents.h"

#include <string>

namespace PVA::Core::Services {
class ILogger;
}

namespace PVA::Installers {
struct AndroidSettingsInstallerSettings;
}

namespace PVA::Core {

// Colours the system bars when the app is entered.
class AndroidController {
public:
    // The bars take the Android settings record's DefaultColor.
    AndroidController(Services::ILogger& logger, const Installers::AndroidSettingsInstallerSettings& androidSettings);
    AndroidController(const AndroidController&) = delete;
    AndroidController& operator=(const AndroidController&) = delete;

    // Colours the navigation bar with the request's colour.
    void SetNativeColor(const ChangeNativeAndroidUiEvent::SignalData& data);

    // "#RRGGBB" of a colour, its alpha left out.
    static std::string BarColorText(const engine::Color& color);

private:
    void OnAppStateChanged(const Signals::AppStateChangedEvent::SignalData& data);
    void SetNavigationBarColor(const engine::Color& color);

    Services::ILogger& logger_;
    engine::Color defaultColor_;
    engine::Subscription appState_;
};

} // namespace PVA::Core
