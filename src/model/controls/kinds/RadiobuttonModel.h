#pragma once

#include "model/controls/kinds/ToggleModel.h"

namespace PVA::Core::Models {

// One radio button of a radio group; its parts are edited as one control. Its selection is the
// Selected attribute of its switch's State property.
class RadiobuttonModel final : public ToggleModel {
public:
    RadiobuttonModel() : ToggleModel(ControlType::Radiobutton) { IsCompound = true; }
    RadiobuttonModel(const RadiobuttonModel&) = default;

    // False for a radio button without a switch holding State.Selected.
    bool IsSelected() const;
    // Marks the model dirty; nothing for a radio button without a switch holding State.Selected.
    void SetSelected(bool selected);
    // A master's generated copies and their cluster go before the radio button itself.
    void Dispose() override;
    // For a master with a facade whose cluster is stored: removes the copies' data and the cluster.
    void RemoveDynamicRadioButtonData();

protected:
    std::shared_ptr<ControlModel> CloneSelf() const override { return std::make_shared<RadiobuttonModel>(*this); }

private:
    std::shared_ptr<IAttribute> SelectedAttribute() const;
};

} // namespace PVA::Core::Models
