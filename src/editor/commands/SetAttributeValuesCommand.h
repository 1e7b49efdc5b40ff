#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class AttributeValue;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// One edit of several attributes to the same value, undone in one step: each attribute gets its
// own SetAttributeValueCommand, published while this one runs, so the stack keeps them with it.
class SetAttributeValuesCommand final : public Models::ICommand {
public:
    SetAttributeValuesCommand(std::vector<std::shared_ptr<Models::IAttribute>> attributes, std::shared_ptr<Models::AttributeValue> value);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    // The attributes' own commands are undone by the stack.
    void Undo() override {}

private:
    std::vector<std::shared_ptr<Models::IAttribute>> attributes_;
    std::shared_ptr<Models::AttributeValue> value_;
};

} // namespace PVA::Core::Commands
