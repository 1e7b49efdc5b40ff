#pragma once

#include "model/enums/ControlFilterMode.h"
#include "model/enums/ControlFilterType.h"

#include <optional>
#include <string>

namespace PVA::Network {

// The filter settings of one control of a desktop entity record.
class NetworkEntityModelFilter {
public:
    ControlFilterMode Mode = ControlFilterMode::None;
    PVA::Core::Models::ControlFilterType Type = PVA::Core::Models::ControlFilterType::None;
    std::optional<std::string> TargetPanel;
    std::optional<std::string> TargetControl;
    // The preview image of a preset control.
    std::optional<std::string> PreviewImage;
    bool IsEditable = false;

    bool IsDefault() const { return Mode == ControlFilterMode::None && Type == PVA::Core::Models::ControlFilterType::None; }
};

} // namespace PVA::Network
