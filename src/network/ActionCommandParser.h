#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace PVA::Network {

// Named app commands inside control actions and menu items ("cmd:name=...;value=...").
class ActionCommandParser {
public:
    enum class CommandType : std::int32_t {
        None = 0,
        CreateEmptyWidget = 2,
        SetAttributeValueFrom = 4,
        CopyTextValueToClipboard = 5,
        TurnNotificationsOnOff = 12,
        ShowAppInfo = 13,
        ExitApp = 15,
        UserSignIn = 32,
        DisplayHiddenWidgets = 33,
        OpenSupport = 44,
        OpenUserSettings = 48,
        SetAttributeValue = 47,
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

    // "cmd:name=N;value=V" into its name, value and type (None for a name it does not know); a
    // part without "=" logs the error and gives an empty command.
    static ActionCommand ConvertCmdTextToObject(std::string_view text);
    // The texts before and after the first separator; without one, the whole text and an empty
    // text, after the error line "Error while parsing command: " and the text.
    static std::pair<std::string, std::string> SliceBy(std::string_view text, std::string_view separator);
};

} // namespace PVA::Network
