#include "link/manager/NetworkManager.h"

#include "link/discovery/UDPAutomaticServerSearcherTransportProxy.h"
#include "link/logging/Logger.h"
#include "link/transport/InternetReconnectionTransportProxy.h"

#include <openssl/evp.h>

#include <mutex>
#include <stdexcept>

namespace NetworkCore {

namespace {

// Written on the link thread when an authorisation reply arrives, read on the main thread.
struct SessionTokens {
    std::mutex mutex;
    std::string sessionPvaToken;
    std::string sessionPvwTokenSalted3;
    std::string latestAvailablePvaVersion;
};

SessionTokens& Tokens()
{
    static SessionTokens tokens;
    return tokens;
}

void KeepIfNotEmpty(std::string& slot, const std::string& value)
{
    if (!value.empty()) {
        std::lock_guard lock(Tokens().mutex);
        slot = value;
    }
}

std::string Read(const std::string& slot)
{
    std::lock_guard lock(Tokens().mutex);
    return slot;
}

const char* NameOf(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::WiFi: return "WiFi";
    case NetworkConnectionType::Internet: return "Internet";
    case NetworkConnectionType::Bluetooth: return "Bluetooth";
    case NetworkConnectionType::Default: break;
    }
    return "Default";
}

// ASCII: each character outside the 7-bit range (one UTF-8 sequence) becomes "?".
std::string ToAscii(const std::string& text)
{
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            ascii.push_back(static_cast<char>(byte));
        } else if ((byte & 0xC0) != 0x80) {
            ascii.push_back('?');
        }
    }
    return ascii;
}

} // namespace

NetworkManager::NetworkManager(std::string appVersionPva, std::uint32_t uiVersionPva, std::string deviceId,
    ProtocolFactoryTemplate networkFactoryTemplate, bool enableLogging, const engine::IClock& clock, ConnectionKeySettings keySettings)
    : appVersionPva_(std::move(appVersionPva))
    , uiVersionPva_(uiVersionPva)
    , deviceId_(std::move(deviceId))
    , networkFactoryTemplate_(std::move(networkFactoryTemplate))
    , enableLogging_(enableLogging)
    , clock_(clock)
    , keySettings_(std::move(keySettings))
{
    CalculateHWPVAKey();
}

NetworkManager::~NetworkManager() { DisposeCurrentConnection(); }

void NetworkManager::InitializeConnectionType(NetworkConnectionType connection)
{
    Logger::Log(std::string("[InitializeConnectionType]: ") + NameOf(connection));
    lastConnection_ = connection;
    DisposeCurrentConnection();
    CheckFactoryInstantiated();
    protocol_ = factory_->GetProtocol(connection, appVersionPva_, uiVersionPva_, deviceId_, enableLogging_, chain_);
}

void NetworkManager::DisposeCurrentConnection()
{
    hostFoundCallback_ = nullptr;
    if (chain_.internetProxy) {
        chain_.internetProxy->ClearSubscriptions();
    }
    if (protocol_) {
        protocol_->SetServerCallback(nullptr);
        protocol_->SetTransportStatusChanged(nullptr);
    }
    protocol_ = nullptr;
    chain_ = ProtocolFactory::Chain{};
    if (ticking_) {
        retiredFactory_ = std::move(factory_);
    } else {
        factory_.reset();
    }
}

void NetworkManager::CheckFactoryInstantiated()
{
    if (!factory_) {
        factory_ = std::make_unique<ProtocolFactory>(clock_, networkFactoryTemplate_);
    }
}

void NetworkManager::TryConnect(const ServerInfo& host)
{
    currentWifiHost_ = host;
    currentInternetHost_.reset();
    Logger::Log(std::string("[") + NameOf(factory_ ? factory_->ConnectionType() : NetworkConnectionType::Default) + "] TryConnect: "
        + host.address());
    if (protocol_) {
        protocol_->Connect(host.address());
    }
}

void NetworkManager::TryConnect(ConnectionData& data, const std::string& userInputKey)
{
    data.ConnectionKey = CalculateRelayKey(userInputKey);
    Logger::Log("[Internet] TryConnect: " + data.Address);
    currentInternetHost_ = data;
    currentWifiHost_.reset();
    if (protocol_) {
        const ConnectionData copy = data;
        protocol_->Connect(copy);
    }
}

void NetworkManager::TryConnectBluetooth()
{
    currentInternetHost_.reset();
    currentWifiHost_.reset();
    Logger::Log(std::string("[") + NameOf(factory_ ? factory_->ConnectionType() : NetworkConnectionType::Default) + "] TryConnectBluetooth");
    if (protocol_) {
        protocol_->Connect(std::string());
    }
}

