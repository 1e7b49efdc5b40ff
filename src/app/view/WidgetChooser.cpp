/*
 * Picks one widget by running a fixed chain of rules over the layout's visible widgets and
 * returning at the first that applies. ChooseWidget reads two pieces of state kept elsewhere: the
 * created widget's uid in PVAController and the last selected pinned widget in the cache service.
 * It is const yet clears that uid, so two calls in a row can give different answers.
 * GetWidgetWithControlsData stands apart from the chain and looks only at the desktop records.
 */
#include "app/view/WidgetChooser.h"

#include "foundation/view/ILayoutWidgetCacheService.h"
#include "app/view/PVAController.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include <algorithm>

namespace PVA::Core::Controllers {

namespace {

using Widgets = std::vector<std::shared_ptr<Models::IWidget>>;

std::shared_ptr<Models::IWidget> FirstWithSmallestSortingOrder(const Widgets& widgets)
{
    if (widgets.empty()) {
        return nullptr;
    }
    // On a tie the earliest widget wins: orders 3, 1, 1 give the second widget.
    const auto smallest = std::min_element(widgets.begin(), widgets.end(), [](const auto& a, const auto& b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    return *smallest;
}

} // namespace

WidgetChooser::WidgetChooser(GUI::ILayoutWidgetCacheService& activeWidgetCache) : activeWidgetCache_(activeWidgetCache) {}

IWidgetCreator* WidgetChooser::WidgetCreator() { return PVAController::Instance(); }

std::shared_ptr<Models::IWidget> WidgetChooser::ChooseWidget(const std::shared_ptr<Models::ILayout>& layout) const
{
    const Widgets visible = layout ? layout->GetVisibleWidgets() : Widgets{};

    if (auto* creator = WidgetCreator(); creator && !creator->CreatedWidgetUid().empty()) {
        // This must be a copy, because ForgetCreatedWidget clears the string that CreatedWidgetUid
        // refers to.
        const auto uid = creator->CreatedWidgetUid();
        creator->ForgetCreatedWidget();
        const auto found = std::find_if(visible.begin(), visible.end(), [&](const auto& w) { return w->Uid() == uid; });
        // A created widget that is not visible ends the choice with none; the later rules run only
        // on the next call.
        return found == visible.end() ? nullptr : *found;
    }
    // A widget deleted since it was shown is cached still: asking the desktop for it brings nothing.
    if (auto cached = activeWidgetCache_.GetLastSelectedPinnedWidget();
        cached && std::any_of(visible.begin(), visible.end(), [&](const auto& w) { return w->Uid() == cached->Uid(); })) {
        return cached;
    }
    Widgets focused;
    std::copy_if(visible.begin(), visible.end(), std::back_inserter(focused), [](const auto& widget) {
        return Network::IEntityWithPropertiesExtensions::GetFocusedAttributeValue(*widget);
    });
    if (focused.size() > 1) {
        return focused.back();
    }
    Widgets pinned;
    std::copy_if(visible.begin(), visible.end(), std::back_inserter(pinned), [](const auto& w) { return w->IsPinned(); });
    // Equal sizes mean nothing visible is unpinned, including 0 == 0 for a null or empty layout,
    // which gives none. With one of three pinned, 1 != 3 and only that one competes.
    if (pinned.size() == visible.size()) {
        return FirstWithSmallestSortingOrder(visible);
    }
    return FirstWithSmallestSortingOrder(pinned);
}

std::shared_ptr<Models::IWidget> WidgetChooser::GetWidgetWithControlsData(const Widgets& widgets)
{
    for (const auto& widget : widgets) {
        const auto& record = widget ? widget->LegacyData() : nullptr;
        if (!record) {
            continue;
        }
        const auto& metadata = record->Metadata();
        const bool hasContent = std::any_of(metadata.begin(), metadata.end(), [](const auto& entry) {
            return entry.Hash().value_or("") != EmptyWidgetHash;
        });
        if (hasContent) {
            return widget;
        }
    }
    return nullptr;
}

} // namespace PVA::Core::Controllers
