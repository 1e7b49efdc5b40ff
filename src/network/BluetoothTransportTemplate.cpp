/*
 * Resets the stored Bluetooth flag, even where no port factory exists, then installs a maker that
 * builds each transport over a newly created port.
 */
#include "network/BluetoothTransportTemplate.h"

#include "link/bluetooth/BluetoothSessionPrefs.h"
#include "link/bluetooth/BluetoothTransportWithHeaders.h"
#include "link/bluetooth/IBluetoothSerialPortFactory.h"

namespace PVA::Network {

void BluetoothTransportTemplate::Fill(
    NetworkCore::ProtocolFactoryTemplate& factoryTemplate, const engine::IClock& clock, engine::PreferenceStore& preferences)
{
    NetworkCore::BluetoothSessionPrefs::SetBTEnabledByUser(preferences, false);
    auto* ports = NetworkCore::IBluetoothSerialPortFactory::Current();
    if (!ports) {
        return;
    }
    // The same frame cap as the TCP chains.
    const std::int32_t maxFrameLength = factoryTemplate.Tcp.MaxFrameLength;
    // The clock, the preferences and the port factory are captured by address and must outlive the
    // template's maker; the frame cap is a copy, so later template changes don't reach it.
    factoryTemplate.BluetoothTransportTemplate = [ports, &clock, &preferences, maxFrameLength]() -> std::unique_ptr<NetworkCore::ITransport> {
        return std::make_unique<NetworkCore::BluetoothTransportWithHeaders>(clock, ports->Create(), preferences, maxFrameLength);
    };
}

} // namespace PVA::Network
