#pragma once

namespace engine {
class IDevice;
} // namespace engine

namespace PVA::GUI {

// The app window's screen brightness, through the app's device. Main thread only.
class AndroidScreenUtils {
public:
    // Throws std::logic_error when no device has been set.
    AndroidScreenUtils();

    void SetBrightness(float brightness);

private:
    engine::IDevice& _nativePlugin;
};

} // namespace PVA::GUI
