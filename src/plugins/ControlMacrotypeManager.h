#pragma once

#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlGroup.h"
#include "model/enums/ControlType.h"
#include "plugins/ControlPropertyMacrotypeData.h"

#include <optional>
#include <string>
#include <vector>

namespace NetworkCore {
class WidgetInfo;
} // namespace NetworkCore

namespace PVA::Core::Models {
class ControlPreset;
} // namespace PVA::Core::Models

namespace PVA::Network {

class GatewayParamItemWrapper;

// The control macrotype catalogue, looked up by control type and UI version. The newest
// implementation is Instance(); the catalogue's loader provides it.
class ControlMacrotypeManager : public PVA::Core::Controllers::Singleton<ControlMacrotypeManager> {
public:
    virtual ~ControlMacrotypeManager() = default;

    // None when no macrotype has that uid.
    virtual PVA::Core::Models::ControlType GetControlTypeByMacrotypeUid(const std::string& macrotypeUid) const = 0;
    // The group the preset widget's name parses to, else the control type's default group.
    virtual PVA::Core::Models::ControlGroup GetPresetControlGroup(const NetworkCore::WidgetInfo* widgetInfo,
                                                                  PVA::Core::Models::ControlType controlType) const = 0;
    // The parameter the gateway addresses for the preset's type and UI version.
    virtual std::optional<PVA::Core::Services::ControlPropertyMacrotypeData> GetPropertyData(
        const PVA::Core::Models::ControlPreset& preset, const GatewayParamItemWrapper& gateway) const = 0;
    // Completes the preset's properties from its macrotype (with the structure entry's overrides)
    // and sets IsParent, IsCompound and IgnoreChildProperties; nothing without a macrotype.
    virtual void InitializePresetPropsFromMacrotype(
        PVA::Core::Models::ControlPreset& preset,
        const std::vector<PVA::Core::Services::ControlPropertyMacrotypeData>* overrides) const = 0;
};

} // namespace PVA::Network
