#pragma once

#include "editor/saving/PresetEncodeAction.h"
#include "foundation/controllers/Singleton.h"

#include "TcpMessage.pb.h"

#include <optional>

namespace NetworkCore {
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// The image archives that go with a saved widget or preset, and those that arrive with presets,
// reached through Instance(); the archive exchange with the desktop implements it.
class IAssetArchiveSource : public Singleton<IAssetArchiveSource> {
public:
    using AssetInfo = Pavox::Network::Proto::TcpMessage::AssetInfo;

    virtual ~IAssetArchiveSource() = default;
    // None when the widget or preset has no images.
    virtual std::optional<AssetInfo> GetAsset(const Models::IWidget& widget) = 0;
    virtual std::optional<AssetInfo> GetAsset(const Models::ControlModel& preset, PresetEncodeAction action) = 0;
    // Stores and unpacks a received archive when the widget needs a new one.
    virtual void TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset) = 0;
};

} // namespace PVA::Core::Controllers
