/*
 * Drives the copying as a small state machine over frames: each update runs one step, which first
 * waits until the parent can take copies and then works through the indices. The position in the
 * count and the copies made so far stay in the job between frames. The job drops its frame
 * subscription before it calls back or disposes copies, so no later frame repeats that ending.
 */
#include "editor/cloning/ControlCloneJob.h"

#include "editor/cloning/ControlsCloneController.h"
#include "editor/controllers/GridController.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/GridHelper.h"

#include <exception>

namespace PVA::Core::Services {

ControlCloneJob::ControlCloneJob(engine::Scheduler& scheduler, Controllers::GridController& grid, FacadeMaker makeFacade, ControlPtr control,
                                 int count, Completed onComplete, Canceled onCanceled)
    : scheduler_(scheduler), grid_(grid), makeFacade_(std::move(makeFacade)), control_(std::move(control)), count_(count),
      onComplete_(std::move(onComplete)), onCanceled_(std::move(onCanceled))
{
}

// Needs a job owned by a shared pointer, since the callback takes a strong reference to it. That
// reference keeps the job alive without any other owner until the subscription is dropped.
void ControlCloneJob::Start()
{
    // The step holds its own reference: ending the subscription there drops the one that holds the job.
    frames_ = scheduler_.OnUpdate([self = shared_from_this()] {
        const auto keep = self;
        keep->Step();
    });
}

void ControlCloneJob::Step()
{
    if (firstStep_) {
        firstStep_ = false;
        parent_ = control_ ? control_->ParentControl() : nullptr;
        started_ = scheduler_.UnscaledTime();
    }
    // Once a copy exists or an index has passed, the wait and its time limit no longer apply.
    // Giving up in here calls neither callback.
    if (clones_.empty() && next_ == 0) {
        if (!control_ || control_->IsDisposed() || scheduler_.UnscaledTime() - started_ > ParentWait) {
            frames_ = {};
            return;
        }
        if (!parent_) {
            parent_ = control_->ParentControl();
            return;
        }
        if (parent_->IsDisposed()) {
            frames_ = {};
            return;
        }
        if (!parent_->Facade() || parent_->Facade()->IsDisposed()) {
            return;
        }
    }
    // With a count of 3 and no place for index 1, one frame makes copy 0, the next skips 1 and
    // makes 2, and a third finds nothing left and completes.
    for (; next_ < count_; ++next_) {
        if (control_->IsDisposed() || parent_->IsDisposed()) {
            Cancel();
            return;
        }
        const auto place = grid_.GetGridHelper().GetParentGridFreeSpace_OrExpandScroll(control_->OuterSize().Value(), parent_);
        if (ControlsCloneController::IsPositionInvalid(place)) {
            continue;
        }
        auto clone = ControlsCloneController::CloneModel(control_);
        if (!clone) {
            continue;
        }
        grid_.TryChangeGridParent(clone, parent_);
        clone->SetDirty(false);
        clones_.push_back(clone);
        if (makeFacade_) {
            makeFacade_(clone, parent_);
        }
        // The return bypasses the loop's own increment, so the index moves on by hand.
        ++next_;
        return; // one copy per frame
    }
    Complete();
}

// The list handed over can be shorter than the count, even empty, because skipped indices leave no
// entry.
void ControlCloneJob::Complete()
{
    frames_ = {};
    try {
        if (const auto facade = GUI::ControlFacade::Of(*control_)) {
            facade->ReDraw();
        }
        if (onComplete_) {
            onComplete_(clones_);
        }
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string("Cloning a control could not complete: ") + error.what());
    }
}

// The callback runs while the copies still exist; each copy then loses its facade before its
// model.
void ControlCloneJob::Cancel()
{
    frames_ = {};
    if (onCanceled_) {
        onCanceled_();
    }
    for (const auto& clone : clones_) {
        if (const auto facade = GUI::ControlFacade::Of(*clone)) {
            facade->DetachFromParent();
            facade->Dispose();
        }
        if (!clone->IsDisposed()) {
            clone->Dispose();
        }
    }
    clones_.clear();
}

} // namespace PVA::Core::Services
