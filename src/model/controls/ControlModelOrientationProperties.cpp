/*
 * Keeps a control's geometry per screen orientation and carries it between the live control and
 * two ControlPositionData records. Saving reads the control into the slot picked by Slot();
 * restoring goes through Apply, which pushes a slot's position, sizes and visibility back to the
 * control. The slots are held by shared pointer, so whoever takes one from L() or P() works on the
 * same record as this class.
 */
#include "model/controls/ControlModelOrientationProperties.h"

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// Two separate records are made, so a change to one orientation never shows in the other.
ControlModelOrientationProperties::ControlModelOrientationProperties(ControlType controlType)
    : l_(std::make_shared<ControlPositionData>(controlType)), p_(std::make_shared<ControlPositionData>(controlType))
{
}

std::shared_ptr<ControlModelOrientationProperties> ControlModelOrientationProperties::Clone() const
{
    // The default constructor is private, which std::make_shared cannot reach, hence the plain
    // new. The copy starts with null slots and fills them below; a null slot stays null.
    auto copy = std::shared_ptr<ControlModelOrientationProperties>(new ControlModelOrientationProperties());
    copy->l_ = l_ ? l_->Clone() : nullptr;
    copy->p_ = p_ ? p_->Clone() : nullptr;
    return copy;
}

const std::shared_ptr<ControlPositionData>& ControlModelOrientationProperties::Slot(ApplicationOrientation orientation) const
{
    return orientation == ApplicationOrientation::P ? p_ : l_;
}

bool ControlModelOrientationProperties::IsDataDefault(ApplicationOrientation orientation) const
{
    return Slot(orientation)->IsDefault();
}

bool ControlModelOrientationProperties::IsSizeDataDefault(ApplicationOrientation orientation) const
{
    const auto& slot = *Slot(orientation);
    // This is looser than IsDataDefault: with an outer size of (0, 0) and an inner size of (0.9,
    // 5) it answers true, while IsDataDefault answers false.
    return static_cast<int>(slot.InnerSize) == 0 && static_cast<int>(slot.OuterSize) == 0;
}

void ControlModelOrientationProperties::SetInnerSize(GSize size, ApplicationOrientation orientation)
{
    Slot(orientation)->SetInnerSize(size);
}

void ControlModelOrientationProperties::SetToDefault(ApplicationOrientation orientation)
{
    Slot(orientation)->SetToDefault();
}

void ControlModelOrientationProperties::CopyFrom(ApplicationOrientation from)
{
    const bool fromPortrait = from == ApplicationOrientation::P;
    const auto& source = fromPortrait ? p_ : l_;
    const auto& target = fromPortrait ? l_ : p_;
    if (target) {
        // Only position and sizes move across, so the target keeps its own type tag. A null source
        // leaves the target unchanged.
        target->SetValuesFromProp(source.get());
    }
}

void ControlModelOrientationProperties::CopyFrom(const ControlModel& controlModel, ApplicationOrientation orientation)
{
    Slot(orientation)->SyncValuesFrom(controlModel);
}

// Visibility depends on the sizes alone, so a slot holding just a position still hides the
// control.
void ControlModelOrientationProperties::Apply(const ControlPositionData& slot, ControlModel& controlModel)
{
    controlModel.Move(slot.Position());
    controlModel.ResizeOuter(slot.OuterSize);
    controlModel.ResizeInner(slot.InnerSize);
    controlModel.SetVisibility(!slot.IsDefault());
}

void ControlModelOrientationProperties::SynchronizeOrientationPropertiesFromPropertyToControl(
    ControlModel& controlModel, ApplicationOrientation orientation) const
{
    Apply(*Slot(orientation), controlModel);
}

void ControlModelOrientationProperties::SetExistingOrientationValues(ControlModel& controlModel)
{
    if (controlModel.OuterSize().Value() != GSize::Zero) {
        return;
    }
    // The slots come from the control passed in. When both are empty, nothing is applied and the
    // control's visibility stays as it was.
    const auto& own = *controlModel.OrientationProperties();
    if (!own.l_->IsDefault()) {
        Apply(*own.l_, controlModel);
    } else if (!own.p_->IsDefault()) {
        Apply(*own.p_, controlModel);
    }
}

std::string ControlModelOrientationProperties::ToString() const
{
    const auto text = [](const std::shared_ptr<ControlPositionData>& slot) {
        // IsDefault ignores the position, so a slot with a position but zero sizes also prints as
        // "Default".
        return slot->IsDefault() ? std::string("Default") : slot->ToString();
    };
    return "\nL " + text(l_) + "\nP " + text(p_);
}

} // namespace PVA::Core::Models
