#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QBluetoothLocalDevice;
class QBluetoothServiceDiscoveryAgent;
class QBluetoothSocket;
class QObject;

namespace engine::qt {

// A Bluetooth serial-port (RFCOMM) connection through Qt Bluetooth. Its handlers run on the main
// thread, from the Qt events the main loop processes each frame. With no adapter nothing connects.
class QtBluetoothSerialPort {
public:
    struct Handlers {
        std::function<void()> connectStarted;
        std::function<void()> connectFailed;
        std::function<void()> adapterEnabled;
        std::function<void()> adapterDisabled;
        std::function<void()> deviceConnected;
        std::function<void(const std::string&)> deviceSelected;  // "name,address"
        std::function<void(const std::vector<std::uint8_t>&)> bytesReceived;
        std::function<void()> deviceDisconnected;
    };

    QtBluetoothSerialPort();
    ~QtBluetoothSerialPort();
    QtBluetoothSerialPort(const QtBluetoothSerialPort&) = delete;
    QtBluetoothSerialPort& operator=(const QtBluetoothSerialPort&) = delete;

    void SetHandlers(Handlers handlers);
    static bool HasAdapter();
    bool IsAdapterEnabled() const;
    void EnableAdapter();
    void DisableAdapter();
    // The desktop has no system picker: the first device found offering the service is picked.
    void ConnectWithPicker(const std::string& serviceUuid);
    void ConnectToAddress(const std::string& serviceUuid, const std::string& address);
    void Disconnect();
    // Throws std::runtime_error when nothing is connected or the write fails.
    void Write(const std::vector<std::uint8_t>& bytes);

private:
    void Call(const std::function<void()>& handler) const;

    Handlers handlers_;
    std::unique_ptr<QObject> context_;  // the receiver of every connection below; deleted first
    std::unique_ptr<QBluetoothLocalDevice> local_;
    std::unique_ptr<QBluetoothServiceDiscoveryAgent> discovery_;
    std::unique_ptr<QBluetoothSocket> socket_;
    bool powerOnAsked_ = false;
    bool connected_ = false;
};

} // namespace engine::qt
