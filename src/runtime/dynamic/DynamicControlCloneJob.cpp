/*
 * Builds the slave copies of a master over one or more frames and reports the end through one of
 * three callbacks. Start subscribes Step to the scheduler; each step checks whether to stop, waits
 * for the parent, makes room once and then makes a batch of copies. Every stop deletes the copies
 * made so far and ends the subscription before its callback runs. The subscription keeps the job
 * alive, so the job must be owned by a shared_ptr before Start is called.
 */
#include "runtime/dynamic/DynamicControlCloneJob.h"

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Scheduler.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/GuidText.h"
#include "foundation/view/IApplicationController.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/contracts/IWidget.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/grid/GridHelper.h"
#include "runtime/dynamic/IScrollPanelRefresher.h"

#include <algorithm>
#include <exception>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;
using MerrowinLab::Utils::AppLogger;

namespace {

bool LiveFacade(const ControlModel& control) { return control.Facade() && !control.Facade()->IsDisposed(); }

// Roles, masters and uids of a fresh deep copy, walked beside the tree it was copied from.
bool MakeSlaves(const std::shared_ptr<ControlModel>& base, const std::shared_ptr<ControlModel>& copy,
                const DynamicControlCloneJob::Settings& settings)
{
    copy->SetRole(ControlRole::Slave);
    copy->SetMasterControl(base);
    // Each control in the copied tree gets a fresh uid; its suffix depends on whether that control
    // is itself cloneable, not on its depth.
    copy->SetUid(Core::Services::GuidText::New() + (copy->IsCloneable() ? settings.ChildSuffix : settings.TargetSuffix));
    // Items are the cluster's to give; a copy never shares its master's.
    copy->SetDynamicData(nullptr);
    const auto& baseChildren = base->Children();
    const auto& copyChildren = copy->Children();
    // Copies are paired with their originals by index, so a differing child count would link
    // controls to the wrong masters. The whole copy is given up instead.
    if (baseChildren.size() != copyChildren.size()) {
        return false;
    }
    for (std::size_t i = 0; i < baseChildren.size(); ++i) {
        // The walk changes the base tree too: each child becomes a master, since its copy now
        // refers to it. The role of the topmost base is not set here.
        baseChildren[i]->SetRole(ControlRole::Master);
        if (!MakeSlaves(baseChildren[i], copyChildren[i], settings)) {
            return false;
        }
    }
    return true;
}

} // namespace

DynamicControlCloneJob::DynamicControlCloneJob(engine::Scheduler& scheduler, PVA::GUI::ControlFacadeFactory* facades, Settings settings,
                                               ControlPtr master, int cloneCount, std::shared_ptr<engine::CancellationSource> token,
                                               Completed onComplete, Cancelled onCancelled, Disposed onDisposed)
    : scheduler_(scheduler), facades_(facades), settings_(std::move(settings)), master_(std::move(master)), cloneCount_(cloneCount),
      token_(std::move(token)), onComplete_(std::move(onComplete)), onCancelled_(std::move(onCancelled)), onDisposed_(std::move(onDisposed))
{
}

void DynamicControlCloneJob::Start()
{
    // The job keeps itself alive until its last step; the step holds its own reference, as
    // ending the subscription there drops the callback that holds the job.
    frames_ = scheduler_.OnUpdate([self = shared_from_this()] {
        const auto keep = self;
        keep->Step();
    });
}

DynamicControlCloneJob::ControlPtr DynamicControlCloneJob::CloneDynamicModel(const ControlPtr& base, const Settings& settings)
{
    try {
        auto copy = base ? base->Clone() : nullptr;
        if (!copy || !MakeSlaves(base, copy, settings)) {
            return nullptr;
        }
        // Cleared after MakeSlaves, so nothing set on the copy there leaves it marked dirty.
        copy->SetDirty(false);
        return copy;
    } catch (const std::exception& error) {
        AppLogger::PrintError(std::string("A dynamic copy could not be made: ") + error.what());
        return nullptr;
    }
}

// Wider than the check at the start of a step, as it also covers the widget. It is asked again
// before each copy, and a positive answer ends the job through onDisposed_ rather than
// onCancelled_.
bool DynamicControlCloneJob::Gone() const
{
    const auto widget = master_ ? master_->GetParentWidget() : nullptr;
    return !master_ || master_->IsDisposed() || (parent_ && parent_->IsDisposed()) || (widget && widget->IsDisposed());
}

