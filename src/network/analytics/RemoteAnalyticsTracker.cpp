#include "network/analytics/RemoteAnalyticsTracker.h"

#include "network/NetworkConnectionUtils.h"
#include "network/NetworkConnectionController.h"

namespace PVA::Network {

using NetworkCore::NetworkConnectionType;

RemoteAnalyticsTracker::RemoteAnalyticsTracker(RemoteServer& server)
    : sender_(server), connected_(NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](NetworkConnectionStatus status) {
          if (status == NetworkConnectionStatus::Connected) {
              const auto* controller = NetworkConnectionController::Instance();
              OnSuccessfulConnect(controller ? controller->ActiveConnectionType() : NetworkConnectionType::Default);
          }
      }))
{
}

void RemoteAnalyticsTracker::Init()
{
    if (_send) {
        sender_.Init();
        SendEvent(AnalyticsEventType::ApplicationEnter);
    }
}

void RemoteAnalyticsTracker::SendEvent(AnalyticsEventType type)
{
    if (_send) {
        sender_.SendEvent(type);
    }
}

void RemoteAnalyticsTracker::OnSelectConnectionType(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::WiFi: SendEvent(AnalyticsEventType::SelectConnectionTypeWiFi); break;
    case NetworkConnectionType::Bluetooth: SendEvent(AnalyticsEventType::SelectConnectionTypeBluetooth); break;
    case NetworkConnectionType::Internet: SendEvent(AnalyticsEventType::SelectConnectionTypeInternet); break;
    case NetworkConnectionType::Default: break;
    }
}

void RemoteAnalyticsTracker::OnAttemptConnect(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::WiFi: SendEvent(AnalyticsEventType::AtttemptConnectWiFi); break;
    case NetworkConnectionType::Bluetooth: SendEvent(AnalyticsEventType::AtttemptConnectBluetooth); break;
    case NetworkConnectionType::Internet: SendEvent(AnalyticsEventType::AtttemptConnectInternet); break;
    case NetworkConnectionType::Default: break;
    }
}

void RemoteAnalyticsTracker::OnSuccessfulConnect(NetworkConnectionType type)
{
    switch (type) {
    case NetworkConnectionType::Internet: SendEvent(AnalyticsEventType::SuccessfulConnectInternet); break;
    case NetworkConnectionType::Bluetooth: SendEvent(AnalyticsEventType::SuccessfulConnectBluetooth); break;
    case NetworkConnectionType::WiFi: SendEvent(AnalyticsEventType::SuccessfulConnectWiFi); break;
    case NetworkConnectionType::Default: break;
    }
    StopAnalyze();
}

} // namespace PVA::Network
