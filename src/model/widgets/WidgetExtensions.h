#pragma once

#include "foundation/app/ApplicationOrientation.h"
#include "model/controls/ControlSequence.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core {

// Walks over and tests a widget's model.
class WidgetExtensions {
public:
    // Each top-level control, then its subtree depth first (a child before its children). The
    // top-level count is read again before every step.
    static void IterateAllControls(const Models::IWidget& widget,
                                   const std::function<void(const std::shared_ptr<Models::ControlModel>&)>& action);
    // Every attribute of every control of GetAllControls(), lazily; the widget must outlive the walk.
    static Models::LazySequence<std::shared_ptr<Models::IAttribute>> GetAllControlAttribute(const Models::IWidget& widget);
    // The main panel has children and each one's placement for that orientation is at its default.
    static bool IsOrientationEmpty(const Models::IWidget& widget, States::ApplicationOrientation orientation);
    // The General property's Hidden value; false when anything is missing.
    static bool IsHidden(const std::shared_ptr<Models::IWidget>& widget);
    // The General property's Enabled value; true when anything is missing.
    static bool IsEnabled(const std::shared_ptr<Models::IWidget>& widget);
    // The first widget whose lifetime state is New, or none.
    static std::shared_ptr<Models::IWidget> HasNewWidget(const std::vector<std::shared_ptr<Models::IWidget>>& widgets);
};

} // namespace PVA::Core
