/*
 * Rewrites the caller's pointer in two chained steps, so a slave and its master end at the same
 * control.
 */
#include "model/controls/extensions/ControlModelReplacer.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

using PVA::Control::Dynamic::ControlRole;

void ControlModelReplacer::ReplaceSlaveToParentOfMaster(std::shared_ptr<ControlModel>& model)
{
    if (model && model->ControlRole() == ControlRole::Slave) {
        model = model->MasterControl();
    }
    // Not an else: a slave just replaced by its master must pass this test too.
    if (model && model->ControlRole() == ControlRole::Master) {
        model = model->ParentControl();
    }
}

} // namespace PVA::Core::Models
