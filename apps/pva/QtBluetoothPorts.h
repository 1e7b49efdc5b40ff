#pragma once

#include "link/bluetooth/IBluetoothSerialPortFactory.h"

namespace pva_app {

// The link's Bluetooth serial-port components on Qt Bluetooth; registered for the app's life.
class QtBluetoothPorts final : public NetworkCore::IBluetoothSerialPortFactory {
public:
    QtBluetoothPorts();
    ~QtBluetoothPorts() override;
    QtBluetoothPorts(const QtBluetoothPorts&) = delete;
    QtBluetoothPorts& operator=(const QtBluetoothPorts&) = delete;

    std::unique_ptr<NetworkCore::IBluetoothSerialPort> Create() override;
    bool HasAdapter() const override { return hasAdapter_; }

private:
    bool hasAdapter_;
};

} // namespace pva_app
