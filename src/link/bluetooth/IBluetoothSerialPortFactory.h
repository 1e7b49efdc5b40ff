#pragma once

#include "link/bluetooth/IBluetoothSerialPort.h"

#include <memory>

namespace NetworkCore {

// Makes the platform's Bluetooth serial-port components, one per Bluetooth chain. The platform
// host registers the one it has; without one there is no Bluetooth chain.
class IBluetoothSerialPortFactory {
public:
    virtual ~IBluetoothSerialPortFactory() = default;

    virtual std::unique_ptr<IBluetoothSerialPort> Create() = 0;
    // False on a machine without a Bluetooth adapter.
    virtual bool HasAdapter() const = 0;

    // The registered factory or null. Main thread; it outlives every chain built while registered.
    static IBluetoothSerialPortFactory* Current();
    static void SetCurrent(IBluetoothSerialPortFactory* factory);
};

} // namespace NetworkCore
