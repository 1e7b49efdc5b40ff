#pragma once

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// The presentation's memory of the widgets last shown.
class ILayoutWidgetCacheService {
public:
    virtual ~ILayoutWidgetCacheService() = default;

    // The pinned widget selected last, or none.
    virtual std::shared_ptr<Core::Models::IWidget> GetLastSelectedPinnedWidget() const = 0;
};

} // namespace PVA::GUI
