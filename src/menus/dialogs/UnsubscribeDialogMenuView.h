#pragma once

#include "menus/dialogs/DialogFormView.h"

namespace PVA::GUI {

// The unsubscribe confirmation: title, message, status line, close icon, cancel and accept.
class UnsubscribeDialogMenuView final : public DialogFormView {
public:
    static UnsubscribeDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer)
    {
        return BuildFrame<UnsubscribeDialogMenuView>(scene, layer, "UnsubscribeDialogMenu", {true, false, true, 0});
    }
};

} // namespace PVA::GUI
