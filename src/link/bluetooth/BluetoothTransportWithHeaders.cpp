/*
 * Carries framed messages over a Bluetooth serial port. Connect and Reconnect only start an
 * attempt; the port's events report how it goes, and Tick runs the timeouts. An attempt goes
 * straight to the remembered device or through the picker, whose choice OnDeviceSelected then
 * connects to. OnDeviceConnected sets the status to Connected, which both timers take as success.
 * Incoming bytes pass through MsgBuffer to serverCallback. The remembered device is shared by all
 * instances in the process.
 */
#include "link/bluetooth/BluetoothTransportWithHeaders.h"

#include "link/bluetooth/BluetoothSessionPrefs.h"
#include "link/logging/Logger.h"

#include <chrono>
#include <exception>

namespace NetworkCore {
namespace {

// A timer gathers frame time up to its step in seconds, then adds kTimerStep to a counter checked
// against kTimerLimit. Both need 30 steps (30 x 1000 = 30000), so connecting gives up after about
// 30 seconds and reconnecting after about 60.
constexpr float kConnectStepSeconds = 1.0f;
constexpr float kReconnectStepSeconds = 2.0f;
constexpr float kTimerStep = 1000;
constexpr float kTimerLimit = 30000;

// Main thread only, like every entry point of the transport.
BluetoothTransportWithHeaders::RememberedDevice g_remembered;

} // namespace

BluetoothTransportWithHeaders::BluetoothTransportWithHeaders(
    const engine::IClock& clock, std::unique_ptr<IBluetoothSerialPort> port, engine::PreferenceStore& preferences,
    std::int32_t maxFrameLength)
    : clock_(clock), port_(std::move(port)), preferences_(preferences), maxFrameLength_(maxFrameLength), MsgBuffer(maxFrameLength)
{
    port_->ClearAllEvents();
    IBluetoothSerialPort::Events events;
    events.ConnectStarted = [] {};
    events.ConnectFailed = [this] { OnConnectFailed(); };
    events.AdapterEnabled = [this] { OnAdapterEnabled(); };
    events.AdapterDisabled = [this] { OnAdapterDisabled(); };
    events.DeviceConnected = [this] { OnDeviceConnected(); };
    events.DeviceSelected = [this](const std::string& text) { OnDeviceSelected(text); };
    events.BytesReceived = [this](const Bytes& bytes) { OnBytesReceived(bytes); };
    events.DeviceDisconnected = [this] { OnDeviceDisconnected(); };
    // The handlers are in place before Initialise, so an event raised during it is not lost.
    port_->Subscribe(std::move(events));
    port_->Initialise();
}

BluetoothTransportWithHeaders::~BluetoothTransportWithHeaders()
{
    // The handlers capture this, so they go first: the disconnect below must not call back into an
    // object being destroyed.
    port_->ClearAllEvents();
    port_->Disconnect();
    // Bluetooth the app switched on goes off with the link; Bluetooth the user had on stays on.
    if (BluetoothSessionPrefs::IsBluetoothEnabledByUsrSession(preferences_) && port_->IsAdapterEnabled()) {
        port_->DisableAdapter();
    }
}

const BluetoothTransportWithHeaders::RememberedDevice& BluetoothTransportWithHeaders::Remembered() { return g_remembered; }

void BluetoothTransportWithHeaders::ResetRemembered() { g_remembered = RememberedDevice{}; }

// The host is ignored, and 0 means only that the attempt was started. With the adapter off, this
// just asks for it to be switched on; OnAdapterEnabled carries the attempt on, while
// TickInitializing watches for an adapter that stays off.
int BluetoothTransportWithHeaders::Connect(const std::string&)
{
    if (!port_->IsAdapterEnabled()) {
        port_->EnableAdapter();
        _isInitializing = true;
        return 0;
    }
    port_->Disconnect();
    StartConnectTimer();
    if (g_remembered.address.empty()) {
        port_->ConnectWithPicker(_serialPortProfileUUID);
    } else {
        // The connect timer checks the name of the device being connected.
        _hostName = g_remembered.name;
        _hostAddressData = g_remembered.address;
        port_->ConnectToAddress(_serialPortProfileUUID, g_remembered.address);
    }
    return 0;
}

int BluetoothTransportWithHeaders::Connect(const ConnectionData&) { return 0; }

// Runs an ordinary Connect with the reconnect timer on top, so the connect timer can report a
// failure while the reconnect timer is still counting.
int BluetoothTransportWithHeaders::Reconnect(const std::string& host)
{
    _reconnectionTimer = 0;
    _reconnectionTimerAccumulator = 0;
    _isReconnecting = true;
    return Connect(host);
}

int BluetoothTransportWithHeaders::Reconnect(const ConnectionData&) { return 0; }

int BluetoothTransportWithHeaders::ReconnectTimeout()
{
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    // The loop runs over a copy, so a handler may subscribe or clear subscriptions without
    // breaking it.
    const auto handlers = _onReconnectionTimeout;
    for (const auto& handler : handlers) {
        handler();
    }
    return 0;
}

int BluetoothTransportWithHeaders::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback)
{
    _onReconnectionTimeout.push_back(std::move(callback));
    return 0;
}

