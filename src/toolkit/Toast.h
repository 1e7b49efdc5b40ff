#pragma once

#include "foundation/events/catalogue/ToastContextType.h"
#include "toolkit/ToastType.h"

#include <functional>
#include <string>

namespace PVA::GUI {

// One toast: the authored template of a context, and every toast shown (a copy of it, whose Id
// is 0).
struct Toast {
    int Id = 0;
    GUI::ToastType ToastType = GUI::ToastType::None;
    Installers::ToastContextType ContextType = Installers::ToastContextType::GeneralException;
    std::string Message;
    std::function<void()> Action;
    // Seconds: 0 computes it from the text, -1 keeps the toast until it is closed.
    float CustomDuration = 0.0f;
    std::string ActionBtnText;
};

} // namespace PVA::GUI
