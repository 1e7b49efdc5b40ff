#pragma once

namespace PVA::GUI {

// A dialog's controller that runs while its dialog is shown (the share-widget and support
// dialogs): started on entry, stopped on exit.
class IDialogSessionController {
public:
    virtual ~IDialogSessionController() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

} // namespace PVA::GUI
