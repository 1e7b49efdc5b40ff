#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class RadioButtonGroupModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Stores a radio group's captions, values and default item as one undo step: each attribute is
// set by a command of its own published from inside this one, and the group's buttons are built
// again after the change and after its undo.
class StoreGroupItemsCommand final : public Core::Models::ICommand {
public:
    StoreGroupItemsCommand(std::shared_ptr<Core::Models::RadioButtonGroupModel> group, std::string captionsJson, std::string valuesJson,
                           std::optional<std::string> selectedId);

    std::shared_ptr<Core::Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    // The attributes' own commands are undone by the stack first.
    void Undo() override;

private:
    std::shared_ptr<Core::Models::RadioButtonGroupModel> group_;
    std::string captionsJson_;
    std::string valuesJson_;
    std::optional<std::string> selectedId_;
};

} // namespace PVA::GUI
