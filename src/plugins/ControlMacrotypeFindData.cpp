/*
 * Builds control lookup keys from live controls or presets and hashes them for the finder's cache.
 */
#include "plugins/ControlMacrotypeFindData.h"

#include "model/controls/ControlModel.h"
#include "model/presets/ControlPreset.h"

namespace PVA::Network {

ControlMacrotypeFindData ControlMacrotypeFindData::FromControl(const PVA::Core::Models::ControlModel* control)
{
    if (!control) {
        return {PVA::Core::Models::ControlType::None, "9"};
    }
    return {control->GetControlType(), control->PresetUiVersion()};
}

ControlMacrotypeFindData ControlMacrotypeFindData::FromPreset(const PVA::Core::Models::ControlPreset& preset)
{
    return {preset.ControlType(), preset.GetPresetUiVersion()};
}

std::int32_t ControlMacrotypeFindData::GetHashCode() const
{
    // Unsigned arithmetic wraps instead of overflowing. A VersionInt of 9 gives 207 + 8993 = 9200,
    // plus the control type's number.
    const auto hash = static_cast<std::uint32_t>(ControlType) + 23u * Version.VersionInt() + 8993u;
    return static_cast<std::int32_t>(hash);
}

} // namespace PVA::Network
