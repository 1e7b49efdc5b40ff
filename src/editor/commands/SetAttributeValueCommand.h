#pragma once

#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class AttributeValue;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Sets one attribute's value and external flag, undoably. Both values are kept as clones, so
// later changes of the holders the caller passed do not leak into the history.
class SetAttributeValueCommand final : public Models::ICommand {
public:
    SetAttributeValueCommand(std::shared_ptr<Models::IAttribute> context,
                             const std::shared_ptr<Models::AttributeValue>& newValue, bool isExternal);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::IAttribute> context_;
    std::shared_ptr<Models::AttributeValue> newValue_;
    std::shared_ptr<Models::AttributeValue> oldValue_;
    bool isExternal_;
    bool oldIsExternal_;
};

} // namespace PVA::Core::Commands
