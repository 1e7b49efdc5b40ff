#pragma once

#include "engine/container/Hooks.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "network/events/NetworkEvents.h"
#include "network/events/NetworkConnectionChangedEvent.h"

#include <vector>

namespace PVA::Core::Services {

class IRenderingOptimization;

// Pauses power saving while a preloader runs or a link is up, and wakes the display for every
// desktop message but pings.
class RenderingOptimizationController final : public engine::IInitializable, public engine::IDisposable {
public:
    explicit RenderingOptimizationController(IRenderingOptimization& renderingOptimization);

    void Initialize() override;
    void Dispose() override;

private:
    void OnPreloaderStarted(const Signals::PreloaderStartedEvent::SignalData& data);
    void OnPreloaderEnded(const Signals::PreloaderEndedEvent::SignalData& data);
    void OnNetworkEvent(const Signals::NetworkEvent::SignalData& data);
    void OnNetworkConnectionChanged(const Network::NetworkConnectionChangedEvent::Data& data);

    IRenderingOptimization& renderingOptimization_;
    std::vector<engine::Subscription> events_; // empty until Initialize and after Dispose
};

} // namespace PVA::Core::Services
