/*
 * Attaches an existing control to its parent and has its facade built. Undo deletes the control
 * and drops the reference, after which the clone in copy_ stands in as the live control for the
 * redo.
 */
#include "editor/commands/CreateControlCommand.h"

#include "editor/commands/EditorCollaborators.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::Commands {

CreateControlCommand::CreateControlCommand(std::shared_ptr<Models::ControlModel> context, std::shared_ptr<Models::ControlModel> newControl)
    : context_(std::move(context)), current_(std::move(newControl))
{
    if (!context_ || !current_) {
        throw std::invalid_argument("CreateControlCommand needs its context and the new control");
    }
    copy_ = current_->Clone();
}

std::shared_ptr<Models::ICustomEditableObject> CreateControlCommand::Context() const
{
    return context_;
}

void CreateControlCommand::Do()
{
    auto& editor = EditorSession();
    if (!current_) {
        current_ = copy_;
    }
    if (const auto parent = current_->ParentControl()) {
        parent->AddChildModel(current_);
    }
    editor.CreateControlFacade(current_);
    // On a redo current_ and copy_ are one object until this line; without a fresh clone the next
    // Undo would leave only the deleted control to bring back.
    copy_ = current_->Clone();
}

void CreateControlCommand::Undo()
{
    if (!current_) {
        return;
    }
    EditorSession().DeleteControl(current_);
    current_.reset();
}

void CreateControlCommand::KeepCurrentState()
{
    if (current_) {
        copy_ = current_->Clone();
    }
}

} // namespace PVA::Core::Commands
