#pragma once

#include "model/controls/kinds/ToggleModel.h"

namespace PVA::Core::Models {

// A checkbox; its parts are edited as one control.
class CheckboxModel final : public ToggleModel {
public:
    CheckboxModel() : ToggleModel(ControlType::Checkbox) { IsCompound = true; }
    CheckboxModel(const CheckboxModel&) = default;

    bool CanSpawnPresetsInside() const override { return false; }

protected:
    std::shared_ptr<ControlModel> CloneSelf() const override { return std::make_shared<CheckboxModel>(*this); }
};

} // namespace PVA::Core::Models
