/*
 * Moves a control between parents through the controls controller, which Inject has to supply
 * before Do or Undo runs. Each run records the cells and parents it finds, so what one Do leaves
 * behind is what the next Undo and redo work from.
 */
#include "editor/commands/ChangeControlParentCommand.h"

#include "editor/controllers/ControlsController.h"
#include "engine/container/Container.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::Commands {

ChangeControlParentCommand::ChangeControlParentCommand(std::shared_ptr<Models::ControlModel> control,
                                                       std::shared_ptr<Models::ControlModel> newParent,
                                                       std::optional<engine::Vector2> takenFrom)
    : control_(std::move(control)), newParent_(std::move(newParent)), oldPosition_(takenFrom)
{
    if (!control_ || !newParent_) {
        throw std::invalid_argument("ChangeControlParentCommand needs a control and its new parent");
    }
}

void ChangeControlParentCommand::Inject(engine::Container& container)
{
    controls_ = container.TryResolve<Controllers::ControlsController>();
}

Controllers::ControlsController& ChangeControlParentCommand::Controls() const
{
    if (!controls_) {
        throw std::logic_error("no controls controller: the control was not moved");
    }
    return *controls_;
}

std::shared_ptr<Models::ICustomEditableObject> ChangeControlParentCommand::Context() const
{
    return control_;
}

void ChangeControlParentCommand::Do()
{
    auto& controls = Controls();
    // On a redo the control stands at its old cell again.
    if (!oldPosition_ || oldParent_) {
        // A cell given as takenFrom is kept on the first run, while oldParent_ is still null; once
        // set, oldParent_ marks a later run and the cell is read afresh.
        oldPosition_ = control_->Position().Value();
    }
    oldParent_ = control_->ParentControl();
    if (newPosition_) {
        control_->Move(*newPosition_);
    }
    controls.ChangeControlParent(control_, newParent_, newPosition_);
    // The cell and parent are read back from the control, so a redo repeats the outcome and not
    // the request.
    newPosition_ = control_->Position().Value();
    newParent_ = control_->ParentControl();
}

void ChangeControlParentCommand::Undo()
{
    auto& controls = Controls();
    if (!oldParent_) {
        return;
    }
    // Do fills oldPosition_ before oldParent_, so a known parent guarantees a cell to return to.
    control_->Move(*oldPosition_);
    newParent_ = control_->ParentControl();
    controls.ChangeControlParent(control_, oldParent_, oldPosition_);
}

} // namespace PVA::Core::Commands
