#pragma once

#include "menus/dialogs/DialogFormView.h"

namespace PVA::GUI {

// The send-to-e-mail dialog: title, address field, status line, close icon, cancel and submit.
class SendToEmailDialogMenuView final : public DialogFormView {
public:
    static SendToEmailDialogMenuView& Build(engine::Scene& scene, engine::SceneObject& layer)
    {
        return BuildFrame<SendToEmailDialogMenuView>(scene, layer, "SendToEmailDialogMenu", {false, true, true, 0});
    }
};

} // namespace PVA::GUI
