#pragma once

#include "model/enums/ControlType.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeStructureObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;

// Matching controls to the child slots of compound macrotypes.
class ControlMacrotypeExtensions {
public:
    // The slot of baseCompoundMacro that the child control fills: among the slots built from the
    // control's own macrotype, the one at the control's position among its same-type siblings.
    // Null when none matches or the control has no parent control.
    static const ControlMacrotypeStructureObject* SelectChildrenMacrotype(const ControlMacrotypeManager& manager,
                                                                         const ControlMacrotype& baseCompoundMacro,
                                                                         const PVA::Core::Models::ControlModel& control);

    // The node's position among the siblings of the same type; -1 when it is not among them.
    template <class Node>
    static std::int32_t PositionAmongSameType(const std::vector<std::shared_ptr<Node>>& siblings, const Node& node,
                                              PVA::Core::Models::ControlType type, PVA::Core::Models::ControlType (Node::*typeOf)() const)
    {
        std::int32_t index = 0;
        for (const auto& sibling : siblings) {
            if (sibling.get() == &node) {
                return index;
            }
            if (((*sibling).*typeOf)() == type) {
                ++index;
            }
        }
        return -1;
    }
};

} // namespace PVA::Network
