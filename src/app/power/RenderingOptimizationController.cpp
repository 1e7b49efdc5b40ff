#include "app/power/RenderingOptimizationController.h"

#include "app/power/IRenderingOptimization.h"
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

RenderingOptimizationController::~RenderingOptimizationController() { Dispose(); }

void RenderingOptimizationController::Initialize()
{
    if (subscribed_) {
        return;
    }
    subscribed_ = true;
    PreloaderStartedEvent::Subscribe(this, &RenderingOptimizationController::OnPreloaderStarted);
    PreloaderEndedEvent::Subscribe(this, &RenderingOptimizationController::OnPreloaderEnded);
    NetworkEvent::Subscribe(this, &RenderingOptimizationController::OnNetworkEvent);
    NetworkConnectionChangedEvent::Subscribe(this, &RenderingOptimizationController::OnNetworkConnectionChanged);
}

void RenderingOptimizationController::Dispose()
{
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    PreloaderStartedEvent::Unsubscribe(this, &RenderingOptimizationController::OnPreloaderStarted);
    PreloaderEndedEvent::Unsubscribe(this, &RenderingOptimizationController::OnPreloaderEnded);
    NetworkEvent::Unsubscribe(this, &RenderingOptimizationController::OnNetworkEvent);
    NetworkConnectionChangedEvent::Unsubscribe(this, &RenderingOptimizationController::OnNetworkConnectionChanged);
}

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
    if (data.Type == NetworkEvent::SignalType::None && !IsPingResponse(data.Data)) {
        renderingOptimization_.TempDisableOptimization();
    }
}

void RenderingOptimizationController::OnNetworkConnectionChanged(const NetworkConnectionChangedEvent::Data& data)
{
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
