#include "model/controls/kinds/TrackReader.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

Orientation TrackReader::GetOrientation(const ControlModel& control)
{
    const auto track = control.GetProperty(PropertyType::Track);
    const auto orientation = track ? track->GetAttribute(AttributeType::Orientation) : nullptr;
    return orientation ? orientation->GetEnumValue(Orientation::Vertical) : Orientation::Horizontal;
}

int TrackReader::GetTicks(const ControlModel& control)
{
    const auto track = control.GetProperty(PropertyType::Track);
    const auto size = track ? track->GetAttribute(AttributeType::Size) : nullptr;
    const auto value = size ? size->GetValue()->Value.As<GSize>() : std::nullopt;
    return value ? static_cast<int>(*value) : 0;
}

} // namespace PVA::Core::Models
