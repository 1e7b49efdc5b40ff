#pragma once

#include <cstdint>
#include <string>

namespace engine {
class IDevice;
} // namespace engine

namespace PVA::GUI {

// The Android navigation and status bars, reached through the app's device. Holds no state
// beyond the device; a new one may be made at any time. Main thread only.
class AndroidNavigationBarUtils {
public:
    // Throws std::logic_error when no device has been set.
    AndroidNavigationBarUtils();

    // "#RRGGBB", upper-case hexadecimal digits.
    void SetColor(const std::string& hexCode);
    void ShowNavBar();
    void HideNavBar();
    void ShowStatusBar(std::int32_t ifScreenHasCutout);
    void HideStatusBar();
    std::int32_t GetAndroidApiVersion();

private:
    engine::IDevice& _nativePlugin;
};

} // namespace PVA::GUI
