#pragma once

#include "panels/colors/EditorAttributePanelColorPaletteState.h"

namespace PVA::GUI {

// A colour set by a tap on one of the colours of the edited widget's icon.
class EditorAttributePanelCurrentPaletteState final : public EditorAttributePanelColorPaletteState {
public:
    EditorAttributePanelCurrentPaletteState(EditorPanelStateData data, EditorPanelServices services)
        : EditorAttributePanelColorPaletteState(std::move(data), std::move(services), AttributeEditorPanelType::CurrentColorPalette)
    {
    }
};

} // namespace PVA::GUI
