/*
 * Finds a child's slot by pairing two separate counts: the child's position among siblings of its
 * control type, and the order of the slots that carry its macrotype's uid.
 */
#include "plugins/ControlMacrotypeExtensions.h"

#include "model/controls/ControlModel.h"
#include "plugins/ControlMacrotypeManager.h"

namespace PVA::Network {

const ControlMacrotypeStructureObject* ControlMacrotypeExtensions::SelectChildrenMacrotype(const ControlMacrotypeManager& manager,
                                                                                          const ControlMacrotype& baseCompoundMacro,
                                                                                          const PVA::Core::Models::ControlModel& control)
{
    const auto parent = control.ParentControl();
    if (!parent) {
        return nullptr;
    }
    // The uid depends on the version, so the macrotype is looked up at the control's preset
    // version.
    const auto own = manager.FindMacrotype(control.GetControlType(), control.PresetUiVersion());
    if (!own) {
        return nullptr;
    }
    std::vector<const ControlMacrotypeStructureObject*> matching;
    for (const auto& slot : baseCompoundMacro.children) {
        if (slot.macrotypeUid == own->Uid) {
            matching.push_back(&slot);
        }
    }
    const auto index = PositionAmongSameType(parent->Children(), control, control.GetControlType(),
                                             &PVA::Core::Models::ControlModel::GetControlType);
    // The range check covers both -1 and a surplus child: a third sibling (index 2) with two
    // matching slots gets null.
    return index >= 0 && static_cast<std::size_t>(index) < matching.size() ? matching[static_cast<std::size_t>(index)] : nullptr;
}

} // namespace PVA::Network
