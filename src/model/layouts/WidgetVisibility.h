#pragma once

#include <memory>

namespace PVA::Core::Models {

class IWidget;

// Which widgets a layout shows: a widget marked hidden only while hidden widgets are displayed.
// The switch starts off in every run; the app's display-hidden-widgets command flips it.
class WidgetVisibility {
public:
    static bool CanDisplayWidget(const std::shared_ptr<IWidget>& widget);

    static bool DisplayHiddenWidgets() { return displayHiddenWidgets_; }
    static void SetDisplayHiddenWidgets(bool display) { displayHiddenWidgets_ = display; }

private:
    static inline bool displayHiddenWidgets_ = false;
};

} // namespace PVA::Core::Models
