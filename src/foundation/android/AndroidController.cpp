#include "foundation/android/AndroidController.h"

#include "engine/device/IDevice.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/logging/ILogger.h"
#include "foundation/settings/AndroidSettingsInstallerSettings.h"

namespace PVA::Core {

using Signals::AppStateChangedEvent;
using States::ApplicationStateType;

AndroidController::AndroidController(Services::ILogger& logger,
                                     const Installers::AndroidSettingsInstallerSettings& androidSettings)
    : logger_(logger), defaultColor_(androidSettings.DefaultColor)
{
    appState_ = AppStateChangedEvent::SubscribeToken([this](const auto& data) { OnAppStateChanged(data); });
}

std::string AndroidController::BarColorText(const engine::Color& color)
{
    return "#" + MerrowinLab::Utils::AppLogger::HexRgb(color.r, color.g, color.b);
}

void AndroidController::OnAppStateChanged(const AppStateChangedEvent::SignalData& data)
{
    if (data.CurrentAppState != ApplicationStateType::EnterApp) {
        return;
    }
    SetNavigationBarColor(defaultColor_);
    try {
        AndroidBridge::Device().ShowStatusBar(true);
    } catch (const std::exception& e) {
        logger_.LogError(std::string("Cannot show the status bar: ") + e.what());
    }
}

void AndroidController::SetNativeColor(const ChangeNativeAndroidUiEvent::SignalData& data)
{
    SetNavigationBarColor(data.Color);
}

void AndroidController::SetNavigationBarColor(const engine::Color& color)
{
    try {
        AndroidBridge::Device().SetNavigationBarColor(BarColorText(color));
    } catch (const std::exception& e) {
        logger_.LogError(std::string("Cannot colour the navigation bar: ") + e.what());
    }
}

} // namespace PVA::Core
