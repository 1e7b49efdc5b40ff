#pragma once

#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// A control made from a preset and already put into its parent. Undo deletes it (the desktop is
// told); redo brings back a copy with the same uid and builds its facades again.
class CreateControlCommand final : public Models::ICommand {
public:
    CreateControlCommand(std::shared_ptr<Models::ControlModel> context, std::shared_ptr<Models::ControlModel> newControl);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;
    // What a redo brings back is the control as it is now: a control dragged out of the presets
    // list is made and placed in one undo step.
    void KeepCurrentState();

private:
    std::shared_ptr<Models::ControlModel> context_;
    // None while undone.
    std::shared_ptr<Models::ControlModel> current_;
    std::shared_ptr<Models::ControlModel> copy_;
};

} // namespace PVA::Core::Commands
