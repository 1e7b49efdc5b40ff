#pragma once

#include "panels/states/EditorAttributePanelState.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

class ColorPickerView;

// A colour set freely in the colour picker; every change of the picked colour is written at once,
// and what one touch of the box or a slider sets is one undo step.
class EditorAttributePanelColorPickerState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    ColorPickerView* Panel() const { return rentedPanel_; }

private:
    ColorPickerView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
