/*
 * Cuts command text into its uids and its expression by position and separator alone, without
 * checking that the uids exist. "abcd1234.efgh5678 := 1 + 2" gives the control uid, the property
 * uid and "1 + 2".
 */
#include "plugins/expressions/SetAttributeTargetCommandParser.h"

#include "network/ActionCommandParser.h"
#include "plugins/StringExtensions.h"

namespace PVA::Network {

SetAttributeTargetCommandParser::SetterInfo SetAttributeTargetCommandParser::ParseSetterInfo(std::string_view setCommand)
{
    auto setting = ParseCommandSettingInfo(setCommand);
    SetterInfo info;
    const std::string_view target = setting.Target;
    const auto dot = target.find('.');
    info.ControlUid = std::string(target.substr(0, dot));
    // Without a dot the whole target is the control uid and the property uid stays empty.
    if (dot != std::string_view::npos) {
        const auto rest = target.substr(dot + 1);
        info.PropertyUid = std::string(rest.substr(0, rest.find('.')));
    }
    info.Value = std::move(setting.Value);
    return info;
}

SetAttributeTargetCommandParser::SettingInfo SetAttributeTargetCommandParser::ParseCommandSettingInfo(std::string_view setCommand)
{
    auto [target, value] = ActionCommandParser::SliceBy(setCommand, ":=");
    return {StringExtensions::Trim(target), StringExtensions::Trim(value)};
}

std::pair<std::string, std::string> SetAttributeTargetCommandParser::ParseAttributeLink(std::string_view link)
{
    // Offset 1 skips the '@' and offset 10 the dot. The caller must pass a full reference: a link
    // shorter than 10 characters makes substr throw std::out_of_range.
    return {std::string(link.substr(1, 8)), std::string(link.substr(10, 8))};
}

} // namespace PVA::Network
