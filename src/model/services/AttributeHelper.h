#pragma once

#include "model/enums/AttributeType.h"
#include "model/values/AttributeValue.h"
#include "model/values/DynamicValue.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace PVA::Core::Models {
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// The only place that converts attribute values between the client form the model holds and
// the network form of desktop records, stored layouts and macrotype defaults.
class AttributeHelper {
public:
    // A new holder in network form; the input is not changed. A conversion that fails returns
    // the copy as it stood (normally unconverted). An Action value stays an ActionAttributeValue.
    static std::shared_ptr<Models::AttributeValue> ConvertClientAttributeValueToNetwork(
        const std::shared_ptr<Models::AttributeValue>& value, Models::AttributeType type);
    static std::shared_ptr<Models::AttributeValue> ConvertClientAttributeValueToNetwork(const Models::DynamicValue& value,
                                                                                        Models::AttributeType type);
    // The client-form value; no value for no value. Offset and CellSize texts that are no JSON of
    // their kind throw (the caller handles them); nothing else throws.
    static Models::DynamicValue ConvertNetworkAttributeValueToClient(Models::AttributeType type, const Models::DynamicValue& value);

    static bool IsAttributeValuesEqual(const Models::DynamicValue& value1, const Models::DynamicValue& value2,
                                       Models::AttributeType type);

    // An int is true when not 0; any other value by its text: empty, "false" and "0" (any
    // letter case) are false, every other text true.
    static bool GetBooleanValue(const Models::DynamicValue& value);
    // The same as 1 or 0.
    static std::int32_t GetLegacyBooleanValue(const Models::DynamicValue& value);

    // The value as the attribute editor lists it.
    static std::string GetUiAttributeValue(const Models::IAttribute& attribute);

    // Plugin value-type texts.
    static std::string GetTextType() { return "caption"; }
    static std::string GetImageType() { return "image"; }
    static bool IsTextType(std::string_view type) { return type == "caption"; }
    static bool IsImageType(std::string_view type) { return type == "image"; }
    static bool IsArrayType(std::string_view type)
    {
        return type.find('[') != std::string_view::npos && type.find(']') != std::string_view::npos;
    }
};

} // namespace PVA::Core::Services
