#pragma once

#include <functional>

namespace PVA::GUI {

// A dialog's controller that fills the dialog from its argument and binds its buttons so that
// each first calls `close` and then the opener's callback.
template <class TData>
class IDialogUiController {
public:
    virtual ~IDialogUiController() = default;
    virtual void UpdateDialogUi(const TData& data, std::function<void()> close) = 0;
};

} // namespace PVA::GUI
