#pragma once

#include "engine/reactive/Disposable.h"

#include <memory>

namespace engine {
class Scheduler;
}

namespace PVA::Network {

// Every exception written to the platform log, on whatever thread, becomes a toast with its text,
// raised on the main thread.
class LogService {
public:
    explicit LogService(engine::Scheduler& scheduler);
    ~LogService();
    LogService(const LogService&) = delete;
    LogService& operator=(const LogService&) = delete;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    engine::Subscription logSubscription_;
};

} // namespace PVA::Network
