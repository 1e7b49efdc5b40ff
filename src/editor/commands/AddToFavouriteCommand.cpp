#include "editor/commands/AddToFavouriteCommand.h"

#include "editor/commands/PresetRequests.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::Commands {

AddToFavouriteCommand::AddToFavouriteCommand(std::shared_ptr<Models::ControlModel> control, std::string name, std::string description)
    : control_(std::move(control)), name_(std::move(name)), description_(std::move(description))
{
    if (!control_) {
        throw std::invalid_argument("AddToFavouriteCommand needs a control");
    }
}

std::shared_ptr<Models::ICustomEditableObject> AddToFavouriteCommand::Context() const { return control_; }

void AddToFavouriteCommand::Do()
{
    auto* desktop = PresetRequests::Instance();
    if (!desktop) {
        throw std::logic_error("no link to the desktop: the preset was not created");
    }
    oldName_ = control_->Name;
    oldDescription_ = control_->Description;
    oldGroup_ = control_->GetControlGroup();
    control_->Name = name_;
    control_->Description = description_;
    control_->SetControlGroup(Models::ControlGroup::Favourites);
    desktop->SendCreatePreset(control_);
}

void AddToFavouriteCommand::Undo()
{
    control_->Name = oldName_;
    control_->Description = oldDescription_;
    control_->SetControlGroup(oldGroup_);
}

} // namespace PVA::Core::Commands
