/*
 * Computes the sorting order that moves a widget one step down or up among the widgets pinned to
 * the same layout, and the position shown to the user. The new order is a number between two
 * neighbours, so no other widget has to be renumbered. The functions only return values; setting
 * the order and sorting the layout is up to the caller.
 */
#include "presentation/rendering/LayoutUtils.h"

#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/utils/BankersRounding.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace PVA::GUI {

namespace {

// Widgets that are not pinned give the empty string and so form one group together.
std::string PinGroup(const Core::Models::IWidget& widget)
{
    const auto& pinned = widget.PinnedLayoutUid();
    return pinned ? pinned->Value() : std::string();
}

using WidgetList = std::vector<std::shared_ptr<Core::Models::IWidget>>;

// The widgets of the current one's pin group by sorting order (ties keep the given order), and
// the current one's index in them (none when it is not among them).
struct PinGroupOrder {
    WidgetList ordered;
    std::optional<std::size_t> index;
    float Order(std::size_t i) const { return ordered[i]->SortingOrder(); }
};

PinGroupOrder OrderPinGroup(const WidgetList& widgets, const Core::Models::IWidget& current)
{
    PinGroupOrder group;
    const std::string pin = PinGroup(current);
    for (const auto& widget : widgets) {
        if (widget && PinGroup(*widget) == pin) {
            group.ordered.push_back(widget);
        }
    }
    std::stable_sort(group.ordered.begin(), group.ordered.end(), [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    for (std::size_t i = 0; i < group.ordered.size(); ++i) {
        // Matched by address: another object with the same uid does not count as the current
        // widget.
        if (group.ordered[i].get() == &current) {
            group.index = i;
            break;
        }
    }
    return group;
}

// Halved gaps are kept to six decimals, with ties rounded to the even digit.
float Round6(float value) { return static_cast<float>(MerrowinLab::Utils::BankersRounding::Round(value, 6)); }

float OwnOrder(const Core::Models::IWidget& current)
{
    // Zero and negative orders are raised to 0.001, so -2 gives 0.001.
    return std::clamp(current.SortingOrder(), 0.001f, std::numeric_limits<float>::max());
}

} // namespace

std::optional<float> LayoutUtils::GetDecrementedSortingOrder(const WidgetList& widgets, const Core::Models::IWidget& current)
{
    const auto group = OrderPinGroup(widgets, current);
    // A widget alone in its group has nothing to pass. An empty group goes on and gets its own
    // order back, as it has no index.
    if (group.ordered.size() == 1) {
        return std::nullopt;
    }
    const float own = OwnOrder(current);
    if (!group.index || *group.index == 0) {
        return own;
    }
    const std::size_t i = *group.index;
    if (i == 1) {
        // Moves ahead of the first widget while staying above zero for a positive order: a first
        // order of 3 gives 1, and 0.5 gives 0.25.
        return group.Order(0) > 1 ? 1.0f : Round6(group.Order(0) * 0.5f);
    }
    const float gap = group.Order(i - 1) - group.Order(i - 2);
    // Lands between the two widgets before it. With 1 and 4 ahead the gap is 3 and the result 2;
    // with 1 and 2 the gap is not above 1, so it is halved to 1.5.
    return gap > 1 ? group.Order(i - 2) + 1 : group.Order(i - 2) + Round6(gap * 0.5f);
}

std::optional<float> LayoutUtils::GetIncrementedSortingOrder(const WidgetList& widgets, const Core::Models::IWidget& current)
{
    const auto group = OrderPinGroup(widgets, current);
    const std::size_t n = group.ordered.size();
    if (n == 1) {
        return std::nullopt;
    }
    const float own = OwnOrder(current);
    if (!group.index || *group.index + 1 == n) {
        return own;
    }
    const std::size_t i = *group.index;
    if (i + 2 == n) {
        // Passes the last widget and returns to a whole number: a last order of 2.5 gives 3.
        return std::floor(group.Order(n - 1) + 1);
    }
    const float gap = group.Order(i + 2) - group.Order(i + 1);
    // Lands between the next two widgets. With 2.5 and 6 the gap is 3.5 and the result is 3, still
    // below 6; with 2 and 3 it is 2.5.
    return gap > 1 ? std::floor(group.Order(i + 1) + 1) : group.Order(i + 1) + Round6(gap * 0.5f);
}

std::shared_ptr<Core::Models::ILayout> LayoutUtils::GetActiveLayout()
{
    return Core::Controllers::IPVAController::GetActiveLayout();
}

// In view mode these are the widgets of the layout on screen, in other modes those of the layout
// that the edited widget belongs to. No mode, no edited widget or no layout gives an empty list.
std::vector<std::shared_ptr<Core::Models::IWidget>> LayoutUtils::GetActiveLayoutWidgets()
{
    const auto* modes = Core::Controllers::AppModeStateController::Instance();
    const auto* mode = modes ? modes->CurrentState() : nullptr;
    if (!mode) {
        return {};
    }
    std::shared_ptr<Core::Models::ILayout> layout;
    if (mode->GetAppModeType() == Core::States::AppModeType::View) {
        layout = GetActiveLayout();
    } else if (const auto& edited = modes->CurrentEditingWidget()) {
        layout = edited->GetLayout();
    }
    return layout ? layout->GetVisibleWidgets() : std::vector<std::shared_ptr<Core::Models::IWidget>>{};
}

std::string LayoutUtils::GetWidgetUserFriendlySortingOrder(const std::shared_ptr<Core::Models::IWidget>& widget)
{
    const auto layout = GetActiveLayout();
    if (!widget || !layout) {
        return NotFoundText;
    }
    const std::string group = PinGroup(*widget);
    std::vector<std::shared_ptr<Core::Models::IWidget>> ordered;
    // Counts over all children of the active layout, not just the visible ones, so a hidden widget
    // still takes up a number.
    for (const auto& candidate : layout->Children()) {
        if (candidate && PinGroup(*candidate) == group) {
            ordered.push_back(candidate);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    const auto found = std::find_if(ordered.begin(), ordered.end(),
                                    [&](const auto& candidate) { return candidate->Uid() == widget->Uid(); });
    // Positions start at 1: the widget with the second lowest order in its group gives "2".
    return found == ordered.end() ? NotFoundText : std::to_string(found - ordered.begin() + 1);
}

} // namespace PVA::GUI
