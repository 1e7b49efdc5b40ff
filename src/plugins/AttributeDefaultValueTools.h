#pragma once

#include "engine/container/Inject.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ControlMacrotypeManager;
class IAttributeValueCommands;

// Resets attributes to their catalogue defaults with undoable commands.
class AttributeDefaultValueTools {
public:
    using Inject = engine::Inject<ControlMacrotypeManager&, IAttributeValueCommands&>;

    AttributeDefaultValueTools(const ControlMacrotypeManager& manager, IAttributeValueCommands& commands) : manager_(manager), commands_(commands) {}

    // Drops the attribute's plugin link and asset, then sets the default on it and on the same
    // attribute of the visible clones of a cloneable control. A tap's info text and repeat
    // settings are reset with it.
    void ResetAttributeValueToDefault(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                      const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute) const;

private:
    const ControlMacrotypeManager& manager_;
    IAttributeValueCommands& commands_;
};

} // namespace PVA::Network
