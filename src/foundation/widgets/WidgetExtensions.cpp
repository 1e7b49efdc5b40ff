/*
 * Visits the controls of a widget in order, handing each top-level one to the action before its
 * descendants.
 */
#include "foundation/widgets/WidgetExtensions.h"

#include "model/contracts/IWidget.h"
#include "model/controls/extensions/ControlModelExtensions.h"

namespace PVA::Core {

void WidgetExtensions::IterateAllControls(const Models::IWidget& widget,
                                          const std::function<void(const std::shared_ptr<Models::ControlModel>&)>& action)
{
    for (std::size_t i = 0; i < widget.Children().size(); ++i) {
        // A copy of the pointer keeps the control alive even if the action removes it from the
        // widget.
        const auto control = widget.Children()[i];
        action(control);
        Models::ControlModelExtensions::IterateAllControlsRecursive(control, action);
    }
}

} // namespace PVA::Core
