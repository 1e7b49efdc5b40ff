#pragma once

#include "engine/loop/Clock.h"
#include "engine/reactive/Disposable.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// Makes independent copies of a control in free places of its parent, one per frame: it waits
// for the parent's facade (at most 25 seconds, then stops without a word), places each copy with
// its facade so the next search sees it, and skips an index without a free place in the same
// frame. Stopped by the control's or the parent's disposal, it disposes what it made.
class ControlCloneJob : public std::enable_shared_from_this<ControlCloneJob> {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Completed = std::function<void(const std::vector<ControlPtr>&)>;
    using Canceled = std::function<void()>;
    // Builds a placed copy's facades under its parent's.
    using FacadeMaker = std::function<void(const ControlPtr& clone, const ControlPtr& parent)>;

    static constexpr engine::Duration ParentWait = std::chrono::seconds(25);

    ControlCloneJob(engine::Scheduler& scheduler, Controllers::GridController& grid, FacadeMaker makeFacade, ControlPtr control, int count,
                    Completed onComplete, Canceled onCanceled);

    // Runs its first step in the next frame.
    void Start();
    bool IsRunning() const { return !frames_.IsDisposed(); }

private:
    void Step();
    void Complete();
    void Cancel();

    engine::Scheduler& scheduler_;
    Controllers::GridController& grid_;
    FacadeMaker makeFacade_;
    ControlPtr control_;
    ControlPtr parent_;
    int count_;
    int next_ = 0;
    Completed onComplete_;
    Canceled onCanceled_;
    engine::Duration started_{};
    bool firstStep_ = true;
    std::vector<ControlPtr> clones_;
    engine::Subscription frames_;
};

} // namespace PVA::Core::Services
