#pragma once

#include "engine/reactive/Disposable.h"
#include "link/info/EventInfo.h"

#include <functional>

namespace PVA::Network {

// Turns each control action into one desktop event record.
class INetworkControlActionInfoConstructor : public engine::IDisposable {
public:
    using Callback = std::function<void(const NetworkCore::EventInfo&)>;

    ~INetworkControlActionInfoConstructor() override = default;
    // The callback receives every finished record until the subscription ends. Main thread.
    virtual engine::Subscription AddOnEventInfoConstructed(Callback callback) = 0;
};

} // namespace PVA::Network
