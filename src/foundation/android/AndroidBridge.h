#pragma once

namespace engine {
class IDevice;
class IImageGallery;
} // namespace engine

namespace PVA::Core {

// The app's way to the device it runs on; the composition root sets it (tests set a fake).
// Setting it also publishes the device's API level (PlatformInfo::GetSDKLevel).
class AndroidBridge {
public:
    static void SetDevice(engine::IDevice* device);
    // Throws std::logic_error when no device has been set.
    static engine::IDevice& Device();
    static bool HasDevice();
    // The gallery plug-in; none where the platform has no gallery.
    static void SetGallery(engine::IImageGallery* gallery);
    static engine::IImageGallery* Gallery();
};

} // namespace PVA::Core
