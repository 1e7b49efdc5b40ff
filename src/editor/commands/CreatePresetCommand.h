#pragma once

#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Saves the control as a preset on the desktop. The preset stays there on undo; undo only warns.
class CreatePresetCommand final : public Models::ICommand {
public:
    static constexpr const char* UndoWarning = "Trying to undo CreatePresetCommand";

    explicit CreatePresetCommand(std::shared_ptr<Models::ControlModel> control);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ControlModel> control_;
};

} // namespace PVA::Core::Commands
