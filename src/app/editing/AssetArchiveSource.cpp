#include "app/editing/AssetArchiveSource.h"

#include "presentation/AssetDataFileHelper.h"
#include "presentation/AssetRemoteService.h"

namespace PVA::Core::Services {

std::optional<AssetArchiveSource::AssetInfo> AssetArchiveSource::GetAsset(const Models::IWidget& widget)
{
    return remote_.GetAsset(widget);
}

std::optional<AssetArchiveSource::AssetInfo> AssetArchiveSource::GetAsset(const Models::ControlModel& preset, Controllers::PresetEncodeAction)
{
    return remote_.GetAsset(GUI::AssetDataFileHelper::GetPresetArchiveName(preset));
}

void AssetArchiveSource::TryLoadAsset(const NetworkCore::WidgetInfo& widget, const AssetInfo& asset)
{
    remote_.TryLoadAsset(widget, asset);
}

} // namespace PVA::Core::Services
