/*
 * Turns command texts such as "cmd:name=exit_app;value=1" into typed commands and publishes them
 * as events. Control actions take their text from the matching attribute of the control's Action
 * property, gateway menu items from the callback given at construction. Both paths meet in
 * ParseAndExecuteCommand, which drops texts without the marker, splits the others into key and
 * value pairs and resolves the type through the name table. The parsing functions are static and
 * use no instance state, so they also work without a constructed parser.
 */
#include "network/ActionCommandParser.h"

#include "model/events/ControlEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/values/ActionAttributeValue.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <vector>

namespace PVA::Network {
namespace {

using MerrowinLab::Utils::AppLogger;
using Type = ActionCommandParser::CommandType;

// ParseCommandName turns this word away before searching, since it would otherwise match the first
// unnamed slot and come back as type 40.
constexpr std::string_view Empty = "empty";

// The command names of types 1 to 47; the types without a name hold "empty".
constexpr std::array<std::string_view, 47> CommandNames{
    "pvw_reconnect", "create_empty_widget", "set_network_connection_type", "set_attribute_value_from",
    "copy_text_value_to_clipboard", "delete_cloneable_control", "delete_all_cloneable_controls",
    "delete_clipboard_app_controls", "set_focus_to_widget", "open_ui_menu", "editor_control_context",
    "turn_notification_on_off", "show_app_info", "show_app_version", "exit_app", "edit_widget_name",
    "set_widget_pinned_state", "delete_active_widget", "open_widget_properties_dropdown", "open_widget_editor",
    "edit_widget_icon", "toolbar_app_icon_picker_action", "ui_navigate_back", "edit_control_property",
    "edit_control_attribute", "edit_control_attribute_mode", "ui_reset_value", "view_control_context",
    "edit_control_inner_size", "show_dropdown_menu", "exit_editor", "user_sign_in", "display_hidden_widgets",
    "edit_widget_info", "edit_preset", "delete_preset", "open_presets_menu", "select_presets_tab",
    "delete_hidden_control", Empty, Empty, Empty, "select_parent", Empty, "select_children", Empty,
    "set_attribute_value"};

} // namespace

ActionCommandParser::ActionCommandParser(LocalItemText localItemText) : localItemText_(std::move(localItemText))
{
    // Both handlers capture this, so their subscriptions are held in a member and end with the
    // parser.
    subscriptions_.Add(Core::Signals::ControlActionEvent::SubscribeToken(
        [this](const Core::Signals::ControlActionEventSignalData& data) { OnControlAction(data); }));
    subscriptions_.Add(Core::Signals::GatewayMenuItemActonEvent::SubscribeToken(
        [this](const Core::Signals::GatewayMenuItemActonEventSignalData& data) { OnGatewayMenuItem(data); }));
}

ActionCommandParser::~ActionCommandParser() = default;

bool ActionCommandParser::IsThisACommand(std::string_view text)
{
    // Only the text's letters are lowered, so the marker itself must stay lowercase. It may stand
    // anywhere in the text, not just at the start.
    constexpr std::string_view marker = CMDKEY;
    const auto it = std::search(text.begin(), text.end(), marker.begin(), marker.end(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    return !text.empty() && it != text.end();
}

std::pair<std::string, std::string> ActionCommandParser::SliceBy(std::string_view text, std::string_view delimiter)
{
    const auto at = text.find(delimiter);
    if (at == std::string_view::npos) {
        AppLogger::PrintError("Error while parsing command: " + std::string(text));
        return {std::string(text), std::string()};
    }
    // Later delimiters stay in the second part: "value=a=b" gives "value" and "a=b".
    return {std::string(text.substr(0, at)), std::string(text.substr(at + delimiter.size()))};
}

ActionCommandParser::ActionCommand ActionCommandParser::ConvertCmdTextToObject(std::string_view text)
{
    std::string rest(text);
    constexpr std::string_view prefix = "cmd:";
    // The search resumes at the cut, because the erase has moved the following text there.
    for (auto at = rest.find(prefix); at != std::string::npos; at = rest.find(prefix, at)) {
        rest.erase(at, prefix.size());
    }
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    // A trailing ';' yields one last empty piece: "name=exit_app;value=1;" logs an error for it
    // and stores an empty key, yet the command is still built.
    while (true) {
        const auto end = rest.find(';', start);
        const std::string_view piece = std::string_view(rest).substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto [key, value] = SliceBy(piece, "=");
        // A repeated key discards the whole text and returns a command of type None. The key is
        // copied into the map, not moved, because the log line still needs it.
        if (!pairs.emplace(key, std::move(value)).second) {
            AppLogger::Print("An item with the same key has already been added. Key: " + key);
            return ActionCommand{};
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    const auto name = pairs.find(NAMEKEY);
    const auto value = pairs.find(VALUEKEY);
    // Other keys are ignored. A missing name becomes an empty string, which resolves to None.
    return ActionCommand(name == pairs.end() ? std::string() : name->second, value == pairs.end() ? std::string() : value->second);
}

ActionCommandParser::CommandType ActionCommandParser::ParseCommandName(std::string_view name)
{
    if (name.empty() || name == Empty) {
        return CommandType::None;
    }
    const auto it = std::find(CommandNames.begin(), CommandNames.end(), name);
    // Table position plus one is the type's number, so the order of the names must follow the
    // enum: "exit_app" sits at index 14 and gives 15, ExitApp.
    return it == CommandNames.end() ? CommandType::None : static_cast<CommandType>(it - CommandNames.begin() + 1);
}

std::string ActionCommandParser::ParseCommandType(CommandType type)
{
    const auto index = static_cast<std::int32_t>(type);
    // None and the types past the table's end, 48 and 49, are caught here before the index is
    // used.
    if (index < 1 || index > static_cast<std::int32_t>(CommandNames.size())) {
        return std::string(Empty);
    }
    return std::string(CommandNames[static_cast<std::size_t>(index - 1)]);
}

ActionCommandParser::ActionCommand ActionCommandParser::CreateLocalCommandFromType(CommandType type, std::string value)
{
    // The constructor resolves the type again from the name, so ExitApp stays ExitApp, while a
    // type without a name, such as LayoutRefresh, comes out as None.
    return ActionCommand(ParseCommandType(type), std::move(value));
}

void ActionCommandParser::ParseAndExecuteCommand(const std::shared_ptr<Core::Models::ControlModel>& target, std::string_view text)
{
    if (!IsThisACommand(text)) {
        return;
    }
    // The event goes out even when the type resolved to None, and a null target is sent with an
    // empty uid.
    Core::Signals::ActionCommandEvent::Invoke(
        Core::Signals::ActionCommandEventSignalData(ConvertCmdTextToObject(text), target, target ? target->Uid() : std::string()));
}

void ActionCommandParser::OnControlAction(const Core::Signals::ControlActionEventSignalData& data)
{
    if (!data.Control || data.ActionType == Core::Models::ActionType::None) {
        return;
    }
    const auto property = IEntityWithPropertiesExtensions::GetProperty(*data.Control, Core::Models::PropertyType::Action);
    if (!property) {
        return;
    }
    const auto& attributes = property->GetAttributes();
    // The first attribute with this action type wins; null entries are skipped.
    const auto match = std::find_if(attributes.begin(), attributes.end(),
        [&](const auto& attribute) { return attribute && attribute->GetActionType() == data.ActionType; });
    if (match == attributes.end()) {
        return;
    }
    const auto value = std::dynamic_pointer_cast<Core::Models::ActionAttributeValue>((*match)->GetValue());
    if (!value) {
        return;
    }
    // An attribute without a value passes an empty text, which the marker test rejects, so nothing
    // is published.
    ParseAndExecuteCommand(data.Control, value->Value.HasValue() ? value->Value.ToString() : std::string());
}

void ActionCommandParser::OnGatewayMenuItem(const Core::Signals::GatewayMenuItemActonEventSignalData& data)
{
    if (!data.Action || !localItemText_) {
        return;
    }
    if (const auto text = localItemText_(*data.Action)) {
        ParseAndExecuteCommand(data.Target, *text);
    }
}

} // namespace PVA::Network
