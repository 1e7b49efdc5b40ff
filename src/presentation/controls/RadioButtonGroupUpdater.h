#pragma once

namespace PVA::Core::Models {
class RadioButtonGroupModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Rebuilds a radio-button group's buttons from the items stored in its Group property: the
// master's clones go, and one clone per caption is queued with the dynamic controls.
class RadioButtonGroupUpdater {
public:
    static void UpdateInternalRadioButtonGroup(Core::Models::RadioButtonGroupModel& radioGroup);
    static void DisposeClonedControls(Core::Models::RadioButtonGroupModel& radioGroup);
};

} // namespace PVA::GUI
