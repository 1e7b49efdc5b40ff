/*
 * Starts the jobs that copy controls and supplies the model copy they place. An independent copy
 * runs on its own once started, while a slave job is handed back for the caller to start. The way
 * copies get their facades is chosen once, in the constructor, and passed to each independent job.
 */
#include "editor/cloning/ControlsCloneController.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlModel.h"
#include "model/services/LegacyNetworkHelper.h"
#include "presentation/facades/ControlFacadeFactory.h"
#include "presentation/facades/EntityFacade.h"

#include <exception>

namespace PVA::Core::Services {

ControlsCloneController::ControlsCloneController(Services services) : services_(std::move(services))
{
    if (auto* facades = services_.facades) {
        // Captures the factory and not the controller, so a job may outlast the controller but not
        // the factory. A parent whose facade is of another kind leaves the copy without one.
        makeFacade_ = [facades](const ControlPtr& clone, const ControlPtr& parent) {
            if (const auto parentFacade = std::dynamic_pointer_cast<GUI::EntityFacade>(parent->Facade())) {
                facades->SetFacadeRecursive(clone, parentFacade);
            }
        };
    }
}

void ControlsCloneController::CloneControl(const ControlPtr& control, int count, CompleteCallback onComplete, CancelCallback onCanceled)
{
    // No handle is kept: the running job holds itself through its frame subscription.
    std::make_shared<ControlCloneJob>(services_.scheduler, services_.grid, makeFacade_, control, count, std::move(onComplete),
                                      std::move(onCanceled))
        ->Start();
}

std::shared_ptr<ControlsCloneController::DynamicJob> ControlsCloneController::CloneDynamicControlJob(
    const ControlPtr& control, int cloneCount, std::shared_ptr<engine::CancellationSource> token, DynamicJob::Completed onComplete,
    DynamicJob::Cancelled onCanceled, DynamicJob::Disposed onDisposed) const
{
    return std::make_shared<DynamicJob>(services_.scheduler, services_.facades, services_.dynamicSettings, control, cloneCount, std::move(token),
                                        std::move(onComplete), std::move(onCanceled), std::move(onDisposed));
}

ControlsCloneController::ControlPtr ControlsCloneController::CloneModel(const ControlPtr& baseModel)
{
    try {
        // A null base and a failed copy both give null, which the clone job treats as a skipped
        // index, so the remaining copies still get their turn.
        auto clone = baseModel ? baseModel->Clone() : nullptr;
        if (!clone) {
            return nullptr;
        }
        clone->SetParent(nullptr);
        // The root and its descendants are treated alike: a control with three descendants takes
        // four new uids.
        for (const auto& control : clone->GetChildrenAndSelfRecursive()) {
            control->SetUid(LegacyNetworkHelper::GetUId());
            control->SetRole(Control::Dynamic::ControlRole::None);
            control->SetDynamicData(nullptr);
        }
        return clone;
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintError(std::string("A control could not be cloned: ") + error.what());
        return nullptr;
    }
}

} // namespace PVA::Core::Services
