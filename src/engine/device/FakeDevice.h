#pragma once

#include "engine/device/IDevice.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

// A device for tests: answers from its public fields, records every request, throws for the
// calls named in `failing` (by method name, e.g. "WindowVisibleDisplayFrame"), and answers the
// receiver only when the test calls Answer().
class FakeDevice final : public IDevice {
public:
    DisplayMetrics metrics;
    DisplayFrame visibleFrame;
    float safeAreaHeight = 0;
    SoftKeyboardState keyboard;
    bool wifiEnabled = true;
    int apiLevel = 0;
    std::string externalStorageDirectory;
    std::string installerPackageName;
    bool urlOpens = true;
    std::set<std::string> failing;

    int metricsReads = 0;
    int wifiEnableRequests = 0;
    int ipAddressRequests = 0;
    int lastUpdateDateRequests = 0;
    bool keepScreenOn = false;
    std::vector<std::string> navigationBarColors;
    std::vector<bool> statusBarShownWithCutout;
    // The bar, full-screen and brightness calls in order, e.g. "HideNavigationBar", "SetFullScreen 1".
    std::vector<std::string> systemUiCalls;
    std::vector<std::string> exifRequests;
    std::vector<std::string> openedUrls;

    // Delivers an answer to the handler now, as the device would later on the main thread.
    void Answer(const std::string& receiverMethod, const std::string& text) const;

    void SetAnswerHandler(AnswerHandler handler) override { handler_ = std::move(handler); }
    DisplayMetrics RealMetrics() override;
    DisplayFrame WindowVisibleDisplayFrame() override;
    float SafeAreaHeight() override;
    SoftKeyboardState SoftKeyboard() override;
    bool IsWifiEnabled() override;
    void EnableWifi() override;
    void RequestIpAddress() override;
    int ApiLevel() override;
    std::string ExternalStorageDirectory() override;
    std::string InstallerPackageName() override;
    void SetNavigationBarColor(const std::string& color) override;
    void ShowStatusBar(bool screenCutout) override;
    void HideStatusBar() override;
    void ShowNavigationBar() override;
    void HideNavigationBar() override;
    void SetFullScreen(bool fullScreen) override;
    void SetScreenBrightness(float brightness) override;
    void KeepScreenOn() override;
    void RequestLastUpdateDate() override;
    void RequestImageOrientationFromExif(const std::string& path) override;
    bool OpenUrl(const std::string& url) override;

private:
    void FailIfScripted(const char* method) const;
    void RecordSystemUi(const char* method, const std::string& argument = {});

    AnswerHandler handler_;
};

} // namespace engine
