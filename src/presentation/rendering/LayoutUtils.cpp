#include "presentation/rendering/LayoutUtils.h"

#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

#include <algorithm>
#include <vector>

namespace PVA::GUI {

namespace {

std::string PinGroup(const Core::Models::IWidget& widget)
{
    const auto& pinned = widget.PinnedLayoutUid();
    return pinned ? pinned->Value() : std::string();
}

} // namespace

std::shared_ptr<Core::Models::ILayout> LayoutUtils::GetActiveLayout()
{
    return Core::Controllers::IPVAController::GetActiveLayout();
}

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
    for (const auto& candidate : layout->Children()) {
        if (candidate && PinGroup(*candidate) == group) {
            ordered.push_back(candidate);
        }
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a->SortingOrder() < b->SortingOrder(); });
    const auto found = std::find_if(ordered.begin(), ordered.end(),
                                    [&](const auto& candidate) { return candidate->Uid() == widget->Uid(); });
    return found == ordered.end() ? NotFoundText : std::to_string(found - ordered.begin() + 1);
}

} // namespace PVA::GUI
