#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Deletes a control; a cloneable one takes its dynamic clones with it, unless it is highlighted,
// when the highlight is switched off instead. Undo puts the control (and the clones) back.
class DeleteControlCommand final : public Models::ICommand {
public:
    explicit DeleteControlCommand(std::shared_ptr<Models::ControlModel> control);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;

private:
    void DeleteSlaves();

    std::shared_ptr<Models::ControlModel> context_;
    std::shared_ptr<Models::ControlModel> current_;
    std::shared_ptr<Models::ControlModel> copy_;
    std::vector<std::shared_ptr<Models::ControlModel>> slaves_;
};

} // namespace PVA::Core::Commands
