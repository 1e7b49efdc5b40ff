#pragma once

#include <memory>

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// Removes the slave copies of the dynamic clusters from a widget.
class WidgetDynamicControlDisposeSystem {
public:
    // Every slave control of the widget, at any level, is taken from its parent and disposed.
    static void DisposeDynamicControls(const PVA::Core::Models::IWidget& widget);
};

} // namespace PVA::Control::Dynamic
