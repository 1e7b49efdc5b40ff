#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Queries over the layout that is shown. Main thread only.
class LayoutUtils {
public:
    static constexpr const char* NotFoundText = "not found";

    // The layout the view renders, or none.
    static std::shared_ptr<Core::Models::ILayout> GetActiveLayout();
    // The visible widgets of the current mode's layout: the rendered one in View mode, the edited
    // widget's in Editor mode; empty when no mode is known or there is no layout.
    static std::vector<std::shared_ptr<Core::Models::IWidget>> GetActiveLayoutWidgets();
    // The widget's 1-based place, by SortingOrder, among the rendered layout's widgets of its pin
    // group (ties keep the layout's order), as text; "not found" when it is not there.
    static std::string GetWidgetUserFriendlySortingOrder(const std::shared_ptr<Core::Models::IWidget>& widget);
};

} // namespace PVA::GUI
