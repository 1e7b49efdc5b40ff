#pragma once

#include "engine/container/Inject.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ILayout;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class ILayoutWidgetCacheService;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

class IWidgetCreator;

// Decides which widget of a layout to ask the desktop for.
class WidgetChooser {
public:
    // The metadata hash the desktop gives a widget without content.
    static constexpr const char* EmptyWidgetHash = "1b8115b3ca8fd902664867fb7171b97c";

    using Inject = engine::Inject<GUI::ILayoutWidgetCacheService&>;
    explicit WidgetChooser(GUI::ILayoutWidgetCacheService& activeWidgetCache);

    // The first rule that applies, over the visible widgets: a just-created widget (forgotten once
    // asked for), the cached pinned widget, the last of two or more focused widgets, the first
    // with the smallest sorting order when none is unpinned, else the first pinned one with the
    // smallest sorting order among the pinned; none otherwise.
    std::shared_ptr<Models::IWidget> ChooseWidget(const std::shared_ptr<Models::ILayout>& layout) const;

    // The first widget whose desktop record has a metadata hash other than EmptyWidgetHash.
    static std::shared_ptr<Models::IWidget> GetWidgetWithControlsData(const std::vector<std::shared_ptr<Models::IWidget>>& widgets);

private:
    // PVAController's instance; none before it exists.
    static IWidgetCreator* WidgetCreator();

    GUI::ILayoutWidgetCacheService& activeWidgetCache_;
};

} // namespace PVA::Core::Controllers
