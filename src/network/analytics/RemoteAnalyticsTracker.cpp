/*
 * Turns the steps of connecting into analytics events and hands them to the sender for as long as
 * _send is true. The select and attempt steps are called from outside, while success comes from
 * the network status subscription made in the constructor. Success sends its own event and then
 * clears _send, after which Init and SendEvent do nothing.
 */
#include "network/analytics/RemoteAnalyticsTracker.h"

#include "network/NetworkConnectionUtils.h"
#include "network/NetworkConnectionController.h"

namespace PVA::Network {

using NetworkCore::NetworkConnectionType;

// connected_ is declared after sender_ and _send, so both are ready before the callback can use
// them.
RemoteAnalyticsTracker::RemoteAnalyticsTracker(RemoteServer& server)
    : sender_(server), connected_(NetworkConnectionUtils::SubscribeToNetTransportStatusChanged([this](NetworkConnectionStatus status) {
          if (status == NetworkConnectionStatus::Connected) {
              const auto* controller = NetworkConnectionController::Instance();
              // Without a controller the type is Default, so no event goes out, but the analysis
              // still stops.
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

void RemoteAnalyticsTracker::SendFor(NetworkConnectionType type, AnalyticsEventType wifi, AnalyticsEventType bluetooth, AnalyticsEventType internet)
{
    switch (type) {
    case NetworkConnectionType::WiFi: SendEvent(wifi); break;
    case NetworkConnectionType::Bluetooth: SendEvent(bluetooth); break;
    case NetworkConnectionType::Internet: SendEvent(internet); break;
    case NetworkConnectionType::Default: break;
    }
}

void RemoteAnalyticsTracker::OnSelectConnectionType(NetworkConnectionType type)
{
    SendFor(type, AnalyticsEventType::SelectConnectionTypeWiFi, AnalyticsEventType::SelectConnectionTypeBluetooth,
        AnalyticsEventType::SelectConnectionTypeInternet);
}

void RemoteAnalyticsTracker::OnAttemptConnect(NetworkConnectionType type)
{
    SendFor(type, AnalyticsEventType::AtttemptConnectWiFi, AnalyticsEventType::AtttemptConnectBluetooth, AnalyticsEventType::AtttemptConnectInternet);
}

void RemoteAnalyticsTracker::OnSuccessfulConnect(NetworkConnectionType type)
{
    SendFor(type, AnalyticsEventType::SuccessfulConnectWiFi, AnalyticsEventType::SuccessfulConnectBluetooth,
        AnalyticsEventType::SuccessfulConnectInternet);
    // Must follow the send: with _send already false, SendEvent would drop the success event.
    StopAnalyze();
}

} // namespace PVA::Network
