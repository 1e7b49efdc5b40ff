#pragma once

#include "menus/dialogs/DialogFormView.h"

namespace PVA::GUI {

// The unsubscribe confirmation: title, message, status line, close icon, cancel and accept. The
// accept cannot be rolled back, so it wears the red look of the delete confirmation's.
class UnsubscribeDialogMenuView final : public DialogFormView {
public:
    static UnsubscribeDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer)
    {
        return BuildFrame<UnsubscribeDialogMenuView>(scene, layer, "UnsubscribeDialogMenu", {true, false, true, 0, true});
    }
};

} // namespace PVA::GUI
