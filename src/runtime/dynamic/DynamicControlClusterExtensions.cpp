/*
 * Passes each control of a cluster, the master included, to TryApplyDynamicAttributeData; items
 * must be assigned to the controls before this runs.
 */
#include "runtime/dynamic/DynamicControlClusterExtensions.h"

#include "model/controls/extensions/ControlModelExtensions.h"
#include "runtime/dynamic/DynamicControlCluster.h"

namespace PVA::Control::Dynamic {

void DynamicControlClusterExtensions::ApplyDynamicDataToAttributes(const DynamicControlCluster& cluster)
{
    for (const auto& control : cluster.Controls()) {
        Core::Models::ControlModelExtensions::TryApplyDynamicAttributeData(control);
    }
}

} // namespace PVA::Control::Dynamic
