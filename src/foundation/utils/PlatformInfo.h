#pragma once

namespace PVA::Core::States {

// The Android API level; the device layer sets it (0 where there is no Android).
class PlatformInfo {
public:
    static int GetSDKLevel();
    static void SetSDKLevel(int level);
};

} // namespace PVA::Core::States
