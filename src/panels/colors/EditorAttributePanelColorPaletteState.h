/*
 * Declares a state that holds a rented palette panel between OnStateEnter and OnStateExit. Which
 * panel it rents depends on the type fixed at construction.
 */
#pragma once

#include "panels/states/EditorAttributePanelState.h"

namespace PVA::GUI {

namespace Views {
class ColorPaletteView;
}

// A colour set by a tap on a swatch of the theme's palette.
class EditorAttributePanelColorPaletteState : public EditorAttributePanelState {
public:
    EditorAttributePanelColorPaletteState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributePanelColorPaletteState(std::move(data), std::move(services), AttributeEditorPanelType::ColorPalette)
    {
    }
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;

    // Null before entry, after exit and when no panel could be rented.
    Views::ColorPaletteView* Panel() const { return rentedPanel_; }

protected:
    // Lets a derived state reuse the whole enter and exit path with another panel type.
    EditorAttributePanelColorPaletteState(EditorPanelStateData data, EditorPanelServices services, AttributeEditorPanelType type)
        : EditorAttributePanelState(std::move(data), std::move(services)), panelType_(type)
    {
    }

private:
    AttributeEditorPanelType panelType_;
    Views::ColorPaletteView* rentedPanel_ = nullptr;
};

} // namespace PVA::GUI
