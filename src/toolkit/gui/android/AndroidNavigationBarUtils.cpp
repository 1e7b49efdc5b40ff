/*
 * Forwards bar requests to the device fetched once at construction and held by reference, so that
 * device must outlive this object. Showing or hiding the navigation bar also switches full-screen
 * mode, which is set before the bar itself.
 */
#include "toolkit/gui/android/AndroidNavigationBarUtils.h"

#include "engine/device/IDevice.h"
#include "foundation/android/AndroidBridge.h"

namespace PVA::GUI {

AndroidNavigationBarUtils::AndroidNavigationBarUtils() : _nativePlugin(Core::AndroidBridge::Device()) {}

void AndroidNavigationBarUtils::SetColor(const std::string& hexCode) { _nativePlugin.SetNavigationBarColor(hexCode); }

void AndroidNavigationBarUtils::ShowNavBar()
{
    _nativePlugin.SetFullScreen(false);
    _nativePlugin.ShowNavigationBar();
}

void AndroidNavigationBarUtils::HideNavBar()
{
    _nativePlugin.SetFullScreen(true);
    _nativePlugin.HideNavigationBar();
}

// The integer serves as a flag: 0 becomes false, and any other value true.
void AndroidNavigationBarUtils::ShowStatusBar(std::int32_t ifScreenHasCutout) { _nativePlugin.ShowStatusBar(ifScreenHasCutout != 0); }

void AndroidNavigationBarUtils::HideStatusBar() { _nativePlugin.HideStatusBar(); }

std::int32_t AndroidNavigationBarUtils::GetAndroidApiVersion() { return _nativePlugin.ApiLevel(); }

} // namespace PVA::GUI
