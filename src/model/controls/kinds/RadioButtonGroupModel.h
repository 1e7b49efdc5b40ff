#pragma once

#include "model/contracts/IPrepareForSave.h"
#include "model/controls/ControlModel.h"
#include "model/values/AttributeValue.h"

#include <optional>
#include <string>

namespace PVA::Core::Models {

class RadiobuttonModel;

// A group of radio buttons made from one master radio button; it keeps the selected item's
// dynamic id in Group.CloneableSelectedId.
class RadioButtonGroupModel final : public ControlModelOf<RadioButtonGroupModel>,
                                    public IPrepareForSave<RadioButtonGroupModel> {
public:
    RadioButtonGroupModel() : ControlModelOf("", ControlType::RadioButtonGroup) { SetControlGroup(ControlGroup::Panel); }
    RadioButtonGroupModel(const RadioButtonGroupModel&) = default;

    // The id of the item at a 0-based index: its 1-based position in decimal ("1" for 0).
    static std::string GetRadioButtonItemUid(int index) { return std::to_string(index + 1); }
    // The cached master while it has children; else the first Master child when it is a radio button.
    std::shared_ptr<RadiobuttonModel> MasterRadiobutton();
    // A non-slave radio button becomes the cached master.
    void AddChildModel(const std::shared_ptr<ControlModel>& child) override;
    // Among the visible children; their count when none is selected.
    int GetSelectedRadioButtonIndex() const;
    void SelectFromID(const std::string& id);
    // Stores the radio button's dynamic id as the selection; errors are swallowed.
    void SelectRadiobutton(const std::shared_ptr<RadiobuttonModel>& radio);
    void SetSelectedRadiobutton(const std::string& id, bool setDirty);
    std::optional<std::string> GetCloneableSelectedId() const;
    void DeselectAllRadioButtonCheckBox();
    // Changes what the radio buttons show, not the stored selection.
    void SelectOnlyViewRadiobutton(const std::shared_ptr<RadiobuttonModel>& radio);
    // Copies one attribute value to every visible radio button that has it.
    void SetRadiobuttonPropertyValue(PropertyType propertyType, AttributeType attributeType,
                                     const std::shared_ptr<AttributeValue>& value);
    // No selection state is saved in the radio buttons themselves.
    void PrepareForSaveInPVW() override { DeselectAllRadioButtonCheckBox(); }

private:
    std::shared_ptr<IAttribute> SelectedIdAttribute() const;

    std::shared_ptr<RadiobuttonModel> masterRadiobutton_;
};

} // namespace PVA::Core::Models
