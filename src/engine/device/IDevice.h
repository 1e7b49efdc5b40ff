#pragma once

#include "engine/device/DisplayFrame.h"
#include "engine/device/DisplayMetrics.h"
#include "engine/device/SoftKeyboardState.h"

#include <functional>
#include <string>

namespace engine {

// What the app asks of the mobile device it runs on. Calls that cannot reach the device throw
// std::runtime_error. Answers that come later arrive through the answer handler, as calls of a
// named receiver method with one text, on the main thread. Main thread only, except where the
// caller serialises its calls itself.
class IDevice {
public:
    using AnswerHandler = std::function<void(const std::string& receiverMethod, const std::string& text)>;

    // The receiver methods the device answers with.
    static constexpr const char* ReceiveLastUpdateDate = "ReceiveLastUpdateDate";
    static constexpr const char* ReceiveImageOrientation = "ReceiveImageOrientation";

    virtual ~IDevice() = default;

    virtual void SetAnswerHandler(AnswerHandler handler) = 0;

    virtual DisplayMetrics RealMetrics() = 0;
    // The part of the window not covered by system bars or the soft keyboard.
    virtual DisplayFrame WindowVisibleDisplayFrame() = 0;
    // Height in pixels of the screen area safe from cut-outs and rounded corners.
    virtual float SafeAreaHeight() = 0;
    virtual SoftKeyboardState SoftKeyboard() = 0;

    virtual bool IsWifiEnabled() = 0;
    // Asks the device to switch Wi-Fi on; nothing comes back.
    virtual void EnableWifi() = 0;
    // Asks for the device's IP address; nothing in the app waits for it.
    virtual void RequestIpAddress() = 0;

    virtual int ApiLevel() = 0;
    virtual std::string ExternalStorageDirectory() = 0;
    // The package that installed the app; empty when unknown.
    virtual std::string InstallerPackageName() = 0;

    // "#RRGGBB".
    virtual void SetNavigationBarColor(const std::string& color) = 0;
    virtual void ShowStatusBar(bool screenCutout) = 0;
    virtual void HideStatusBar() = 0;
    virtual void ShowNavigationBar() = 0;
    virtual void HideNavigationBar() = 0;
    // The window covers the whole screen, system bars included.
    virtual void SetFullScreen(bool fullScreen) = 0;
    // The app window's brightness, as the app passes it.
    virtual void SetScreenBrightness(float brightness) = 0;
    // The screen does not go to sleep while the app runs.
    virtual void KeepScreenOn() = 0;

    // Answers with ReceiveLastUpdateDate and the date text.
    virtual void RequestLastUpdateDate() = 0;
    // Answers with ReceiveImageOrientation and "<path>|<EXIF orientation number>".
    virtual void RequestImageOrientationFromExif(const std::string& path) = 0;

    // Hands the URL to the system's opener; false when it was refused or not opened.
    virtual bool OpenUrl(const std::string& url) = 0;
};

} // namespace engine
