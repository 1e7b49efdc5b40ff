#pragma once

#include "model/controls/ControlPositionData.h"
#include "foundation/app/ApplicationOrientation.h"
#include "model/enums/ControlType.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {

class ControlModel;

// A control's placement kept twice: the landscape (L) and the portrait (P) slot. Every operation
// taking an orientation uses P for P and L for every other value.
class ControlModelOrientationProperties {
public:
    using ApplicationOrientation = PVA::Core::States::ApplicationOrientation;

    // Two empty slots tagged with the control's type.
    explicit ControlModelOrientationProperties(ControlType controlType);

    const std::shared_ptr<ControlPositionData>& L() const { return l_; }
    const std::shared_ptr<ControlPositionData>& P() const { return p_; }

    // Both slots copied.
    std::shared_ptr<ControlModelOrientationProperties> Clone() const;
    bool IsDataDefault(ApplicationOrientation orientation) const;
    // Only the widths count, truncated toward zero.
    bool IsSizeDataDefault(ApplicationOrientation orientation) const;
    void SetInnerSize(GSize size, ApplicationOrientation orientation);
    void SetToDefault(ApplicationOrientation orientation);
    // Copies the slot chosen by `from` into the other one (P into L, anything else into P).
    void CopyFrom(ApplicationOrientation from);
    // Saves the control's live geometry into the chosen slot.
    void CopyFrom(const ControlModel& controlModel, ApplicationOrientation orientation);
    // Applies the chosen slot to the control; a control without data for the orientation is hidden.
    void SynchronizeOrientationPropertiesFromPropertyToControl(ControlModel& controlModel,
                                                               ApplicationOrientation orientation) const;
    // For the control's own data, only when its outer size is (0, 0): applies L when it has
    // data, else P when it has data.
    static void SetExistingOrientationValues(ControlModel& controlModel);
    std::string ToString() const;

private:
    ControlModelOrientationProperties() = default;
    const std::shared_ptr<ControlPositionData>& Slot(ApplicationOrientation orientation) const;
    static void Apply(const ControlPositionData& slot, ControlModel& controlModel);

    std::shared_ptr<ControlPositionData> l_;
    std::shared_ptr<ControlPositionData> p_;
};

} // namespace PVA::Core::Models
