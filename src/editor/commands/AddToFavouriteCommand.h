#pragma once

#include "editor/commands/CreatePresetCommand.h"
#include "model/contracts/ICommand.h"
#include "model/enums/ControlGroup.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Names and describes the control as the user entered, files it under Favourites and saves it as a
// preset on the desktop, as one step: undo gives the control back its name, description and group
// (the preset stays on the desktop).
class AddToFavouriteCommand final : public Models::ICommand {
public:
    AddToFavouriteCommand(std::shared_ptr<Models::ControlModel> control, std::string name, std::string description);
    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ControlModel> control_;
    CreatePresetCommand preset_;
    std::string name_;
    std::string description_;
    std::string oldName_;
    std::string oldDescription_;
    Models::ControlGroup oldGroup_ = Models::ControlGroup::None;
};

} // namespace PVA::Core::Commands
