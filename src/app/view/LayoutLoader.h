#pragma once

#include "engine/container/Inject.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

class WidgetChooser;

// Asks the desktop for the content of the widget a layout should show.
class LayoutLoader {
public:
    static constexpr const char* NoWidgetError = "No widget to request data for";
    static constexpr const char* NoWidgetAfterDeletingError = "No widget to request data for after deleting ";

    using Inject = engine::Inject<WidgetChooser&>;
    explicit LayoutLoader(WidgetChooser& widgetChooser);

    // The chosen widget, else the first visible one; logs an error and sends nothing without one.
    void RequestWidgetWithData(const std::shared_ptr<Models::ILayout>& layout) const;
    // The first pinned visible widget other than the deleted one.
    void RequestWidgetAfterDeleting(const std::shared_ptr<Models::ILayout>& layout, const std::string& exceptWidgetUid) const;

    // Nothing assigns it: always none.
    const std::shared_ptr<Models::ILayout>& LastSelectedLayout() const { return lastSelectedLayout_; }

private:
    WidgetChooser& widgetChooser_;
    std::shared_ptr<Models::ILayout> lastSelectedLayout_;
};

} // namespace PVA::Core::Controllers
