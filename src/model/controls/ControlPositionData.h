#pragma once

#include "engine/scene/Vector2.h"
#include "model/enums/ControlType.h"
#include "model/json/JsonReadResult.h"
#include "model/values/GSize.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace PVA::Core::Models {

class ControlModel;

// A control's position, outer size and inner size for one screen orientation, in cells.
class ControlPositionData {
public:
    ControlPositionData() = default;
    // All zero, tagged with the type of the control the record is made for.
    explicit ControlPositionData(ControlType forControl) : forControl_(forControl) {}
    // The control's current position and sizes; untagged.
    explicit ControlPositionData(const ControlModel& grid);

    // Position and sizes of another record, untagged.
    static ControlPositionData ValuesOf(const ControlPositionData& prop);

    engine::Vector2 Position() const { return position_; }
    void SetPosition(engine::Vector2 position) { position_ = position; }
    ControlType ForControl() const { return forControl_; }
    GSize OuterSize;
    GSize InnerSize;
    void SetOuterSize(GSize size) { OuterSize = size; }
    void SetInnerSize(GSize size) { InnerSize = size; }

    // Takes position and sizes of prop; nothing when prop is null.
    void SetValuesFromProp(const ControlPositionData* prop);
    // Saves the control's live geometry, ignoring position noise below a squared distance of 1e-10.
    void SyncValuesFrom(const ControlModel& controlModel);
    // Both sizes are (0, 0); the position does not count.
    bool IsDefault() const { return OuterSize == GSize::Zero && InnerSize == GSize::Zero; }
    // Zero position and sizes; the type tag stays.
    void SetToDefault();
    std::shared_ptr<ControlPositionData> Clone() const { return std::make_shared<ControlPositionData>(*this); }
    std::string ToString() const;

    // The placement object: "Position", "OuterSize" and "InnerSize", each left out when zero.
    nlohmann::ordered_json ToJson() const;
    // Reads the placement object (member names in any letter case, others skipped). Any other
    // form gives an error result and an error log line.
    static JsonReadResult<ControlPositionData> FromJson(const nlohmann::ordered_json& json);
    static JsonReadResult<ControlPositionData> FromJsonText(std::string_view text);

private:
    engine::Vector2 position_;
    ControlType forControl_ = ControlType::None;
};

} // namespace PVA::Core::Models
