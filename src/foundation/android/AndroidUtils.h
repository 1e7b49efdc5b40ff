#pragma once

#include "foundation/android/ImageExifDataWaiter.h"

#include <memory>
#include <string>

namespace MerrowinLab::Utils {

// The app's calls on the device.
class AndroidUtils {
public:
    // Asks the device for the image's EXIF orientation; the waiter hands the answer (or nothing
    // after `timeoutSeconds`) to the callback.
    static std::shared_ptr<ImageExifDataWaiter> TryReceiveImageOrientation(const std::string& filePath,
                                                                           ImageExifDataWaiter::Callback callback,
                                                                           float timeoutSeconds);
    // False also when the device cannot be asked.
    static bool IsWifiEnabled();
    static void SetWifiEnabled();
    static void RequestNativeIpAddress();
    // The app's data folder is on the external card.
    static bool IsAppInstalledExternally();
};

} // namespace MerrowinLab::Utils
