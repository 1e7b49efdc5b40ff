#pragma once

#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"
#include "shell/hints/ListableHintTrigger.h"

#include <vector>

namespace PVA::GUI {

// A help button on a panel shared by several attributes: the tour's key follows the attribute the
// panel shows (its target must be an `IPanelForAttribute`), falling back to the trigger's own key.
class AttributeListableHintTrigger final : public ListableHintTrigger {
public:
    struct AttributeHint {
        Core::Models::PropertyType PropertyType{};
        Core::Models::AttributeType AttributeType{};
        std::string HintKey;
    };

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<AttributeListableHintTrigger>(*this); }
    std::string GetHintKey() const override;

    std::vector<AttributeHint> AttributeKeys;
};

} // namespace PVA::GUI
