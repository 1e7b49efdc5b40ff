#pragma once

#include <memory>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// A panel that shows one attribute, so an attribute-keyed hint trigger can find its key.
class IPanelForAttribute {
public:
    virtual ~IPanelForAttribute() = default;
    virtual const std::shared_ptr<Core::Models::IAttribute>& Attribute() const = 0;
};

} // namespace PVA::GUI
