#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace PVA::Network {

// Splits the value of a "set_attribute_value" command: "controlUid.propertyUid := expression".
class SetAttributeTargetCommandParser {
public:
    struct SetterInfo {
        std::string ControlUid;
        std::string PropertyUid;
        std::string Value;
    };
    struct SettingInfo {
        std::string Target;
        std::string Value;
    };

    // The target's first two dot-separated parts; further parts are ignored.
    static SetterInfo ParseSetterInfo(std::string_view setCommand);
    // Target and expression around the first ":=", both trimmed.
    static SettingInfo ParseCommandSettingInfo(std::string_view setCommand);
    // The two uids of an 18-character reference "@uuuuuuuu.pppppppp".
    static std::pair<std::string, std::string> ParseAttributeLink(std::string_view link);
};

} // namespace PVA::Network
