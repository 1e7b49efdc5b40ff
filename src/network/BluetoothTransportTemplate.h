#pragma once

#include "link/manager/ProtocolFactoryTemplate.h"

namespace engine {
class IClock;
class PreferenceStore;
}

namespace PVA::Network {

// The Bluetooth chain's transport maker, from the platform's registered serial-port factory.
class BluetoothTransportTemplate {
public:
    // Once per launch, before the first Bluetooth connection: clears the flag that says the app
    // switched Bluetooth on, then sets the template's maker when the platform has a factory.
    static void Fill(NetworkCore::ProtocolFactoryTemplate& factoryTemplate, const engine::IClock& clock,
        engine::PreferenceStore& preferences);
};

} // namespace PVA::Network