int BluetoothTransportWithHeaders::ClearSubscriptions()
{
    _onReconnectionTimeout.clear();
    return 0;
}

// The remembered device is kept, so the next Connect can go straight back to it without the
// picker.
int BluetoothTransportWithHeaders::Disconnect()
{
    if (port_->IsAdapterEnabled()) {
        port_->Disconnect();
    }
    _hostName.clear();
    return 0;
}

ETransportStatus BluetoothTransportWithHeaders::GetTransportStatus() { return TransportStatus(); }

ITransport::EServerSearchMode BluetoothTransportWithHeaders::GetServerSearchMode() { return EServerSearchMode::NONE; }

std::string BluetoothTransportWithHeaders::GetServerHost() { return _hostName; }

// A std::exception from framing or writing is logged and becomes a return of 1; the transport
// status stays as it was.
int BluetoothTransportWithHeaders::Send(const Bytes& data)
{
    try {
        port_->Write(EncodeFrame(data));
    } catch (const std::exception& error) {
        Logger::LogError(std::string("Send Bluetooth Error ") + error.what() + " ");
        return 1;
    }
    return 0;
}

void BluetoothTransportWithHeaders::DropLink()
{
    port_->Disconnect();
    MsgBuffer = FrameReader(maxFrameLength_);
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
}

void BluetoothTransportWithHeaders::OnConnectFailed()
{
    // With the device forgotten, the next Connect opens the picker instead of trying the same
    // address again.
    g_remembered = RememberedDevice{};
    Logger::LogNetwork("BluetoothTransportWithHeaders -> FailConnectToServer");
    port_->Disconnect();
    RaiseFailedToConnect();
}

void BluetoothTransportWithHeaders::OnAdapterEnabled()
{
    // The destructor reads this flag to decide whether to switch the adapter off again.
    BluetoothSessionPrefs::SetBTEnabledByUser(preferences_, true);
    port_->Disconnect();
    StartConnectTimer();
    port_->ConnectWithPicker(_serialPortProfileUUID);
}

void BluetoothTransportWithHeaders::OnAdapterDisabled()
{
    if (port_->ApiLevel() < 31) {
        g_remembered = RememberedDevice{};
    }
    Logger::LogNetwork("BluetoothTransportWithHeaders -> BtAdapterDisabled");
}

void BluetoothTransportWithHeaders::OnDeviceSelected(const std::string& nameAndAddress)
{
    // Splits at the first comma: "Meter,A1" gives the name "Meter" and the address "A1". Without a
    // comma the whole text is the name and the address is empty.
    const auto comma = nameAndAddress.find(',');
    _hostName = nameAndAddress.substr(0, comma);
    _hostAddressData = comma == std::string::npos ? std::string() : nameAndAddress.substr(comma + 1);
    port_->ConnectToAddress(_serialPortProfileUUID, _hostAddressData);
}

void BluetoothTransportWithHeaders::OnDeviceConnected()
{
    // Only a connect that succeeded is remembered; the name and address were set by Connect or
    // OnDeviceSelected.
    g_remembered = RememberedDevice{_hostName, _hostAddressData};
    // A new stream: nothing of an earlier connection's last frame belongs to it.
    MsgBuffer = FrameReader(maxFrameLength_);
    ChangeTransportStatus(ETransportStatus::ETransportStatus_Connected);
}

void BluetoothTransportWithHeaders::OnBytesReceived(const Bytes& bytes)
{
    CountReceivedBytes(bytes.size());
    const auto result = MsgBuffer.Feed(bytes.data(), bytes.size(), [this](Bytes&& frame) { serverCallback.Invoke(frame); });
    if (result != FrameReader::Result::Ok) {
        // A bad length would otherwise hold the link while its buffer grows.
        Logger::LogError("BluetoothTransportWithHeaders: bad frame length " + std::to_string(MsgBuffer.DataSize()) + "; dropping the link");
        // Comes after the log line, because DropLink replaces the reader whose DataSize is logged.
        DropLink();
    }
}

