/*
 * Wraps an edit of the rows as a command: Do copies the rows and applies the step, Undo puts the
 * copy back and runs the optional revert step. The editor is held weakly, so both do nothing once
 * it is gone.
 */
#include "panels/contextmenu/ContextMenuEditCommand.h"

#include "panels/contextmenu/ContextMenuItemsEditor.h"

namespace PVA::GUI {

ContextMenuEditCommand::ContextMenuEditCommand(std::weak_ptr<ContextMenuItemsEditor> editor, std::shared_ptr<Core::Models::ICustomEditableObject> context,
                                               Step apply, Step revert)
    : editor_(std::move(editor)), context_(std::move(context)), apply_(std::move(apply)), revert_(std::move(revert))
{
}

void ContextMenuEditCommand::Do()
{
    if (const auto editor = editor_.lock()) {
        // Copied before the step on every run, so Undo returns to the rows this run started from.
        before_ = editor->Rows();
        apply_(*editor);
        editor->RowsChanged();
    }
}

void ContextMenuEditCommand::Undo()
{
    // The gateway commands were undone first, so the models from before match the store again.
    if (const auto editor = editor_.lock()) {
        editor->RestoreRows(before_);
        if (revert_) {
            revert_(*editor);
        }
        editor->RowsChanged();
    }
}

} // namespace PVA::GUI
