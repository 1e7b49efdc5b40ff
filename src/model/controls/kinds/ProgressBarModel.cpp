/*
 * Reads a progress bar's direction, value and ticks from its Track property on each call, so no
 * copy is kept here that could go stale; direction and ticks are worked out by TrackReader.
 */
#include "model/controls/kinds/ProgressBarModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/TrackReader.h"

namespace PVA::Core::Models {

Orientation ProgressBarModel::GetOrientation() const
{
    return TrackReader::GetOrientation(*this);
}

int ProgressBarModel::GetValue() const
{
    const auto track = GetProperty(PropertyType::Track);
    const auto value = track ? track->GetAttribute(AttributeType::NumericValue) : nullptr;
    return value ? value->ParseInt() : 0;
}

int ProgressBarModel::GetTicks() const
{
    return TrackReader::GetTicks(*this);
}

} // namespace PVA::Core::Models