void NetworkManager::ReconnectToCurrentHost(ReconnectionTimeoutCallback callback)
{
    Logger::Log(std::string("[ReconnectToCurrentHost]: ") + NameOf(lastConnection_));
    switch (lastConnection_) {
    case NetworkConnectionType::WiFi:
        if (!currentWifiHost_) {
            return;
        }
        if (protocol_) {
            protocol_->Reconnect(currentWifiHost_->address());
        }
        break;
    case NetworkConnectionType::Bluetooth:
        if (protocol_) {
            protocol_->Reconnect(std::string());
        }
        break;
    case NetworkConnectionType::Internet:
        if (!currentInternetHost_) {
            return;
        }
        currentInternetHost_->ConnectionKey = CalculateInternetReconnectionKey();
        if (protocol_) {
            const ConnectionData copy = *currentInternetHost_;
            protocol_->Reconnect(copy);
        }
        break;
    case NetworkConnectionType::Default:
        return;
    }
    SubscribeToReconnectionTimeout(std::move(callback));
}

void NetworkManager::SubscribeToReconnectionTimeout(ReconnectionTimeoutCallback callback)
{
    if (chain_.transport) {
        chain_.transport->ClearSubscriptions();
        chain_.transport->SubscribeToReconnectionTimeout(std::move(callback));
    }
}

void NetworkManager::SubscribeToServerResponse(ServerResponseDelegate callback)
{
    if (protocol_) {
        protocol_->SetServerCallback(std::move(callback));
    }
}

void NetworkManager::SubscribeToTransportStatusChange(TransportStatusChangedDelegate callback)
{
    if (protocol_) {
        protocol_->SetTransportStatusChanged(std::move(callback));
    }
}

void NetworkManager::SubscribeToConnectionFailed(ConnectionFailedCallback callback)
{
    if (chain_.transport) {
        chain_.transport->SubscribeToConnectionFailed(std::move(callback));
    }
}

void NetworkManager::SubscribeToHostAvailable(OnHostAvailableCallback callback) { hostFoundCallback_ = std::move(callback); }

void NetworkManager::StartScanningForHosts()
{
    if (chain_.updBroadcaster) {
        chain_.updBroadcaster->StartSearchingServers([this](const ServerInfo& host) { OnHostFound(host); });
    }
}

void NetworkManager::StopScanningForHosts()
{
    if (chain_.updBroadcaster) {
        chain_.updBroadcaster->StopSearchingServers();
    }
}

void NetworkManager::OnHostFound(const ServerInfo& host)
{
    if (hostFoundCallback_) {
        hostFoundCallback_(host);
    }
}

std::string NetworkManager::ComputeMD5ConnectionString(const std::string& input, const std::string& salt)
{
    const std::string text = ToAscii(input + salt);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 digest failed");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0x0F]);
    }
    return hex;
}

std::string NetworkManager::CalculateHWPVAKey()
{
    hwPvaKey_ = ComputeMD5ConnectionString(keySettings_.HardwareKeySalt, deviceId_);
    return hwPvaKey_;
}

std::string NetworkManager::CalculateRelayKey(const std::string& code) const
{
    return ComputeMD5ConnectionString(ComputeMD5ConnectionString(code, keySettings_.ConnectionKeySalt1), keySettings_.ConnectionKeySalt2);
}

std::string NetworkManager::CalculateInternetReconnectionKey()
{
    CalculateHWPVAKey();
    return CalculateRelayKey(SessionPVAToken() + hwPvaKey_ + SessionPVWTokenSalted3());
}

void NetworkManager::SetSessionPVAToken(const std::string& token) { KeepIfNotEmpty(Tokens().sessionPvaToken, token); }
void NetworkManager::SetSessionPVWTokenSalted3(const std::string& token) { KeepIfNotEmpty(Tokens().sessionPvwTokenSalted3, token); }
void NetworkManager::SetLatestAvailablePvaVersion(const std::string& version) { KeepIfNotEmpty(Tokens().latestAvailablePvaVersion, version); }
std::string NetworkManager::SessionPVAToken() { return Read(Tokens().sessionPvaToken); }
std::string NetworkManager::SessionPVWTokenSalted3() { return Read(Tokens().sessionPvwTokenSalted3); }
std::string NetworkManager::LatestAvailablePvaVersion() { return Read(Tokens().latestAvailablePvaVersion); }

void NetworkManager::ResetSessionTokens()
{
    std::lock_guard lock(Tokens().mutex);
    Tokens().sessionPvaToken.clear();
    Tokens().sessionPvwTokenSalted3.clear();
    Tokens().latestAvailablePvaVersion.clear();
}

void NetworkManager::Tick()
{
    if (!factory_) {
        return;
    }
    ticking_ = true;
    factory_->Tick();
    ticking_ = false;
    retiredFactory_.reset();
}

} // namespace NetworkCore
