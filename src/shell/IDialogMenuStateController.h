#pragma once

#include "editor/systems/ISimpleDialogPresenter.h"
#include "foundation/controllers/Singleton.h"
#include "shell/DialogMenuStateType.h"

#include <any>

namespace PVA::GUI {

// The dialog machine as the rest of the app drives it, reached through its static instance.
class IDialogMenuStateController : public Core::Controllers::Singleton<IDialogMenuStateController>,
                                   public Core::Controllers::ISimpleDialogPresenter {
public:
    using Core::Controllers::Singleton<IDialogMenuStateController>::Instance;
    // Clears both published slots, so the editor sees no dialogs either.
    static void ResetInstance()
    {
        Core::Controllers::Singleton<IDialogMenuStateController>::ResetInstance();
        Core::Controllers::Singleton<Core::Controllers::ISimpleDialogPresenter>::ResetInstance();
    }

    virtual ~IDialogMenuStateController() = default;

    // Shows the dialog of that kind with its argument record (deferred while another is open);
    // Default closes any open dialog.
    virtual void SetState(DialogMenuStateType type, const std::any& data = {}) = 0;

    void ShowSimpleDialog(const Core::States::BinaryDialogData& dialog) final { SetState(DialogMenuStateType::Simple, dialog); }
};

} // namespace PVA::GUI
