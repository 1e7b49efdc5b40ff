#pragma once

#include "model/enums/AttributeEditType.h"
#include "model/enums/AttributeType.h"
#include "model/values/AttributeValue.h"
#include "model/values/DynamicValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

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

    // Whether the held value differs from the macrotype default, or sits at it while an external
    // plugin link drives it. False without macrotype data and on any failure.
    static bool IsAttributeChanged(const Models::IAttribute& attribute);
    // Drops the widget-level plugin link, then sets the macrotype default through an undoable command.
    static void ResetAttributeValue(const Models::IWidget& widget, const std::shared_ptr<Models::IAttribute>& attribute);
    // Each raises an undoable removal command only when the attribute has links.
    static void TryRemovePluginLink(const Models::IWidget& widget, const std::shared_ptr<Models::IAttribute>& attribute);
    static void TryRemovePluginLink(const Models::ControlModel& control, const std::shared_ptr<Models::IAttribute>& attribute);
    // Marks the image the attribute's text names as deleted for this control; nothing for no text.
    static void TryRemoveAsset(const Models::ControlModel& control, const Models::IAttribute& attribute);
    // An array-typed link that does not flow into the control gets the empty text.
    static std::string ValidateAttributeValue(const std::string& newValue, const PVA::Network::GatewayParamItemWrapper& gateway);

    // The attribute's name as the attribute editor shows it for this edit type; none only for an
    // ImageColor attribute whose tint option has no text.
    static std::optional<std::string> GetUiAttributeName(const Models::IAttribute& attribute, Models::AttributeEditType editType);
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
