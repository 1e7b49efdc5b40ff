#pragma once

namespace PVA::GUI {

// The send-to-e-mail dialog's controller.
class ISendToEmailDialogController {
public:
    virtual ~ISendToEmailDialogController() = default;
    virtual void UpdateDialogUiAdvertisement() = 0;
    virtual void ClearInput() = 0;
};

} // namespace PVA::GUI
