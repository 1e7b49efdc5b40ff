/*
 * Deletes a control and the clones that depend on it, keeping copies from which Undo rebuilds
 * them. Do clones current_ into copy_ before deleting it; Undo puts copy_ into the tree and makes
 * it current_, so the next Do works on the restored object. slaves_ is filled by a Do that deletes
 * clones and emptied by Undo.
 */
#include "editor/commands/DeleteControlCommand.h"

#include "editor/commands/EditorCollaborators.h"
#include "editor/controllers/IDynamicControlHighlightedService.h"
#include "foundation/view/IApplicationController.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"

#include <stdexcept>

namespace PVA::Core::Commands {

namespace {

using PVA::Control::Dynamic::ControlRole;

void Delete(const std::shared_ptr<Models::ControlModel>& control)
{
    Collaborator<Controllers::IApplicationController>("application controller").DeleteControl(control);
}

void Highlight(const std::shared_ptr<Models::ControlModel>& control, bool on)
{
    Signals::DynamicControlHighlightEvent::Invoke({control, on, false});
}

} // namespace

DeleteControlCommand::DeleteControlCommand(std::shared_ptr<Models::ControlModel> control)
    : context_(control), current_(std::move(control))
{
    if (!current_) {
        throw std::invalid_argument("DeleteControlCommand needs a control");
    }
    copy_ = current_->Clone();
}

std::shared_ptr<Models::ICustomEditableObject> DeleteControlCommand::Context() const
{
    return context_;
}

void DeleteControlCommand::Do()
{
    // Cloned again on each run, so Undo restores the control as it was just before this deletion
    // and not as it was at construction.
    copy_ = current_->Clone();
    Delete(current_);
    if (current_->IsCloneable()) {
        DeleteSlaves();
    }
}

void DeleteControlCommand::DeleteSlaves()
{
    const auto* highlight = Controllers::IDynamicControlHighlightedService::Instance();
    if (highlight && highlight->IsControlHighlighted(current_)) {
        Highlight(current_, false);
        return;
    }
    // The parent is asked of the copy, since current_ has already been deleted at this point.
    const auto parent = copy_->ParentControl();
    if (!parent) {
        return;
    }
    // Only this control's clones: a parent may hold the clones of several masters.
    std::vector<std::shared_ptr<Models::ControlModel>> slaves;
    for (const auto& child : parent->GetVisibleChildren()) {
        const auto& master = child->MasterControl();
        // A slave that names no master counts as this control's; one whose master has another uid
        // is left alone.
        if (child->ControlRole() == ControlRole::Slave && (!master || master->Uid() == current_->Uid())) {
            slaves.push_back(child);
        }
    }
    for (const auto& slave : slaves) {
        slaves_.push_back(slave->Clone());
        Delete(slave);
    }
}

void DeleteControlCommand::Undo()
{
    auto& editor = EditorSession();
    const auto parent = copy_->ParentControl();
    if (parent) {
        parent->AddChildModel(copy_);
    }
    editor.CreateControlFacade(copy_);
    // The restored object itself, so a redo deletes exactly what is in the tree.
    current_ = copy_;
    if (current_->IsCloneable()) {
        // A Do that switched the highlight off returned before storing any clone, so an empty list
        // leads to switching it on again.
        if (slaves_.empty()) {
            Highlight(current_, true);
        }
        for (const auto& slave : slaves_) {
            if (parent) {
                parent->AddChildModel(slave);
            }
            editor.CreateControlFacade(slave);
        }
    }
    // Emptied so that the next Do starts a new list and no clone is restored twice.
    slaves_.clear();
}

} // namespace PVA::Core::Commands
