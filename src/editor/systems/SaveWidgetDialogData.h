#pragma once

#include <functional>
#include <string>

namespace PVA::Core::States {

// The argument of the save-widget dialog.
struct SaveWidgetDialogData {
    // The passport hash of the widget's layout record, or empty.
    std::string LayoutHash;
    std::function<void()> OnAcceptClick;
    std::function<void()> OnCancelClick;
};

} // namespace PVA::Core::States
