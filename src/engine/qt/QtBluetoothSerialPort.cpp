/*
 * Runs a Bluetooth serial link on Qt: adapter power, the search for a service and one RFCOMM
 * socket, with results reported through the handlers. Signals are connected with context_ as their
 * receiver, so destroying it or disconnecting from it silences them. The search only reports a
 * device; connecting to it takes a separate ConnectToAddress call. The connected_ flag decides
 * which socket events are reported and whether Write is allowed.
 */
#include "engine/qt/QtBluetoothSerialPort.h"

#include <QBluetoothAddress>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceDiscoveryAgent>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QObject>

#include <stdexcept>
#include <utility>

namespace engine::qt {

QtBluetoothSerialPort::QtBluetoothSerialPort() : context_(std::make_unique<QObject>())
{
    // Without an adapter local_ stays null, which is what the other methods test.
    if (!HasAdapter()) {
        return;
    }
    local_ = std::make_unique<QBluetoothLocalDevice>();
    QObject::connect(local_.get(), &QBluetoothLocalDevice::hostModeStateChanged, context_.get(),
        [this](QBluetoothLocalDevice::HostMode mode) {
            // Any reported mode change ends the waiting, and IsAdapterEnabled goes back to the
            // real host mode.
            powerOnAsked_ = false;
            Call(mode == QBluetoothLocalDevice::HostPoweredOff ? handlers_.adapterDisabled : handlers_.adapterEnabled);
        });
}

QtBluetoothSerialPort::~QtBluetoothSerialPort()
{
    // No handler may run while the members go.
    context_.reset();
    handlers_ = Handlers{};
}

void QtBluetoothSerialPort::SetHandlers(Handlers handlers) { handlers_ = std::move(handlers); }

bool QtBluetoothSerialPort::HasAdapter() { return !QBluetoothLocalDevice::allDevices().isEmpty(); }

bool QtBluetoothSerialPort::IsAdapterEnabled() const
{
    // Powering on is asynchronous here, where Android pauses the app for its dialog: an asked
    // power-on counts as on until the adapter answers.
    return local_ && (powerOnAsked_ || local_->hostMode() != QBluetoothLocalDevice::HostPoweredOff);
}

void QtBluetoothSerialPort::EnableAdapter()
{
    if (!local_) {
        return;
    }
    // Set before the call, so that a mode change reported from within powerOn clears it and is not
    // overwritten.
    powerOnAsked_ = true;
    local_->powerOn();
}

void QtBluetoothSerialPort::DisableAdapter()
{
    if (local_) {
        local_->setHostMode(QBluetoothLocalDevice::HostPoweredOff);
    }
}

void QtBluetoothSerialPort::ConnectWithPicker(const std::string& serviceUuid)
{
    if (!local_) {
        return;
    }
    discovery_ = std::make_unique<QBluetoothServiceDiscoveryAgent>();
    discovery_->setUuidFilter(QBluetoothUuid(QString::fromStdString(serviceUuid)));
    QObject::connect(discovery_.get(), &QBluetoothServiceDiscoveryAgent::serviceDiscovered, context_.get(),
        [this](const QBluetoothServiceInfo& service) {
            // The first match ends the search.
            discovery_->stop();
            const auto device = service.device();
            if (handlers_.deviceSelected) {
                // An address contains no comma, so it is the part after the last comma even if the
                // device name has some.
                handlers_.deviceSelected((device.name() + "," + device.address().toString()).toStdString());
            }
        });
    discovery_->start(QBluetoothServiceDiscoveryAgent::FullDiscovery);
}

void QtBluetoothSerialPort::ConnectToAddress(const std::string& serviceUuid, const std::string& address)
{
    if (!local_) {
        Call(handlers_.connectFailed);
        return;
    }
    // An earlier link is dropped here without a deviceDisconnected call.
    Disconnect();
    socket_ = std::make_unique<QBluetoothSocket>(QBluetoothServiceInfo::RfcommProtocol);
    QObject::connect(socket_.get(), &QBluetoothSocket::connected, context_.get(), [this] {
        connected_ = true;
        Call(handlers_.deviceConnected);
    });
    QObject::connect(socket_.get(), &QBluetoothSocket::disconnected, context_.get(), [this] {
        // The flag is cleared before the handler runs, so the handler already finds the link down.
        // A socket that closes before it was connected reports nothing here.
        if (std::exchange(connected_, false)) {
            Call(handlers_.deviceDisconnected);
        }
    });
    QObject::connect(socket_.get(), &QBluetoothSocket::errorOccurred, context_.get(), [this](QBluetoothSocket::SocketError) {
        // Until the link is up, an error means the attempt failed; later the end of the link is
        // reported by the disconnected signal.
        if (!connected_) {
            Call(handlers_.connectFailed);
        }
    });
    QObject::connect(socket_.get(), &QBluetoothSocket::readyRead, context_.get(), [this] {
        // RFCOMM is a byte stream, so one read may hold part of a message or several, and the
        // receiver has to find the boundaries.
        const QByteArray data = socket_->readAll();
        if (handlers_.bytesReceived && !data.isEmpty()) {
            handlers_.bytesReceived(std::vector<std::uint8_t>(data.begin(), data.end()));
        }
    });
    // Called before connecting, so that it precedes any outcome, even one reported from within
    // connectToService.
    Call(handlers_.connectStarted);
    socket_->connectToService(QBluetoothAddress(QString::fromStdString(address)), QBluetoothUuid(QString::fromStdString(serviceUuid)));
}

void QtBluetoothSerialPort::Disconnect()
{
    if (discovery_) {
        // Stopped but not destroyed: a deviceSelected handler may call ConnectToAddress, which
        // gets here while the agent is still emitting its signal.
        discovery_->stop();
    }
    if (socket_) {
        // Closed on purpose: no disconnected event for it.
        socket_->disconnect(context_.get());
        socket_->abort();
        socket_.reset();
    }
    // Reset by hand, because the lambda that would clear it has just been disconnected.
    connected_ = false;
}

void QtBluetoothSerialPort::Write(const std::vector<std::uint8_t>& bytes)
{
    if (!socket_ || !connected_) {
        throw std::runtime_error("not connected");
    }
    const auto size = static_cast<qint64>(bytes.size());
    // A full count means that Qt accepted the bytes, not that the other side has received them.
    if (socket_->write(reinterpret_cast<const char*>(bytes.data()), size) != size) {
        throw std::runtime_error(socket_->errorString().toStdString());
    }
}

void QtBluetoothSerialPort::Call(const std::function<void()>& handler) const
{
    // Calling an empty std::function throws, so handlers that were not set are skipped.
    if (handler) {
        handler();
    }
}

} // namespace engine::qt
