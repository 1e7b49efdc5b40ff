/*
 * Answers questions about an attribute from its surroundings: the property above it, that
 * property's parent, and the macrotype data for its default orientation. The orientation lookup
 * does not let standard exceptions out; it logs an error and falls back to Vertical.
 */
#include "model/attributes/behaviour/AttributeExtensions.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "foundation/utils/EnumText.h"
#include "plugins/ControlMacrotypeManager.h"

#include <exception>
#include <optional>
#include <string_view>

namespace PVA::Core::Models {

namespace {

// A member name, or the number of a member.
std::optional<Orientation> ParseOrientation(std::string_view text)
{
    const auto parsed = MerrowinLab::EnumUtils::TryParseNameOrNumber<Orientation>(text);
    // A number can parse without naming a member, so the result counts only when GetName finds a
    // name for it.
    if (!parsed || !MerrowinLab::EnumUtils::GetName(*parsed)) {
        return std::nullopt;
    }
    return parsed;
}

} // namespace

std::string AttributeExtensions::GetAttributeParamName(const IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    // An attribute without a property still gets a name, with the text of PropertyType::None
    // before the dot.
    const std::string propertyName = property ? EnumText(property->GetPropertyType()) : EnumText(PropertyType::None);
    const auto action = attribute.GetActionType();
    return propertyName + "." + (action != ActionType::None ? EnumText(action) : EnumText(attribute.GetAttributeType()));
}

bool AttributeExtensions::IsWidgetPropertyAttribute(const IAttribute& attribute)
{
    const auto property = attribute.GetProperty();
    // Looks at the direct parent only, so a property of a control inside a widget gives false.
    return property && std::dynamic_pointer_cast<IWidget>(property->GetParent()) != nullptr;
}

Orientation AttributeExtensions::GetFallbackDefaultOrientation(const IAttribute& attribute)
{
    using MerrowinLab::Utils::AppLogger;
    // Covers both the macrotype lookup and the parsing. An exception from either continues at the
    // parsing error below, while a missing manager and missing data share the first message.
    try {
        const auto* manager = PVA::Network::ControlMacrotypeManager::Instance();
        const auto data = manager ? manager->GetPropertyData(attribute) : std::nullopt;
        if (!data) {
            AppLogger::PrintError("GetFallbackDefaultOrientation ControlPropertyMacrotypeData missing");
            return Orientation::Vertical;
        }
        if (const auto orientation = ParseOrientation(data->defaultValue.ToString())) {
            return *orientation;
        }
    } catch (const std::exception&) {
        // Reported below like a default that does not parse.
    }
    AppLogger::PrintError("GetFallbackDefaultOrientation enum parsing fail");
    return Orientation::Vertical;
}

} // namespace PVA::Core::Models
