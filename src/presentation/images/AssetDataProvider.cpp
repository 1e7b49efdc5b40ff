/*
 * Takes both kinds of store key straight from AssetDataFileHelper's archive names, so a widget's
 * or preset's entries are found by its archive's name.
 */
#include "presentation/images/AssetDataProvider.h"

#include "presentation/images/AssetDataFileHelper.h"

namespace PVA::GUI {

std::string AssetDataProvider::GetAssetKey(const Core::Models::IWidget& widget)
{
    return AssetDataFileHelper::GetArchiveName(widget);
}

std::string AssetDataProvider::GetPresetAssetKey(const Core::Models::ControlModel& presetControl)
{
    return AssetDataFileHelper::GetPresetArchiveName(presetControl);
}

} // namespace PVA::GUI
