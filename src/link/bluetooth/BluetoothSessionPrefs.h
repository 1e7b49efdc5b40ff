#pragma once

namespace engine {
class PreferenceStore;
}

namespace NetworkCore {

// Whether the app itself switched the Bluetooth adapter on during this run, kept under
// "SetBluetoothEnabledThisSessionByUser" (1 or 0; missing reads as 0).
class BluetoothSessionPrefs {
public:
    static void SetBTEnabledByUser(engine::PreferenceStore& store, bool toEnabled);
    static bool IsBluetoothEnabledByUsrSession(const engine::PreferenceStore& store);
};

} // namespace NetworkCore
