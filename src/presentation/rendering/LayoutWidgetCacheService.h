#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/view/ILayoutWidgetCacheService.h"

#include <map>
#include <memory>
#include <string>

namespace PVA::Core {
struct LayoutActiveWidgetChangedEventData;
} // namespace PVA::Core

namespace PVA::GUI {

// Remembers the last pinned widget that became active, and per layout the last active widget
// that was not pinned. Main thread only.
class LayoutWidgetCacheService final : public ILayoutWidgetCacheService {
public:
    LayoutWidgetCacheService();
    LayoutWidgetCacheService(const LayoutWidgetCacheService&) = delete;
    LayoutWidgetCacheService& operator=(const LayoutWidgetCacheService&) = delete;

    std::shared_ptr<Core::Models::IWidget> GetLastSelectedPinnedWidget() const override { return lastSelectedPinnedWidget_; }
    void CacheLayout(const std::string& widgetUid, const std::string& layoutUid);
    // The empty text when nothing is cached for the layout.
    std::string GetCachedWidget(const std::string& layoutUid) const;

private:
    void OnActiveWidgetChanged(const Core::LayoutActiveWidgetChangedEventData& data);

    std::shared_ptr<Core::Models::IWidget> lastSelectedPinnedWidget_;
    std::map<std::string, std::string> cachedSelectedWidgets_;
    engine::Subscription activeWidget_;
};

} // namespace PVA::GUI
