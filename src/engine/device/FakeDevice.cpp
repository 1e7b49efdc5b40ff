/*
 * Plays the device for tests from public fields. Almost every override first passes through
 * FailIfScripted, then returns a field or records the request in a counter, flag or list. The
 * Request calls only record; they never reach the handler by themselves. A test completes them by
 * calling Answer with the receiver method and text it wants delivered.
 */
#include "engine/device/FakeDevice.h"

#include <stdexcept>

namespace engine {

// Runs before anything is recorded, so a call that is scripted to fail leaves no trace in the
// counters and lists. The name must match the method's spelling exactly.
void FakeDevice::FailIfScripted(const char* method) const
{
    if (failing.count(method) != 0) {
        throw std::runtime_error(std::string("FakeDevice: ") + method + " failed");
    }
}

// Calls the handler synchronously, so its effects are visible when this returns and its exceptions
// reach the test. Without a handler the text is dropped.
void FakeDevice::Answer(const std::string& receiverMethod, const std::string& text) const
{
    if (handler_) {
        handler_(receiverMethod, text);
    }
}

DisplayMetrics FakeDevice::RealMetrics()
{
    FailIfScripted("RealMetrics");
    ++metricsReads;
    return metrics;
}

DisplayFrame FakeDevice::WindowVisibleDisplayFrame()
{
    FailIfScripted("WindowVisibleDisplayFrame");
    return visibleFrame;
}

float FakeDevice::SafeAreaHeight()
{
    FailIfScripted("SafeAreaHeight");
    return safeAreaHeight;
}

SoftKeyboardState FakeDevice::SoftKeyboard()
{
    FailIfScripted("SoftKeyboard");
    return keyboard;
}

bool FakeDevice::IsWifiEnabled()
{
    FailIfScripted("IsWifiEnabled");
    return wifiEnabled;
}

void FakeDevice::EnableWifi()
{
    FailIfScripted("EnableWifi");
    ++wifiEnableRequests;
}

void FakeDevice::RequestIpAddress()
{
    FailIfScripted("RequestIpAddress");
    ++ipAddressRequests;
}

int FakeDevice::ApiLevel()
{
    FailIfScripted("ApiLevel");
    return apiLevel;
}

std::string FakeDevice::ExternalStorageDirectory()
{
    FailIfScripted("ExternalStorageDirectory");
    return externalStorageDirectory;
}

std::string FakeDevice::InstallerPackageName()
{
    FailIfScripted("InstallerPackageName");
    return installerPackageName;
}

void FakeDevice::SetNavigationBarColor(const std::string& color)
{
    FailIfScripted("SetNavigationBarColor");
    navigationBarColors.push_back(color);
}

// Kept in a list of its own, so its order relative to the calls in systemUiCalls is not recorded.
void FakeDevice::ShowStatusBar(bool screenCutout)
{
    FailIfScripted("ShowStatusBar");
    statusBarShownWithCutout.push_back(screenCutout);
}

// An empty argument adds no trailing space, so calls without parameters are stored as the bare
// method name.
void FakeDevice::RecordSystemUi(const char* method, const std::string& argument)
{
    FailIfScripted(method);
    systemUiCalls.push_back(argument.empty() ? std::string(method) : std::string(method) + " " + argument);
}

void FakeDevice::HideStatusBar() { RecordSystemUi("HideStatusBar"); }

void FakeDevice::ShowNavigationBar() { RecordSystemUi("ShowNavigationBar"); }

void FakeDevice::HideNavigationBar() { RecordSystemUi("HideNavigationBar"); }

void FakeDevice::SetFullScreen(bool fullScreen) { RecordSystemUi("SetFullScreen", fullScreen ? "1" : "0"); }

// std::to_string writes six decimals, so 0.5 is recorded as "SetScreenBrightness 0.500000" in the
// default locale.
void FakeDevice::SetScreenBrightness(float brightness) { RecordSystemUi("SetScreenBrightness", std::to_string(brightness)); }

void FakeDevice::KeepScreenOn()
{
    FailIfScripted("KeepScreenOn");
    keepScreenOn = true;
}

void FakeDevice::RequestLastUpdateDate()
{
    FailIfScripted("RequestLastUpdateDate");
    ++lastUpdateDateRequests;
}

void FakeDevice::RequestImageOrientationFromExif(const std::string& path)
{
    FailIfScripted("RequestImageOrientationFromExif");
    exifRequests.push_back(path);
}

// The URL is recorded even when urlOpens makes the call report a refusal.
bool FakeDevice::OpenUrl(const std::string& url)
{
    FailIfScripted("OpenUrl");
    openedUrls.push_back(url);
    return urlOpens;
}

} // namespace engine