void DynamicControlCloneJob::Step()
{
    // A job that stops deletes the copies it made in earlier frames.
    const auto cancel = [this](const std::string& reason) {
        DeleteSlaves();
        Finish();
        if (onCancelled_) {
            onCancelled_(reason);
        }
    };
    if (firstStep_) {
        firstStep_ = false;
        parent_ = master_ ? master_->ParentControl() : nullptr;
        // The wait for the parent's facade is timed from the first step, not from the call to
        // Start.
        started_ = scheduler_.UnscaledTime();
    }
    if (!master_ || master_->IsDisposed() || (parent_ && parent_->IsDisposed())) {
        cancel(CancelReasonDisposed);
        return;
    }
    if (token_ && token_->IsCancellationRequested()) {
        cancel(CancelReasonToken);
        return;
    }
    // Without a facade factory an existing parent is enough. The parent is read only in the first
    // step, so a master that had none then waits out the limit and is cancelled.
    const bool parentReady = parent_ && (!facades_ || LiveFacade(*parent_));
    if (!parentReady) {
        if (scheduler_.UnscaledTime() - started_ > settings_.ParentFacadeWait) {
            cancel(CancelReasonParentFacade);
        }
        return;
    }
    // Done once, after the parent is ready and before the first copy is added.
    if (!expanded_) {
        expanded_ = true;
        ExpandParent();
    }
    const auto parentFacade = facades_ ? std::dynamic_pointer_cast<PVA::GUI::EntityFacade>(parent_->Facade()) : nullptr;
    // For 100 copies at 40 per frame the ends are 40, 80 and 100, so three frames. The lower bound
    // of 1 keeps the job moving when the setting is zero or negative.
    const int frameEnd = std::min(cloneCount_, made_ + std::max(1, settings_.CopiesPerFrame));
    for (; made_ < frameEnd; ++made_) {
        if (Gone()) {
            DeleteSlaves();
            Finish();
            if (onDisposed_) {
                onDisposed_();
            }
            return;
        }
        if (token_ && token_->IsCancellationRequested()) {
            cancel(CancelReasonToken);
            return;
        }
        auto slave = CloneDynamicModel(master_, settings_);
        if (!slave) {
            // A failed copy still counts towards made_ and is not tried again, so the completed
            // list can be shorter than cloneCount_.
            continue;
        }
        slave->SetParent(parent_);
        parent_->AddChildModel(slave);
        // Recorded before its facades are made, so a later stop deletes this copy too.
        slaves_.push_back(slave);
        if (parentFacade && facades_) {
            facades_->SetFacadeRecursive(slave, parentFacade);
        }
    }
    // A count of zero passes straight through here and completes with an empty list, once the
    // parent is ready.
    if (made_ < cloneCount_) {
        return;
    }
    // Ends the subscription first, so IsRunning is already false when onComplete_ is called. The
    // reference held by the frame callback keeps the job alive until this step returns.
    Finish();
    if (settings_.Refresher && parent_->IsScrollable().Value()) {
        settings_.Refresher->RefreshScrollPanel(parent_);
    }
    // The list starts at its first row, whatever the scroll was before the copies came.
    if (parent_->Facade()) {
        parent_->Facade()->NormalizeScrollPosition(parent_->ScrollOrientation());
    }
    if (onComplete_) {
        onComplete_(slaves_);
    }
}

void DynamicControlCloneJob::ExpandParent() const
{
    if (!settings_.Grid) {
        return;
    }
    // Room for the copies and the master, each of the master's size (the master may still be
    // hidden, waiting for its items): a scroll panel is first set back to what it shows, then
    // grown along its scroll direction.
    const auto size = master_->OuterSize().Value();
    settings_.Grid->AutoResizeScrollPanelToDefault(parent_, parent_->ScrollOrientation(), size, cloneCount_ + 1);
    settings_.Grid->TryExpandScrollPanel(parent_, parent_->ScrollOrientation(), size, cloneCount_ + 1);
}

void DynamicControlCloneJob::Finish() { frames_ = {}; }

void DynamicControlCloneJob::DeleteSlaves()
{
    // With an application controller the deletion goes through it. Without one, each copy is
    // unlinked from its parent and then disposed here, unless it is disposed already.
    auto* application = Core::Controllers::IApplicationController::Instance();
    for (const auto& slave : slaves_) {
        if (application) {
            application->DeleteControl(slave);
        } else if (!slave->IsDisposed()) {
            if (const auto parent = slave->ParentControl()) {
                parent->RemoveChildModel(slave);
            }
            slave->Dispose();
        }
    }
    // Emptied so that a repeated call finds nothing to delete.
    slaves_.clear();
}

} // namespace PVA::Control::Dynamic
