#pragma once

#include "plugins/IAttributeValueCommands.h"

namespace PVA::Core::Commands {

// Undoable attribute edits published on ExecuteCommandEvent.
class AttributeValueCommands final : public PVA::Network::IAttributeValueCommands {
public:
    void SetAttributeValue(const std::shared_ptr<Models::IAttribute>& attribute, Models::DynamicValue value) override;
};

} // namespace PVA::Core::Commands
