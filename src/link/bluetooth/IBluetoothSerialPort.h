#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace NetworkCore {

// The platform's Bluetooth serial-port component as the Bluetooth transport needs it. Every event
// is delivered on the main thread.
class IBluetoothSerialPort {
public:
    struct Events {
        std::function<void()> ConnectStarted;
        std::function<void()> ConnectFailed;
        std::function<void()> AdapterEnabled;
        std::function<void()> AdapterDisabled;
        std::function<void()> DeviceConnected;
        // The picked device's name and address joined by a comma.
        std::function<void(const std::string&)> DeviceSelected;
        // Any chunk of the stream, in arrival order.
        std::function<void(const std::vector<std::uint8_t>&)> BytesReceived;
        std::function<void()> DeviceDisconnected;
    };

    virtual ~IBluetoothSerialPort() = default;

    // Replaces the handlers; ClearAllEvents drops them.
    virtual void Subscribe(Events events) = 0;
    virtual void ClearAllEvents() = 0;
    virtual void Initialise() = 0;
    virtual bool IsAdapterEnabled() const = 0;
    // Asks the user to switch the adapter on; the answer comes as AdapterEnabled, or nothing.
    virtual void EnableAdapter() = 0;
    virtual void DisableAdapter() = 0;
    // Lets the user pick a device; the pick comes as DeviceSelected.
    virtual void ConnectWithPicker(const std::string& serviceUuid) = 0;
    virtual void ConnectToAddress(const std::string& serviceUuid, const std::string& address) = 0;
    // Harmless when nothing is open.
    virtual void Disconnect() = 0;
    // Throws std::exception when the bytes cannot be written.
    virtual void Write(const std::vector<std::uint8_t>& bytes) = 0;
    // The platform's API level; the disconnect handling differs from 31 up.
    virtual int ApiLevel() const = 0;
};

} // namespace NetworkCore
