/*
 * Steps a control's inner size through the grid controller and undoes the step by applying the
 * size recorded just before it, so Undo relies on an earlier Do.
 */
#include "editor/commands/SetControlInnerSizeIncrementallyCommand.h"

#include "editor/commands/EditorCollaborators.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::Commands {

SetControlInnerSizeIncrementallyCommand::SetControlInnerSizeIncrementallyCommand(std::shared_ptr<Models::ControlModel> control,
                                                                                 int modifier)
    : control_(std::move(control)), modifier_(modifier)
{
    // Checked here because Do dereferences the control with no test of its own.
    if (!control_) {
        throw std::invalid_argument("an edit command needs the node it edits");
    }
}

std::shared_ptr<Models::ICustomEditableObject> SetControlInnerSizeIncrementallyCommand::Context() const
{
    return control_;
}

void SetControlInnerSizeIncrementallyCommand::Do()
{
    // Taken on every run: a redo steps from the size that the undo restored.
    previous_ = control_->InnerSize().Value();
    EditorGrid().TryChangeGridInnerSizeIncrementally(control_, modifier_, true);
}

void SetControlInnerSizeIncrementallyCommand::Undo()
{
    // Both axes are set back, since nothing here records which one the step changed.
    EditorGrid().TryChangeGridInnerSize(control_, previous_, Models::GSizeProp::Both, true);
}

} // namespace PVA::Core::Commands
