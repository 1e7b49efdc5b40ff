#pragma once

#include "engine/container/Inject.h"
#include "model/values/DynamicValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class AttributeSearcher;

// Turns the attribute references of an expression into bound parameters.
class AttributeValueInCommandInserter {
public:
    struct ParsedValue {
        std::string Expression;
        std::vector<PVA::Core::Models::DynamicValue> Parameters;
    };

    // Length of "@" + 8-character control uid + "." + 8-character property uid.
    static constexpr std::size_t ReferenceLength = 18;

    using Inject = engine::Inject<AttributeSearcher&>;

    explicit AttributeValueInCommandInserter(const AttributeSearcher& searcher) : searcher_(searcher) {}

    // Each reference becomes the marker "?" and its value joins the parameters, in order.
    ParsedValue ParseValue(std::string_view value, const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget) const;
    // The referenced attribute's current value; the empty text when it is missing or empty.
    PVA::Core::Models::DynamicValue GetValueFromAttributeReference(std::string_view link,
                                                                   const std::shared_ptr<PVA::Core::Models::ControlModel>& dataTarget) const;

private:
    const AttributeSearcher& searcher_;
};

} // namespace PVA::Network
