#pragma once

#include "model/contracts/IGridPanel.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// A container panel whose grid can be shown.
class PanelModel final : public ControlModelOf<PanelModel>, public IGridPanel {
public:
    PanelModel() : ControlModelOf("", ControlType::Panel) { SetControlGroup(ControlGroup::Panel); }
    // The copy has a grid flag of its own.
    PanelModel(const PanelModel& other)
        : ControlModelOf(other), gridEnabled_(std::make_shared<engine::ReactiveProperty<bool>>(other.gridEnabled_->Value()))
    {
    }

    engine::ReactiveProperty<bool>& GridEnabled() const override { return *gridEnabled_; }

private:
    std::shared_ptr<engine::ReactiveProperty<bool>> gridEnabled_ = std::make_shared<engine::ReactiveProperty<bool>>(false);
};

} // namespace PVA::Core::Models
