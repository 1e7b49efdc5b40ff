/*
 * Puts the engine's Qt serial port behind the link's Bluetooth interfaces. A QtBluetoothPorts
 * object registers itself as the current factory while it lives, and the ports it creates pass
 * their calls on to the Qt port they hold.
 */
#include "QtBluetoothPorts.h"

#include "engine/qt/QtBluetoothSerialPort.h"

namespace pva_app {
namespace {

// The link's view of one Qt serial-port connection.
class QtBluetoothPort final : public NetworkCore::IBluetoothSerialPort {
public:
    void Subscribe(Events events) override
    {
        // The handlers are matched by position, so their order has to follow the Qt port's own;
        // two of the same type swapped would still compile.
        port_.SetHandlers({std::move(events.ConnectStarted), std::move(events.ConnectFailed), std::move(events.AdapterEnabled),
            std::move(events.AdapterDisabled), std::move(events.DeviceConnected), std::move(events.DeviceSelected),
            std::move(events.BytesReceived), std::move(events.DeviceDisconnected)});
    }
    void ClearAllEvents() override { port_.SetHandlers({}); }
    void Initialise() override {}
    bool IsAdapterEnabled() const override { return port_.IsAdapterEnabled(); }
    void EnableAdapter() override { port_.EnableAdapter(); }
    void DisableAdapter() override { port_.DisableAdapter(); }
    void ConnectWithPicker(const std::string& uuid) override { port_.ConnectWithPicker(uuid); }
    void ConnectToAddress(const std::string& uuid, const std::string& address) override { port_.ConnectToAddress(uuid, address); }
    void Disconnect() override { port_.Disconnect(); }
    void Write(const std::vector<std::uint8_t>& bytes) override { port_.Write(bytes); }
    // Not Android: a closed connection is reported at once.
    int ApiLevel() const override { return 0; }

private:
    engine::qt::QtBluetoothSerialPort port_;
};

} // namespace

// The adapter is looked for once, before the factory is registered; HasAdapter repeats that answer
// from then on.
QtBluetoothPorts::QtBluetoothPorts() : hasAdapter_(engine::qt::QtBluetoothSerialPort::HasAdapter())
{
    NetworkCore::IBluetoothSerialPortFactory::SetCurrent(this);
}

QtBluetoothPorts::~QtBluetoothPorts()
{
    // Clears the registration only while it is still this object's, so a factory set later stays
    // in place.
    if (NetworkCore::IBluetoothSerialPortFactory::Current() == this) {
        NetworkCore::IBluetoothSerialPortFactory::SetCurrent(nullptr);
    }
}

std::unique_ptr<NetworkCore::IBluetoothSerialPort> QtBluetoothPorts::Create() { return std::make_unique<QtBluetoothPort>(); }

} // namespace pva_app
