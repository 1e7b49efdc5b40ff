#include "runtime/dynamic/DynamicControlCluster.h"

#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"

#include <algorithm>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;

DynamicControlCluster::DynamicControlCluster(std::shared_ptr<ControlModel> master) : master_(std::move(master))
{
    if (master_) {
        clusterKey_ = master_->Uid();
        controlUid_ = master_->Uid();
        controls_.push_back(master_);
    }
}

void DynamicControlCluster::AddControl(const std::shared_ptr<ControlModel>& control)
{
    if (control && std::find(controls_.begin(), controls_.end(), control) == controls_.end()) {
        controls_.push_back(control);
    }
}

void DynamicControlCluster::RemoveControl(const std::shared_ptr<ControlModel>& control)
{
    if (!control) {
        return;
    }
    const bool isMaster = master_ && (control == master_ || control->Uid() == master_->Uid());
    if (isMaster && !master_->IsDisposed()) {
        return;
    }
    const auto found = std::find(controls_.begin(), controls_.end(), control);
    if (found != controls_.end()) {
        controls_.erase(found);
    }
}

std::shared_ptr<ControlModel> DynamicControlCluster::GetControlByDataId(const std::string& id) const
{
    for (const auto& control : controls_) {
        if (control->DynamicData() && control->DynamicData()->Id() == id) {
            return control;
        }
    }
    return nullptr;
}

void DynamicControlCluster::Dispose()
{
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    isReady_ = false;
    controls_.clear();
}

} // namespace PVA::Control::Dynamic
