#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>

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

    // Not empty and holding "cmd" in any letter case.
    static bool IsThisACommand(std::string_view text)
    {
        constexpr std::string_view marker = "cmd";
        const auto it = std::search(text.begin(), text.end(), marker.begin(), marker.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
        return !text.empty() && it != text.end();
    }
};

} // namespace PVA::Network
