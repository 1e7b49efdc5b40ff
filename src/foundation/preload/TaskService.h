#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"

#include <functional>
#include <memory>

namespace PVA::Core::Services {

// Runs a step-by-step procedure on the main thread, one step per frame.
class TaskService {
public:
    // One step of the procedure; false when the procedure has run out of steps.
    using Procedure = std::function<bool()>;

    struct TaskData {
        std::shared_ptr<engine::CancellationSource> Token;
        // Completes when the procedure ends or is cancelled; fails with the procedure's error.
        engine::Task<void> Awaiter;
    };

    // The first step runs now, then one per frame. After a cancellation exactly one more step
    // runs. Needs a current scheduler.
    TaskData StartTask(Procedure method) const;
};

} // namespace PVA::Core::Services
