#pragma once

#include "engine/scene/Vector2.h"
#include "model/controls/ControlPositionData.h"
#include "model/enums/ApplicationOrientation.h"
#include "model/enums/ControlType.h"
#include "model/values/GSize.h"
#include "network/models/NetworkEntityModelFilter.h"
#include "network/models/NetworkEntityModelProperty.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Network {

// The desktop's entity record of one control (or preset node). Lists the record may leave out
// are optional.
class NetworkEntityModel {
public:
    std::string ControlUid;
    // 0 when absent.
    std::uint32_t PresetUidVersion = 0;
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;
    engine::Vector2 Position;
    PVA::Core::Models::GSize OuterSize;
    PVA::Core::Models::GSize InnerSize;
    // Entry 0 the landscape slot, entry 1 the portrait slot; an entry may be empty.
    std::optional<std::vector<std::shared_ptr<PVA::Core::Models::ControlPositionData>>> GridProps;
    std::optional<std::vector<NetworkEntityModelProperty>> Properties;
    std::optional<std::vector<NetworkEntityModel>> Children;
    std::optional<NetworkEntityModelFilter> Parameters;
    bool IsCompound = false;
    bool IgnoreChildProperties = false;
    bool DisableInnerSizeConstraints = false;

    // The first property of the type, else the first such sub-property; null when none.
    NetworkEntityModelProperty* GetProperty(PVA::Core::Models::PropertyType type);

    // The slot of L or P, made first when missing (tagged with the record's control type). Any
    // other orientation throws std::out_of_range naming "applicationOrientation".
    const std::shared_ptr<PVA::Core::Models::ControlPositionData>& GetGridProps(
        PVA::Core::States::ApplicationOrientation orientation);
};

} // namespace PVA::Network
