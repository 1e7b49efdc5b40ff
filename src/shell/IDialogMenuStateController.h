#pragma once

#include "foundation/controllers/Singleton.h"
#include "shell/DialogMenuStateType.h"

#include <any>

namespace PVA::GUI {

// The dialog machine as the rest of the app drives it, reached through its static instance.
class IDialogMenuStateController : public Core::Controllers::Singleton<IDialogMenuStateController> {
public:
    virtual ~IDialogMenuStateController() = default;

    // Shows the dialog of that kind with its argument record (deferred while another is open);
    // Default closes any open dialog.
    virtual void SetState(DialogMenuStateType type, const std::any& data = {}) = 0;
};

} // namespace PVA::GUI
