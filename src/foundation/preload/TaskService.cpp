#include "foundation/preload/TaskService.h"

#include "engine/loop/Awaitables.h"

namespace PVA::Core::Services {

namespace {

engine::Task<void> RunSteps(TaskService::Procedure method, engine::CancellationToken token)
{
    while (method()) {
        if (token.IsCancellationRequested()) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

} // namespace

TaskService::TaskData TaskService::StartTask(Procedure method) const
{
    auto source = std::make_shared<engine::CancellationSource>();
    engine::Task<void> task = RunSteps(std::move(method), source->Token());
    return TaskData{std::move(source), std::move(task)};
}

} // namespace PVA::Core::Services
