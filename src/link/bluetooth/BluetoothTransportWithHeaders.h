#pragma once

#include "engine/loop/Clock.h"
#include "link/bluetooth/IBluetoothSerialPort.h"
#include "link/transport/FrameReader.h"
#include "link/transport/ITransport.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class PreferenceStore;
}

namespace NetworkCore {

// The Bluetooth chain's transport: the link's frames over the serial-port profile of the platform's
// Bluetooth component. Main thread only: the calls, the component's events and the per-frame tick.
class BluetoothTransportWithHeaders final : public ITransport {
public:
    static constexpr const char* _serialPortProfileUUID = "00001101-0000-1000-8000-00805F9B34FB";
    static constexpr int MsgHeaderSize = 4;

    // Owns its platform component, so a chain torn down late cannot drop a newer chain's handlers.
    // maxFrameLength: longer (or negative) frames drop the link, as on TCP.
    BluetoothTransportWithHeaders(const engine::IClock& clock, std::unique_ptr<IBluetoothSerialPort> port, engine::PreferenceStore& preferences,
        std::int32_t maxFrameLength);
    ~BluetoothTransportWithHeaders() override;

    int Connect(const std::string& host) override;
    int Connect(const ConnectionData& data) override;
    int Reconnect(const std::string& host) override;
    int Reconnect(const ConnectionData& data) override;
    int ReconnectTimeout() override;
    int SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback) override;
    int ClearSubscriptions() override;
    int Disconnect() override;
    ETransportStatus GetTransportStatus() override;
    EServerSearchMode GetServerSearchMode() override;
    std::string GetServerHost() override;
    int Send(const Bytes& data) override;
    void Tick() override;
    void DropLink() override;

    // The device of the last connect that succeeded in this process, kept in memory only.
    struct RememberedDevice {
        std::string name;
        std::string address;
    };
    static const RememberedDevice& Remembered();
    // Forgets it. For tests.
    static void ResetRemembered();

private:
    void OnConnectFailed();
    void OnAdapterEnabled();
    void OnAdapterDisabled();
    void OnDeviceSelected(const std::string& nameAndAddress);
    void OnDeviceConnected();
    void OnBytesReceived(const Bytes& bytes);
    void OnDeviceDisconnected();

    void StartConnectTimer();
    void StopConnectTimer();
    void RaiseFailedToConnect();
    bool IsUnlinked() const;
    // True when the tick must end here.
    bool TickInitializing();
    bool TickConnectTimer(float frameTime);
    void TickReconnectTimer(float frameTime);

    const engine::IClock& clock_;
    std::unique_ptr<IBluetoothSerialPort> port_;
    engine::PreferenceStore& preferences_;
    const std::int32_t maxFrameLength_;

    std::string _hostName;
    std::string _hostAddressData;
    bool _isInitializing = false;
    float _initializingCounterAccumulator = 0;
    bool _isConnecting = false;
    float _connectionTimer = 0;
    float _connectionTimerAccumulator = 0;
    bool _isReconnecting = false;
    float _reconnectionTimer = 0;
    float _reconnectionTimerAccumulator = 0;
    std::vector<ReconnectionTimeoutCallback> _onReconnectionTimeout;
    FrameReader MsgBuffer;
    bool ticked_ = false;
    engine::Duration lastTick_{};
};

} // namespace NetworkCore
