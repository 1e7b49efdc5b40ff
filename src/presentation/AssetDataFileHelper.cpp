/*
 * Builds archive names by joining a uid and a version; the widget and the preset form both end in
 * the overload that takes the two parts.
 */
#include "presentation/AssetDataFileHelper.h"

#include "link/info/WidgetInfo.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::GUI {

std::string AssetDataFileHelper::GetArchiveName(const std::string& uid, const NetworkCore::InfoText& version)
{
    // An empty version counts as none: uid a1 with version 3 gives a1_3, and without a version
    // a1_0.
    const bool hasVersion = version && !version->empty();
    return uid + ARCHIVE_NAME_VERSION_DELIMITER + (hasVersion ? *version : std::string("0"));
}

std::string AssetDataFileHelper::GetArchiveName(const Core::Models::IWidget& widget)
{
    const auto& record = widget.LegacyData();
    return GetArchiveName(widget.Uid(), record ? record->Version() : std::nullopt);
}

std::string AssetDataFileHelper::GetPresetArchiveName(const Core::Models::ControlModel& presetControl)
{
    const auto& record = presetControl.PresetLegacyWidgetData;
    const NetworkCore::InfoText version = record ? record->Version() : std::nullopt;
    // A record that lacks a uid still supplies the version for the fallback names.
    if (record && record->UId() && !record->UId()->empty()) {
        return GetArchiveName(*record->UId(), version);
    }
    const std::string& uid = presetControl.PresetUid.empty() ? presetControl.Uid() : presetControl.PresetUid;
    return GetArchiveName(uid, version);
}

} // namespace PVA::GUI
