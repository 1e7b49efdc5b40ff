#include "network/ActionCommandParser.h"

#include "foundation/logging/AppLogger.h"

#include <array>

namespace PVA::Network {

namespace {

using CommandType = ActionCommandParser::CommandType;

// The command names the app reads so far; the others join this table as their workers land.
constexpr std::array<std::pair<std::string_view, CommandType>, 2> kCommandNames{{
    {"set_attribute_value_from", CommandType::SetAttributeValueFrom},
    {"set_attribute_value", CommandType::SetAttributeValue},
}};

CommandType TypeOf(std::string_view name)
{
    for (const auto& [text, type] : kCommandNames) {
        if (text == name) {
            return type;
        }
    }
    return CommandType::None;
}

} // namespace

ActionCommandParser::ActionCommand ActionCommandParser::ConvertCmdTextToObject(std::string_view text)
{
    constexpr std::string_view prefix = "cmd:";
    if (text.substr(0, prefix.size()) == prefix) {
        text.remove_prefix(prefix.size());
    }
    ActionCommand command;
    while (!text.empty()) {
        const auto end = text.find(';');
        const auto part = text.substr(0, end);
        const auto equals = part.find('=');
        if (equals == std::string_view::npos) {
            MerrowinLab::Utils::AppLogger::PrintError("Error while parsing command: " + std::string(part));
            return {};
        }
        const auto key = part.substr(0, equals);
        if (key == "name") {
            command.Name = std::string(part.substr(equals + 1));
        } else if (key == "value") {
            command.Value = std::string(part.substr(equals + 1));
        }
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    command.CommandType = TypeOf(command.Name);
    return command;
}

std::pair<std::string, std::string> ActionCommandParser::SliceBy(std::string_view text, std::string_view separator)
{
    const auto at = text.find(separator);
    if (at == std::string_view::npos) {
        MerrowinLab::Utils::AppLogger::PrintError("Error while parsing command: " + std::string(text));
        return {std::string(text), std::string()};
    }
    return {std::string(text.substr(0, at)), std::string(text.substr(at + separator.size()))};
}

} // namespace PVA::Network
