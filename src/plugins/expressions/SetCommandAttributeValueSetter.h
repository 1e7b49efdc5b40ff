#pragma once

#include <memory>
#include <optional>
#include <string>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

// Writes an expression's result into its target attribute and tells a listening control.
class SetCommandAttributeValueSetter {
public:
    void Set(const std::shared_ptr<PVA::Core::Models::IAttribute>& attribute, const std::optional<std::string>& value) const;
};

} // namespace PVA::Network
