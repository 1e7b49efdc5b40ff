/*
 * Stores a control as a favourite by changing its name, description and group and then running an
 * inner preset command on it. The previous values are kept for undoing and for a failed run.
 */
#include "editor/commands/AddToFavouriteCommand.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::Commands {

AddToFavouriteCommand::AddToFavouriteCommand(std::shared_ptr<Models::ControlModel> control, std::string name, std::string description)
    : control_(control), preset_(std::move(control)), name_(std::move(name)), description_(std::move(description))
{
}

std::shared_ptr<Models::ICustomEditableObject> AddToFavouriteCommand::Context() const { return control_; }

void AddToFavouriteCommand::Do()
{
    // Read on each run rather than at construction, so a repeated run remembers the values current
    // at that time.
    oldName_ = control_->Name;
    oldDescription_ = control_->Description;
    oldGroup_ = control_->GetControlGroup();
    control_->Name = name_;
    control_->Description = description_;
    control_->SetControlGroup(Models::ControlGroup::Favourites);
    try {
        preset_.Do(); // sent with the new name, description and group
    } catch (...) {
        Undo(); // nothing sent: the control stays as it was
        throw;
    }
}

// Relies on values saved by an earlier run.
void AddToFavouriteCommand::Undo()
{
    control_->Name = oldName_;
    control_->Description = oldDescription_;
    control_->SetControlGroup(oldGroup_);
}

} // namespace PVA::Core::Commands
