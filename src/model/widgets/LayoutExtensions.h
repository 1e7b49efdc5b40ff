#pragma once

#include <string>

namespace PVA::Core::Models {
class ILayout;
} // namespace PVA::Core::Models

namespace PVA::Core {

// Queries over a layout's widgets.
class LayoutExtensions {
public:
    // The uid of the first widget (hidden ones included) with a top-level control; empty when none.
    static std::string GetExistingWidgetUid(const Models::ILayout& layout);
};

} // namespace PVA::Core
