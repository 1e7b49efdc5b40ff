#pragma once

#include "editor/cloning/ControlCloneJob.h"
#include "model/contracts/IControlsCloneController.h"
#include "runtime/dynamic/DynamicControlCloneJob.h"

#include "engine/scene/Vector2.h"

#include <memory>
#include <string>

namespace engine {
class CancellationSource;
class Scheduler;
} // namespace engine

namespace PVA::GUI {
class ControlFacadeFactory;
} // namespace PVA::GUI

namespace PVA::Core::Services {

// Makes copies of controls: independent ones placed in free cells of the control's parent, one
// per frame (the editor's clone command, a new tab or toggle button), and the slave copies of a
// cloneable master (the editor's dummy highlight). Main thread only.
class ControlsCloneController final : public Models::IControlsCloneController {
public:
    using DynamicJob = Control::Dynamic::DynamicControlCloneJob;
    struct Services {
        engine::Scheduler& scheduler;
        Controllers::GridController& grid;
        // None: copies get no facades and none is waited for by the slave jobs.
        GUI::ControlFacadeFactory* facades = nullptr;
        DynamicJob::Settings dynamicSettings;
    };

    explicit ControlsCloneController(Services services);

    void CloneControl(const ControlPtr& control, int count, CompleteCallback onComplete, CancelCallback onCanceled) override;
    // The slave job for `cloneCount` copies of the master, not started.
    std::shared_ptr<DynamicJob> CloneDynamicControlJob(const ControlPtr& control, int cloneCount, std::shared_ptr<engine::CancellationSource> token,
                                                       DynamicJob::Completed onComplete, DynamicJob::Cancelled onCanceled,
                                                       DynamicJob::Disposed onDisposed) const;

    static bool IsPositionInvalid(engine::Vector2 position) { return position.x == -1 || position.y == -1; }
    // A deep copy with new uids, no parent, no role and no items; none when copying fails.
    static ControlPtr CloneModel(const ControlPtr& baseModel);

    // Replaces how placed copies get their facades (tests).
    void SetFacadeMaker(ControlCloneJob::FacadeMaker maker) { makeFacade_ = std::move(maker); }

private:
    Services services_;
    ControlCloneJob::FacadeMaker makeFacade_;
};

} // namespace PVA::Core::Services
