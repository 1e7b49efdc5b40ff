#pragma once

#include "editor/systems/SaveWidgetDialogData.h"
#include "foundation/controllers/Singleton.h"

namespace PVA::Core::Controllers {

// Shows the dialog that offers to save a changed widget on leaving the editor. The shell's
// dialog machine publishes itself as the instance.
class ISaveWidgetDialogPresenter : public Singleton<ISaveWidgetDialogPresenter> {
public:
    virtual ~ISaveWidgetDialogPresenter() = default;

    virtual void ShowSaveWidgetDialog(const States::SaveWidgetDialogData& dialog) = 0;
};

} // namespace PVA::Core::Controllers
