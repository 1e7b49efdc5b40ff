/*
 * Forwards the savers' archive requests to the remote asset service, choosing the preset call by
 * the encode action; it keeps no state beyond the reference, so the service has to outlive it.
 */
#include "app/editing/AssetArchiveSource.h"

#include "presentation/images/AssetRemoteService.h"

namespace PVA::Core::Services {

std::optional<AssetArchiveSource::AssetInfo> AssetArchiveSource::GetAsset(const Models::IWidget& widget)
{
    return remote_.GetAsset(widget);
}

std::optional<AssetArchiveSource::AssetInfo> AssetArchiveSource::GetAsset(const Models::ControlModel& preset, Controllers::PresetEncodeAction action)
{
    switch (action) {
    case Controllers::PresetEncodeAction::Create: return remote_.GetNewPresetAsset(preset);
    case Controllers::PresetEncodeAction::Update: return remote_.GetPresetAsset(preset);
    // Returns no archive without asking the service.
    default: return std::nullopt;
    }
}

void AssetArchiveSource::TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset)
{
    remote_.TryLoadAsset(widget, asset);
}

} // namespace PVA::Core::Services
