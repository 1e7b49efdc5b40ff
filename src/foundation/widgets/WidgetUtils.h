#pragma once

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {

// Which widget the user sees, and what may be shown.
class WidgetUtils {
public:
    // A widget whose General property's Hidden attribute is true shows only while hidden widgets
    // are displayed; every other widget (and none) shows.
    static bool CanDisplayWidget(const std::shared_ptr<Models::IWidget>& widget);
};

} // namespace PVA::Core
