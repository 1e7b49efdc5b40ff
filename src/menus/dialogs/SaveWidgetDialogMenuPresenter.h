#pragma once

#include "editor/systems/ISaveWidgetDialogPresenter.h"

namespace PVA::GUI {

class IDialogMenuStateController;

// Leaving the editor with unsaved changes reaches the save-widget dialog through this: nothing
// published the presenter before, so the editor could never offer to save.
class SaveWidgetDialogMenuPresenter final : public Core::Controllers::ISaveWidgetDialogPresenter {
public:
    explicit SaveWidgetDialogMenuPresenter(IDialogMenuStateController& dialogs);
    void ShowSaveWidgetDialog(const Core::States::SaveWidgetDialogData& dialog) override;

private:
    IDialogMenuStateController& dialogs_;
};

} // namespace PVA::GUI
