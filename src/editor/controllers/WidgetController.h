#pragma once

#include <memory>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::GUI {
class EntityFacade;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {

// What the view layer needs of the layout editor's widget controller: making a new empty widget
// with its facade. The layout editor implements it.
class WidgetController {
public:
    virtual ~WidgetController() = default;

    // Adds a new temporary widget to `parent` and returns its facade under `layoutFacade`, or none
    // when the widget could not be made.
    virtual std::shared_ptr<GUI::EntityFacade> CreateEmptyWidget(
        const std::shared_ptr<Models::ILayout>& parent, const std::shared_ptr<GUI::EntityFacade>& layoutFacade) = 0;
};

} // namespace PVA::Core::Controllers
