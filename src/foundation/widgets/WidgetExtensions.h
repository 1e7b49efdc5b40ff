#pragma once

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {

// Walks over a widget's model.
class WidgetExtensions {
public:
    // Each top-level control, then its subtree depth first (a child before its children). The
    // top-level count is read again before every step.
    static void IterateAllControls(const Models::IWidget& widget,
                                   const std::function<void(const std::shared_ptr<Models::ControlModel>&)>& action);
};

} // namespace PVA::Core
