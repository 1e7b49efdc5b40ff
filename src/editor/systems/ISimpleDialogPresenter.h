#pragma once

#include "foundation/commands/BinaryDialogData.h"
#include "foundation/controllers/Singleton.h"

namespace PVA::Core::Controllers {

// Shows a two-button dialog for the editor. The shell's dialog machine publishes itself as the
// instance.
class ISimpleDialogPresenter : public Singleton<ISimpleDialogPresenter> {
public:
    virtual ~ISimpleDialogPresenter() = default;

    // Shows the dialog (deferred while another is open).
    virtual void ShowSimpleDialog(const States::BinaryDialogData& dialog) = 0;
};

} // namespace PVA::Core::Controllers
