#include "foundation/android/AndroidBridge.h"

#include "engine/device/IDevice.h"
#include "foundation/utils/PlatformInfo.h"

#include <stdexcept>

namespace PVA::Core {

namespace {

engine::IDevice* currentDevice = nullptr;
engine::IImageGallery* currentGallery = nullptr;

} // namespace

void AndroidBridge::SetDevice(engine::IDevice* device)
{
    currentDevice = device;
    States::PlatformInfo::SetSDKLevel(device ? device->ApiLevel() : 0);
}

engine::IDevice& AndroidBridge::Device()
{
    if (!currentDevice) {
        throw std::logic_error("No device is set for the Android bridge");
    }
    return *currentDevice;
}

bool AndroidBridge::HasDevice() { return currentDevice != nullptr; }

void AndroidBridge::SetGallery(engine::IImageGallery* gallery) { currentGallery = gallery; }

engine::IImageGallery* AndroidBridge::Gallery() { return currentGallery; }

} // namespace PVA::Core
