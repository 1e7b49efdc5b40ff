/*
 * Turns application events into calls on one IRenderingOptimization and keeps no state but its
 * subscriptions. Initialize hooks a handler to each event and Dispose drops them together, so
 * events take effect between the two calls. Preloader and connection events stop or start power
 * saving as a whole, while network messages and toasts just ask for a wake through
 * TempDisableOptimization.
 */
#include "app/power/RenderingOptimizationController.h"

#include "app/power/IRenderingOptimization.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "link/session/ServerCallbackInfo.h"

#include <memory>

namespace PVA::Core::Services {

using Network::NetworkConnectionChangedEvent;
using NetworkCore::EServerCallbackInfoType;
using NetworkCore::NetworkConnectionType;
using NetworkCore::ServerCallbackInfo;
using Signals::NetworkEvent;
using Signals::PreloaderEndedEvent;
using Signals::PreloaderStartedEvent;

namespace {

// The payload is type-erased and may hold a shared pointer to a const or to a non-const object;
// these are different types, so both are tried. Another payload, or a null pointer, leaves info
// null and counts as no ping.
bool IsPingResponse(const Signals::AnyObject& data)
{
    const ServerCallbackInfo* info = nullptr;
    if (const auto* shared = data.Get<std::shared_ptr<const ServerCallbackInfo>>()) {
        info = shared->get();
    } else if (const auto* mutableShared = data.Get<std::shared_ptr<ServerCallbackInfo>>()) {
        info = mutableShared->get();
    }
    return info && info->ServerCallbackInfoType() == EServerCallbackInfoType::EServerCallbackInfoType_PingResponse;
}

} // namespace

RenderingOptimizationController::RenderingOptimizationController(IRenderingOptimization& renderingOptimization)
    : renderingOptimization_(renderingOptimization)
{
}

void RenderingOptimizationController::Initialize()
{
    // A second call while subscribed does nothing; without this check each event would run its
    // handler twice. Once Dispose has emptied the list, Initialize can subscribe again.
    if (!events_.empty()) {
        return;
    }
    events_.push_back(PreloaderStartedEvent::SubscribeToken([this](const auto& data) { OnPreloaderStarted(data); }));
    events_.push_back(PreloaderEndedEvent::SubscribeToken([this](const auto& data) { OnPreloaderEnded(data); }));
    events_.push_back(NetworkEvent::SubscribeToken([this](const auto& data) { OnNetworkEvent(data); }));
    events_.push_back(NetworkConnectionChangedEvent::SubscribeToken([this](const auto& data) { OnNetworkConnectionChanged(data); }));
    // A toast raised with no input or message around it (a wait that ran out) is drawn too.
    events_.push_back(Signals::CreateToastEvent::SubscribeToken([this](const auto&) { renderingOptimization_.TempDisableOptimization(); }));
}

void RenderingOptimizationController::Dispose() { events_.clear(); }

void RenderingOptimizationController::OnPreloaderStarted(const PreloaderStartedEvent::SignalData&)
{
    renderingOptimization_.StopOptimization();
}

void RenderingOptimizationController::OnPreloaderEnded(const PreloaderEndedEvent::SignalData&)
{
    renderingOptimization_.StartOptimization();
}

void RenderingOptimizationController::OnNetworkEvent(const NetworkEvent::SignalData& data)
{
    // A ping answer or another signal type leaves the display as it is, so pings alone cannot keep
    // it lit.
    if (data.Type == NetworkEvent::SignalType::None && !IsPingResponse(data.Data)) {
        renderingOptimization_.TempDisableOptimization();
    }
}

void RenderingOptimizationController::OnNetworkConnectionChanged(const NetworkConnectionChangedEvent::Data& data)
{
    // Default stands for no link, so power saving resumes; a value outside these four changes
    // nothing.
    switch (data.NewConnectionType) {
    case NetworkConnectionType::Default:
        renderingOptimization_.StartOptimization();
        break;
    case NetworkConnectionType::WiFi:
    case NetworkConnectionType::Bluetooth:
    case NetworkConnectionType::Internet:
        renderingOptimization_.StopOptimization();
        break;
    }
}

} // namespace PVA::Core::Services
