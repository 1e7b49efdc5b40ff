/*
 * Answers display questions about a slider from its properties on each call: direction and ticks
 * go through TrackReader, the label flag comes from ValueLabel.Enabled.
 */
#include "model/controls/kinds/SliderModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/kinds/TrackReader.h"
#include "model/services/AttributeHelper.h"

namespace PVA::Core::Models {

Orientation SliderModel::GetOrientation() const
{
    return TrackReader::GetOrientation(*this);
}

int SliderModel::GetTicks() const
{
    return TrackReader::GetTicks(*this);
}

bool SliderModel::CanDisplayValueLabel() const
{
    const auto label = GetProperty(PropertyType::ValueLabel);
    const auto enabled = label ? label->GetAttribute(AttributeType::Enabled) : nullptr;
    if (!enabled) {
        return false;
    }
    const auto& value = enabled->GetValue()->Value;
    // The value is passed on as text, so AttributeHelper decides what counts as true, and a
    // missing value still reaches it as the word "Null".
    return Services::AttributeHelper::GetBooleanValue(DynamicValue(value.HasValue() ? value.ToString() : "Null"));
}

} // namespace PVA::Core::Models
