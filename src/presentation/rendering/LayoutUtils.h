#pragma once

#include <memory>
#include <optional>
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
    // The sorting order that moves `current` one place earlier (later) among the widgets of
    // `widgets` in its pin group, between its new neighbours; its own order when it cannot move,
    // none when it is the only one of its group.
    static std::optional<float> GetDecrementedSortingOrder(const std::vector<std::shared_ptr<Core::Models::IWidget>>& widgets,
                                                           const Core::Models::IWidget& current);
    static std::optional<float> GetIncrementedSortingOrder(const std::vector<std::shared_ptr<Core::Models::IWidget>>& widgets,
                                                           const Core::Models::IWidget& current);
};

} // namespace PVA::GUI
