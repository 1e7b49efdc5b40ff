/*
 * Writes the fields of a widget record into one string, a label before each value and a heading
 * before each list; WidgetSaver logs it for the records it sends.
 */
#include "editor/saving/WidgetInfoExtensions.h"

#include "link/info/WidgetInfo.h"
#include "network/DebugExtensions.h"
#include "plugins/GatewayParamItemExtensions.h"

#include <sstream>

namespace PVA::Core::Controllers {

std::string WidgetInfoExtensions::ToDebugData(const NetworkCore::WidgetInfo* info)
{
    if (!info) {
        return "WidgetInfo is null";
    }
    // Absent and empty texts look the same in the output: both leave nothing after the label.
    const auto text = [](const NetworkCore::InfoText& value) { return value.value_or(""); };
    std::ostringstream out;
    out << "UIVersionPVA: " << info->UIVersionPVA() << "\n"
        << "UId: " << text(info->UId()) << "\n"
        << "Name: " << text(info->Name()) << "\n"
        << "Version: " << text(info->Version()) << "\n"
        << "Description: " << text(info->Description()) << "\n"
        << "SortingOrder: " << info->SortingOrder() << "\n"
        << "IsAuthor: " << (info->IsAuthor() ? "True" : "False") << "\n"
        << "AssetName: " << text(info->AssetName()) << "\n"
        << "AssetHash: " << text(info->AssetHash()) << "\n"
        << "PinnedLayoutUId: " << text(info->PinnedLayoutUId()) << "\n"
        << "Metadata:\n";
    // Of each metadata entry only the JSON is printed, not its uid, name or hash.
    for (const auto& metadata : info->Metadata()) {
        out << text(metadata.JSON()) << "\n";
    }
    out << "ControlParams:\n";
    // Without control params the heading is followed directly by the next one.
    for (const auto& item : info->ControlParams()) {
        out << "controlParam:" << Network::DebugExtensions::ToDebugData(std::optional<NetworkCore::ControlParamItem>(item)) << "\n";
    }
    out << "GatewayParams:\n";
    // An empty list prints a blank line under its heading, here and for the permissions, unlike
    // the metadata and control params above.
    if (info->GatewayParams().empty()) {
        out << "\n";
    }
    for (const auto& gateway : info->GatewayParams()) {
        out << Network::GatewayParamItemExtensions::ToDebugData(gateway) << "\n";
    }
    out << "Permissions:\n";
    if (info->Permissions().empty()) {
        out << "\n";
    }
    for (const auto& permission : info->Permissions()) {
        out << permission << "\n";
    }
    return out.str();
}

} // namespace PVA::Core::Controllers
