/*
 * Maps a control type to its member name and back. Reading tries the two older spellings first,
 * then the exact name or number text, and leaves the rest to the shared enum reader.
 */
#include "network/converters/ControlTypeConverter.h"

#include "foundation/utils/EnumUtils.h"
#include "network/converters/JsonEnumForms.h"

namespace PVA::Network {

using PVA::Core::Models::ControlType;

nlohmann::ordered_json ControlTypeConverter::Write(ControlType value)
{
    return JsonEnumForms::WriteName(value);
}

ControlType ControlTypeConverter::Read(const nlohmann::json& json)
{
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        // Matches in this exact letter case only; "text" is not turned into Label here and goes on
        // to the lookups below.
        if (text == "Text") {
            return ControlType::Label;
        }
        if (text == "TouchPadInputEmulator") {
            return ControlType::TouchpadInputEmulator;
        }
        if (const auto value = MerrowinLab::EnumUtils::TryParseNameOrNumber<ControlType>(text)) {
            return *value;
        }
    }
    // Reached by integers, names in another letter case and unreadable values, which throw here.
    return JsonEnumForms::Read<ControlType>(json);
}

} // namespace PVA::Network
