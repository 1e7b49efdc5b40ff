#pragma once

#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Models {

// A widget's focus flag, read by the layout's widget ordering and the widget chooser.
class FocusedAttribute final : public AttributeOf<FocusedAttribute> {
public:
    explicit FocusedAttribute(Services::ILogger& logger) : AttributeOf(AttributeType::Focused), logger_(&logger) {}

    void Initialize() override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    Services::ILogger* logger_;
};

} // namespace PVA::Core::Models
