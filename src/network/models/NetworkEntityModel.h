#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/app/ApplicationOrientation.h"
#include "model/controls/ControlPositionData.h"
#include "model/enums/ControlType.h"
#include "model/enums/EntityType.h"
#include "model/enums/PropertyType.h"
#include "model/values/GSize.h"
#include "network/models/NetworkEntityModelFilter.h"
#include "network/models/NetworkEntityModelProperty.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PVA::Network {

// The desktop's entity record of one control (or preset node). Lists the record may leave out
// are optional. Only the members the compact JSON carries are read from or written to it.
class NetworkEntityModel {
public:
    std::string ControlUid;
    std::string PresetUid;
    // 0 when absent.
    std::uint32_t PresetUidVersion = 0;
    std::string Description;
    std::string LinkedGatewayUid;
    PVA::Core::Models::EntityType EntityType = PVA::Core::Models::EntityType::Control;
    PVA::Core::Models::ControlType ControlType = PVA::Core::Models::ControlType::None;
    std::string MacrotypeUid;
    float CellSize = 0.0f;
    bool IsParent = false;
    bool IsEditable = false;
    // The older placement form, read only.
    engine::Vector2 Position;
    PVA::Core::Models::GSize OuterSize;
    PVA::Core::Models::GSize InnerSize;
    bool IsCompound = false;
    bool IgnoreChildProperties = false;
    bool IsCompoundChild = false;
    bool DisableInnerSizeConstraints = false;
    std::optional<std::vector<NetworkEntityModel>> Children;
    std::optional<std::vector<NetworkEntityModelProperty>> Properties;
    // Entry 0 the landscape slot, entry 1 the portrait slot; an entry may be empty.
    std::optional<std::vector<std::shared_ptr<PVA::Core::Models::ControlPositionData>>> GridProps;
    std::optional<NetworkEntityModelFilter> Parameters;

    // Every descendant: the direct children first, then the flattened descendants of each child in turn.
    std::vector<const NetworkEntityModel*> GetAllChildren() const;
    // Every descendant depth-first, each before its own children.
    void IterateChildrenRecursive(const std::function<void(NetworkEntityModel&)>& action);
    // The first property of that type, looking into each property's direct sub-properties before
    // the next property; null when none.
    const NetworkEntityModelProperty* GetProperty(PVA::Core::Models::PropertyType type) const;
    NetworkEntityModelProperty* GetProperty(PVA::Core::Models::PropertyType type)
    {
        return const_cast<NetworkEntityModelProperty*>(std::as_const(*this).GetProperty(type));
    }
    // The slot of L or P (None: the app's current orientation), made first when missing (tagged
    // with the record's control type). Any other orientation throws std::out_of_range naming
    // "applicationOrientation".
    const std::shared_ptr<PVA::Core::Models::ControlPositionData>& GetGridProps(
        PVA::Core::States::ApplicationOrientation orientation);
    // Entry 0 when present and not default, else entry 1 when so, else null.
    std::shared_ptr<PVA::Core::Models::ControlPositionData> GetNonDefaultGridProps() const;
};

} // namespace PVA::Network
