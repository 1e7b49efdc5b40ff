#pragma once

#include "engine/device/IDevice.h"
#include "engine/device/LinuxDeviceSettings.h"

#include <memory>
#include <string>

namespace engine {

class Scheduler;

// The device on a Linux desktop: the screen from the window or the settings, the network state
// from the kernel's interfaces, EXIF orientation from the image file, the rest from the settings.
// Answers are posted to the scheduler, so they arrive in the next frame like a device's would.
class LinuxDevice final : public IDevice {
public:
    LinuxDevice(Scheduler& scheduler, LinuxDeviceSettings settings);

    void SetAnswerHandler(AnswerHandler handler) override { *handler_ = std::move(handler); }

    DisplayMetrics RealMetrics() override;
    DisplayFrame WindowVisibleDisplayFrame() override;
    float SafeAreaHeight() override;
    SoftKeyboardState SoftKeyboard() override;

    // Any interface switched on: a desktop reaches its network (and a server on the same
    // machine) over wired links as well as wireless ones.
    bool IsWifiEnabled() override;
    void EnableWifi() override;
    void RequestIpAddress() override {}

    int ApiLevel() override { return settings_.apiLevel; }
    std::string ExternalStorageDirectory() override { return settings_.externalStorageDirectory; }
    std::string InstallerPackageName() override { return settings_.installerPackageName; }

    // A desktop window has no system bars, and the desktop's own power settings decide on sleep.
    void SetNavigationBarColor(const std::string&) override {}
    void ShowStatusBar(bool) override {}
    void HideStatusBar() override {}
    void ShowNavigationBar() override {}
    void HideNavigationBar() override {}
    void SetFullScreen(bool) override {}
    void SetScreenBrightness(float) override {}
    void KeepScreenOn() override {}

    void RequestLastUpdateDate() override;
    void RequestImageOrientationFromExif(const std::string& path) override;

    bool OpenUrl(const std::string& url) override;

private:
    ScreenSize Screen() const;
    void Answer(const char* receiverMethod, std::string text);

    Scheduler& scheduler_;
    LinuxDeviceSettings settings_;
    // Shared with the posted answers, which must not outlive the device's handler.
    std::shared_ptr<AnswerHandler> handler_ = std::make_shared<AnswerHandler>();
};

} // namespace engine
