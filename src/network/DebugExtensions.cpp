/*
 * Renders received records as labelled text, one field to a line, for people to read. The
 * overloads build on each other: a parameter batch prints its items through the item overload, and
 * an event prints its nested item the same way. No state is kept, and nothing here changes the
 * records.
 */
#include "network/DebugExtensions.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace PVA::Network {
namespace {

using Message = Pavox::Network::Proto::TcpMessage;

std::string Line(const std::string& text) { return text + " \n"; }

// Protobuf enums can hold a number that the schema does not name. The validity test comes first,
// so such a value is printed as its number instead of going to the name lookup.
template <class Enum>
std::string NameOf(Enum value, bool (*valid)(int), const std::string& (*name)(Enum))
{
    return valid(value) ? name(value) : std::to_string(static_cast<int>(value));
}

} // namespace

std::string DebugExtensions::ToDebugData(const NetworkCore::InfoText& text)
{
    if (!text) {
        return "null";
    }
    // An empty text also counts as blank, since all_of is true for an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative values, which plain char can give
    // for non-ASCII bytes.
    const bool blank = std::all_of(text->begin(), text->end(), [](unsigned char c) { return std::isspace(c) != 0; });
    return blank ? "empty" : *text;
}

std::string DebugExtensions::ToDebugData(const NetworkCore::EventInfo& e)
{
    return Line("EventInfo Information:") + Line("Type: " + NameOf(e.Type, &Message::EventInfoType_IsValid, &Message::EventInfoType_Name))
           + Line("Action: " + NameOf(e.Action, &Message::EventInfoAction_IsValid, &Message::EventInfoAction_Name))
           + Line("LayoutType: " + NameOf(e.LayoutType, &Message::LayoutType_IsValid, &Message::LayoutType_Name))
           + Line("LayoutUId: " + ToDebugData(e.LayoutUId)) + Line("Info: " + e.Info.value_or(""))
           + Line(std::string("Result: ") + (e.Result ? "True" : "False")) + Line("ControlParam: " + ToDebugData(e.ControlParam))
           + Line("WidgetUId: " + ToDebugData(e.WidgetUId));
}

std::string DebugExtensions::ToDebugData(const std::optional<NetworkCore::ControlParamItem>& item)
{
    if (!item) {
        return "null";
    }
    // A missing field prints as nothing after its label here, so it looks the same as an empty
    // one; the uid fields of an event tell the two apart.
    const auto field = [](const char* label, const NetworkCore::InfoText& value) { return Line(std::string(label) + ": " + value.value_or("")); };
    return Line("ControlParamItem Information:") + field("LayoutUId", item->LayoutUId()) + field("WidgetUId", item->WidgetUId())
           + field("ControlUId", item->ControlUId()) + field("ControlType", item->ControlType())
           + field("ControlParamUId", item->ControlParamUId()) + field("ControlParamName", item->ControlParamName())
           + field("ControlParamValue", item->ControlParamValue()) + field("ControlParamType", item->ControlParamType());
}

std::string DebugExtensions::ToDebugData(const NetworkCore::ControlParamInfo& info)
{
    std::string text = Line("ControlParamInfo Information:");
    for (const auto& item : info.ControlParams) {
        text += ToDebugData(std::optional<NetworkCore::ControlParamItem>(item)) + "\n";
    }
    return text;
}

} // namespace PVA::Network
