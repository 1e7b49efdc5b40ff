/*
 * Clears the slave controls out of a widget in two passes, one that gathers them and one that
 * detaches and disposes each.
 */
#include "model/widgets/WidgetDynamicControlDisposeSystem.h"

#include "model/widgets/WidgetExtensions.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

#include <vector>

namespace PVA::Control::Dynamic {

void WidgetDynamicControlDisposeSystem::DisposeDynamicControls(const PVA::Core::Models::IWidget& widget)
{
    // Collected first: removing while walking would skip siblings.
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> slaves;
    PVA::Core::WidgetExtensions::IterateAllControls(widget, [&](const auto& control) {
        if (control->ControlRole() == ControlRole::Slave) {
            slaves.push_back(control);
        }
    });
    for (const auto& slave : slaves) {
        // Detached before disposal, so the parent no longer lists a disposed child; the vector
        // still keeps the slave alive.
        if (const auto parent = slave->ParentControl()) {
            parent->RemoveChildModel(slave);
        }
        slave->Dispose();
    }
}

} // namespace PVA::Control::Dynamic
