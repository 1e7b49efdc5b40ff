#pragma once

#include "model/values/DynamicValue.h"

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

// The editor's undoable attribute edits, as the plugin links ask for them; the editor implements
// it and the composition root binds it.
class IAttributeValueCommands {
public:
    virtual ~IAttributeValueCommands() = default;
    // Publishes an undoable command that sets a plain value holding `value`, external flag off.
    virtual void SetAttributeValue(const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute, PVA::Core::Models::DynamicValue value) = 0;
};

} // namespace PVA::Network