void BluetoothTransportWithHeaders::OnDeviceDisconnected()
{
    _hostName.clear();
    _hostAddressData.clear();
    // From level 31 up, the status and the remembered device are left as they are here.
    if (port_->ApiLevel() < 31) {
        g_remembered = RememberedDevice{};
        ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    }
}

// Starting again discards the time already counted, so a new attempt gets the full limit.
void BluetoothTransportWithHeaders::StartConnectTimer()
{
    _isConnecting = true;
    _connectionTimer = 0;
    _connectionTimerAccumulator = 0;
}

void BluetoothTransportWithHeaders::StopConnectTimer()
{
    _isConnecting = false;
    _connectionTimer = 0;
    _connectionTimerAccumulator = 0;
}

void BluetoothTransportWithHeaders::RaiseFailedToConnect()
{
    RaiseConnectionFailed(Utils::ConnectionStatusData{Utils::ConnectionStatusType::FailedToConnect});
}

// Any status other than NotConnected and None counts as linked and ends the timers.
bool BluetoothTransportWithHeaders::IsUnlinked() const
{
    const auto status = TransportStatus();
    return status == ETransportStatus::ETransportStatus_NotConnected || status == ETransportStatus::ETransportStatus_None;
}

void BluetoothTransportWithHeaders::Tick()
{
    const engine::Duration now = clock_.Now();
    // The first tick has no earlier one to measure from and counts as 0 seconds.
    const float frameTime = ticked_ ? std::chrono::duration<float>(now - lastTick_).count() : 0.0f;
    ticked_ = true;
    lastTick_ = now;
    // Order matters: a true result from either step ends the tick, and the reconnect timer then
    // gets none of this frame's time.
    if (TickInitializing() || TickConnectTimer(frameTime)) {
        return;
    }
    TickReconnectTimer(frameTime);
}

bool BluetoothTransportWithHeaders::TickInitializing()
{
    if (!_isInitializing) {
        return false;
    }
    _initializingCounterAccumulator += 1;
    // Counts ticks, not seconds: the first tick only raises the counter to 1, the second makes it
    // 2, resets it and looks at the adapter.
    if (_initializingCounterAccumulator <= 1) {
        return false;
    }
    _initializingCounterAccumulator = 0;
    if (port_->IsAdapterEnabled()) {
        return false;
    }
    _isInitializing = false;
    ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    RaiseFailedToConnect();
    return true;
}

bool BluetoothTransportWithHeaders::TickConnectTimer(float frameTime)
{
    if (!_isConnecting) {
        return false;
    }
    _connectionTimerAccumulator += frameTime;
    if (_connectionTimerAccumulator < kConnectStepSeconds) {
        return false;
    }
    // Set to zero rather than reduced by the step, so a single 5-second frame still counts as one
    // step and the limit is a minimum.
    _connectionTimerAccumulator = 0;
    if (!IsUnlinked()) {
        StopConnectTimer();
        return true;
    }
    _connectionTimer += kTimerStep;
    if (_connectionTimer < kTimerLimit) {
        return false;
    }
    StopConnectTimer();
    // The picker has the whole connect time; no device picked by then is a failed connect.
    if (_hostName.empty()) {
        ChangeTransportStatus(ETransportStatus::ETransportStatus_NotConnected);
    }
    RaiseFailedToConnect();
    // False even after a failure, so the reconnect timer still receives this frame's time.
    return false;
}

void BluetoothTransportWithHeaders::TickReconnectTimer(float frameTime)
{
    if (!_isReconnecting) {
        return;
    }
    _reconnectionTimerAccumulator += frameTime;
    if (_reconnectionTimerAccumulator < kReconnectStepSeconds) {
        return;
    }
    _reconnectionTimerAccumulator = 0;
    if (!IsUnlinked()) {
        _isReconnecting = false;
        return;
    }
    _reconnectionTimer += kTimerStep;
    if (_reconnectionTimer >= kTimerLimit) {
        // Cleared before the handlers run, so a handler that calls Reconnect starts a new count
        // that is not switched off afterwards.
        _isReconnecting = false;
        ReconnectTimeout();
    }
}

} // namespace NetworkCore
