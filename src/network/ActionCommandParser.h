#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Signals {
struct ControlActionEventSignalData;
struct GatewayMenuItemActonEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

class GatewayParamItemWrapper;

// Named app commands inside control actions and menu items ("cmd:name=...;value=..."). Built at
// composition; it turns the command texts of control actions and local gateway menu items into
// ActionCommandEvent. Main thread only.
class ActionCommandParser : public Core::Controllers::Singleton<ActionCommandParser> {
public:
    // Types 40, 41, 42, 44, 46, 48 and 49 have no command name.
    enum class CommandType : std::int32_t {
        None = 0,
        Reconnect = 1,
        CreateEmptyWidget = 2,
        SetConnectionType = 3,
        SetAttributeValueFrom = 4,
        CopyTextValueToClipboard = 5,
        CloneableClearOne = 6,
        CloneableClearAll = 7,
        ClipboardClearApp = 8,
        SetFocusToWidget = 9,
        OpenUiMenu = 10,
        EditorControlContext = 11,
        TurnNotificationsOnOff = 12,
        ShowAppInfo = 13,
        ShowAppVersion = 14,
        ExitApp = 15,
        EditWidgetName = 16,
        SetWidgetPinnedState = 17,
        DeleteActiveWidget = 18,
        OpenWidgetPropertiesDropdown = 19,
        OpenWidgetEditor = 20,
        EditWidgetIcon = 21,
        ToolbarAppIconPickerAction = 22,
        UiNavigateBack = 23,
        EditControlProperty = 24,
        EditControlAttribute = 25,
        EditControlAttributeMode = 26,
        UiResetValue = 27,
        ViewControlContext = 28,
        EditControlInnerSize = 29,
        ShowDropdownMenu = 30,
        ExitEditor = 31,
        UserSignIn = 32,
        DisplayHiddenWidgets = 33,
        EditWidgetInfo = 34,
        EditPreset = 35,
        DeletePreset = 36,
        OpenPresetsMenuPanel = 37,
        SelectPresetsTab = 38,
        DeleteHiddenControl = 39,
        LayoutRefresh = 40,
        ShareLayout = 41,
        UnsubscribeLayout = 42,
        SelectParent = 43,
        OpenSupport = 44,
        SelectChildren = 45,
        AddChildren = 46,
        SetAttributeValue = 47,
        OpenUserSettings = 48,
        TakeScreenshot = 49,
    };

    // One command. Made from a name and a value, its type is resolved from the name; authored
    // records may also set the type directly.
    struct ActionCommand {
        std::string Name;
        std::string Value;
        ActionCommandParser::CommandType CommandType = CommandType::None;

        ActionCommand() = default;
        ActionCommand(std::string name, std::string value)
            : Name(std::move(name)), Value(std::move(value)), CommandType(ParseCommandName(Name))
        {
        }
        ActionCommand(std::string name, std::string value, ActionCommandParser::CommandType type)
            : Name(std::move(name)), Value(std::move(value)), CommandType(type)
        {
        }

        std::string ToString() const { return "cmd:name=" + Name + ";value=" + Value; }
    };

    static constexpr const char* CMDKEY = "cmd";
    static constexpr const char* NAMEKEY = "name";
    static constexpr const char* VALUEKEY = "value";

    // The command text of a chosen gateway menu item, or nothing for a desktop-side (Remote) item.
    // Bound by the composition root, which knows the gateway records.
    using LocalItemText = std::function<std::optional<std::string>(const GatewayParamItemWrapper&)>;

    // Listens to control actions and gateway menu items until destroyed; without localItemText
    // gateway menu items are ignored.
    explicit ActionCommandParser(LocalItemText localItemText = {});
    ~ActionCommandParser();

    // Not empty and holding "cmd" in any letter case.
    static bool IsThisACommand(std::string_view text);
    static ActionCommand ConvertCmdTextToObject(std::string_view text);
    // The texts before and after the first delimiter; without one, the whole text and nothing,
    // after the error line "Error while parsing command: " and the text.
    static std::pair<std::string, std::string> SliceBy(std::string_view text, std::string_view delimiter);
    // Exact, case-sensitive; None for every other name.
    static CommandType ParseCommandName(std::string_view name);
    // The command name of a type, or "empty" for types without one.
    static std::string ParseCommandType(CommandType type);
    static ActionCommand CreateLocalCommandFromType(CommandType type, std::string value);
    // Publishes the command of a command text (nothing for other texts), synchronously.
    static void ParseAndExecuteCommand(const std::shared_ptr<Core::Models::ControlModel>& target, std::string_view text);

private:
    void OnControlAction(const Core::Signals::ControlActionEventSignalData& data);
    void OnGatewayMenuItem(const Core::Signals::GatewayMenuItemActonEventSignalData& data);

    LocalItemText localItemText_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Network
