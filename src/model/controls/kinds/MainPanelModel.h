/*
 * Defines the top-level panel control, which adds no state and only fixes its type and puts it in
 * the Panel group.
 */
#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// The widget's top-level panel.
class MainPanelModel final : public ControlModelOf<MainPanelModel> {
public:
    MainPanelModel() : ControlModelOf("", ControlType::MainPanel) { SetControlGroup(ControlGroup::Panel); }
    MainPanelModel(const MainPanelModel&) = default;
};

} // namespace PVA::Core::Models
