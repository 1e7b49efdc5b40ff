#include "foundation/android/AndroidUtils.h"

#include "engine/device/IDevice.h"
#include "engine/storage/DataFolder.h"
#include "foundation/android/AndroidBridge.h"
#include "foundation/android/AndroidCallbackReceiver.h"
#include "foundation/logging/AppLogger.h"

namespace MerrowinLab::Utils {

namespace {

using PVA::Core::AndroidBridge;

// Runs a device request whose failure only costs the feature: logged, never thrown.
template <class F>
void Request(const char* what, F&& call)
{
    try {
        call(AndroidBridge::Device());
    } catch (const std::exception& e) {
        AppLogger::PrintError(std::string(what) + " failed: " + e.what());
    }
}

} // namespace

std::shared_ptr<ImageExifDataWaiter> AndroidUtils::TryReceiveImageOrientation(const std::string& filePath,
                                                                              ImageExifDataWaiter::Callback callback,
                                                                              float timeoutSeconds)
{
    if (auto* receiver = PVA::Core::AndroidCallbackReceiver::Instance()) {
        receiver->RegisterExifDataKey(filePath);
    }
    Request("Asking for the image orientation", [&](engine::IDevice& d) { d.RequestImageOrientationFromExif(filePath); });
    return ImageExifDataWaiter::Start(filePath, std::move(callback), timeoutSeconds);
}

bool AndroidUtils::IsWifiEnabled()
{
    try {
        return AndroidBridge::Device().IsWifiEnabled();
    } catch (const std::exception& e) {
        AppLogger::PrintWarning(std::string("Cannot read the Wi-Fi state: ") + e.what());
        return false;
    }
}

void AndroidUtils::SetWifiEnabled()
{
    Request("Switching Wi-Fi on", [](engine::IDevice& d) { d.EnableWifi(); });
}

void AndroidUtils::RequestNativeIpAddress()
{
    Request("Asking for the IP address", [](engine::IDevice& d) { d.RequestIpAddress(); });
}

bool AndroidUtils::IsAppInstalledExternally()
{
    return engine::DataFolder::Path().string().find("sdcard") != std::string::npos;
}

} // namespace MerrowinLab::Utils
