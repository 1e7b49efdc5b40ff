#pragma once

#include <cstdint>
#include <string>

namespace PVA::Network {

// Named app commands inside control actions and menu items ("cmd:name=...;value=...").
class ActionCommandParser {
public:
    enum class CommandType : std::int32_t {
        CreateEmptyWidget = 2,
        CopyTextValueToClipboard = 5,
        TurnNotificationsOnOff = 12,
        ShowAppInfo = 13,
        ExitApp = 15,
        UserSignIn = 32,
        DisplayHiddenWidgets = 33,
        OpenSupport = 44,
        OpenUserSettings = 48,
        TakeScreenshot = 49,
    };

    // One parsed command.
    struct ActionCommand {
        std::string Name;
        std::string Value;
        ActionCommandParser::CommandType CommandType{};

        std::string ToString() const { return "cmd:name=" + Name + ";value=" + Value; }
    };
};

} // namespace PVA::Network
