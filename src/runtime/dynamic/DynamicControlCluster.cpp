/*
 * Keeps the membership and state of one cluster. The constructor puts the master in, copies join
 * through AddControl, and an item is found by asking each member for its dynamic data, so there is
 * no separate id table to keep in step. DoneInitializing and Dispose set the flags from which
 * DynamicControlDataStore tells whether a cluster is still initializing.
 */
#include "runtime/dynamic/DynamicControlCluster.h"

#include "model/controls/ControlModel.h"
#include "model/contracts/IControlFacade.h"
#include "presentation/facades/EntityFacade.h"
#include "model/controls/DynamicControlData.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"

#include <algorithm>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;

DynamicControlCluster::DynamicControlCluster(std::shared_ptr<ControlModel> master) : master_(std::move(master))
{
    // A null master leaves the key and the uid empty and the cluster without members.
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
    // A uid match counts as the master too, so another object with the live master's uid is also
    // refused. The erase below goes by object alone, and master_ stays set even after the master
    // has left the list.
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

bool DynamicControlCluster::HasControl(const std::shared_ptr<ControlModel>& control) const
{
    if (!control) {
        return false;
    }
    return std::any_of(controls_.begin(), controls_.end(), [&](const std::shared_ptr<ControlModel>& member) {
        if (member == control || member->Uid() == control->Uid() || member->EqualOrHasChild(control)) {
            return true;
        }
        auto subtree = member->GetChildrenRecursive();
        for (const auto& child : subtree) {
            if (child->Uid() == control->Uid()) {
                return true;
            }
        }
        return false;
    });
}

void DynamicControlCluster::RemoveRawDataFor(const std::string& id)
{
    if (!id.empty() && RawData) {
        RawData->RemoveDynamicModel(id);
    }
}

void DynamicControlCluster::DoneInitializing()
{
    // The ready flag does not depend on the view: a master without an EntityFacade only skips the
    // showing.
    isReady_ = true;
    if (const auto facade = master_ ? std::dynamic_pointer_cast<PVA::GUI::EntityFacade>(master_->Facade()) : nullptr) {
        facade->Show();
    }
}

void DynamicControlCluster::Dispose()
{
    if (isDisposed_) {
        return;
    }
    isDisposed_ = true;
    isReady_ = false;
    // Only the member list is emptied; the master, the key and RawData can still be read after
    // disposal.
    controls_.clear();
}

} // namespace PVA::Control::Dynamic
