#pragma once

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Asks the desktop to duplicate a widget.
class WidgetDuplicateController {
public:
    // Sends nothing for a widget without its desktop record or while there is no link; true once sent.
    static bool TryDuplicateWidget(const std::shared_ptr<Models::IWidget>& activeWidget);
};

} // namespace PVA::Core::Controllers
