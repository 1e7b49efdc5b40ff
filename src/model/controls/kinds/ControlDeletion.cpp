/*
 * Deletes a control through the editor when there is one, and otherwise takes it out of the tree
 * directly.
 */
#include "model/controls/kinds/ControlDeletion.h"

#include "model/contracts/IEditorController.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

void ControlDeletion::DeleteControl(const std::shared_ptr<ControlModel>& control)
{
    if (!control) {
        return;
    }
    if (auto* editor = IEditorController::Instance()) {
        editor->DeleteControl(control);
        return;
    }
    // Unlinked first, so the parent no longer lists the control when Delete runs.
    if (const auto parent = control->ParentControl()) {
        parent->RemoveChild(control);
    }
    control->Delete();
}

} // namespace PVA::Core::Models
