#pragma once

namespace PVA::Core::Controllers {

// Whether widgets marked hidden are shown. Starts false in every run.
class HiddenWidgetController {
public:
    static bool DisplayHiddenWidgets() { return displayHiddenWidgets_; }
    static void SetDisplayHiddenWidgets(bool display) { displayHiddenWidgets_ = display; }

private:
    static inline bool displayHiddenWidgets_ = false;
};

} // namespace PVA::Core::Controllers
