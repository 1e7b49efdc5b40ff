#pragma once

namespace PVA::GUI {

// The unsubscribe dialog's controller.
class IUnsubscribeDialogController {
public:
    virtual ~IUnsubscribeDialogController() = default;
    virtual void EnableDialogUnsubscribeWidget() = 0;
};

} // namespace PVA::GUI
