/*
 * Keeps one flag in the preference store it is given and logs each write and read; the Bluetooth
 * transport sets it when the adapter comes on and reads it on destruction.
 */
#include "link/bluetooth/BluetoothSessionPrefs.h"

#include "engine/storage/PreferenceStore.h"
#include "link/logging/Logger.h"

namespace NetworkCore {
namespace {
constexpr const char* kKey = "SetBluetoothEnabledThisSessionByUser";
}

void BluetoothSessionPrefs::SetBTEnabledByUser(engine::PreferenceStore& store, bool toEnabled)
{
    store.SetInt(kKey, toEnabled ? 1 : 0);
    Logger::Log(std::string("BluetoothSessionPrefs: ") + kKey + " = " + (toEnabled ? "true" : "false"));
}

bool BluetoothSessionPrefs::IsBluetoothEnabledByUsrSession(const engine::PreferenceStore& store)
{
    // Exactly 1 counts as true; a stored 2 would read as false.
    const bool enabled = store.GetInt(kKey, 0) == 1;
    Logger::Log(std::string("BluetoothSessionPrefs: ") + kKey + " is " + (enabled ? "true" : "false"));
    return enabled;
}

} // namespace NetworkCore
