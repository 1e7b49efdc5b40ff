#include "network/OfflineDataProvider.h"

#include "plugins/UiVersionService.h"

namespace PVA::Network {

NetworkCore::LayoutInfo OfflineDataProvider::GetTestLayout() const
{
    const auto version = UiVersionService::UiVersion();
    NetworkCore::LayoutInfo layout(version, "1", "1", "1", "1", "1", Pavox::Network::Proto::TcpMessage::LayoutApplication);
    NetworkCore::WidgetInfo widget(version, "2", "2", "2", "2", "2", "2", 0, "2", {}, "2");
    widget.AddMetadata(NetworkCore::WidgetMetadataInfo("3", "3", false, "3", "3", "3"));
    layout.AddWidget(std::move(widget));
    return layout;
}

} // namespace PVA::Network
