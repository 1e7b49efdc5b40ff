/*
 * Sorts each change of the active widget into one of two memories: a pinned widget is kept as an
 * object, any other by its uid under its layout's uid.
 */
#include "presentation/rendering/LayoutWidgetCacheService.h"

#include "model/events/LayoutEvents.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IWidget.h"

namespace PVA::GUI {

LayoutWidgetCacheService::LayoutWidgetCacheService()
{
    activeWidget_ = Core::LayoutActiveWidgetChangedEvent::SubscribeToken([this](const auto& data) { OnActiveWidgetChanged(data); });
}

void LayoutWidgetCacheService::CacheLayout(const std::string& widgetUid, const std::string& layoutUid)
{
    cachedSelectedWidgets_[layoutUid] = widgetUid;
}

std::string LayoutWidgetCacheService::GetCachedWidget(const std::string& layoutUid) const
{
    const auto it = cachedSelectedWidgets_.find(layoutUid);
    return it == cachedSelectedWidgets_.end() ? std::string() : it->second;
}

// A pinned widget leaves the layout's entry alone, so GetCachedWidget still names the unpinned
// one. Any other change, even one without a widget, forgets the pinned one.
void LayoutWidgetCacheService::OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& data)
{
    if (data.Widget && data.Widget->IsPinned()) {
        lastSelectedPinnedWidget_ = data.Widget;
        return;
    }
    lastSelectedPinnedWidget_.reset();
    if (data.Layout) {
        CacheLayout(data.ActiveWidgetUid, data.Layout->Uid());
    }
}

} // namespace PVA::GUI
