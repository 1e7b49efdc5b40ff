#pragma once

#include <memory>

namespace PVA::Core::Models {
class AttributeValue;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Keeps the text size and alignment of a toggle bar's buttons equal.
class ToggleBarInnerButtonsPropertySyncer {
public:
    // For the Text property's Size or Alignment of a button on a toggle bar: every other button
    // of the bar gets the same value. Anything else is left alone.
    static void TrySync(const Models::IAttribute& attribute, const std::shared_ptr<Models::AttributeValue>& value);
};

} // namespace PVA::Core::Controllers
