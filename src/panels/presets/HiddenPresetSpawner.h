#pragma once

#include "panels/presets/PresetMenuItemView.h"
#include "panels/presets/PresetSpawner.h"

#include <limits>
#include <memory>

namespace PVA::GUI {

class PresetsMenuPanelOrientationVariables;

// Fills items of the presets panel's pool with previews of the widget's hidden controls, each a
// copy of its control, scaled by the presets' cell rule.
class HiddenPresetSpawner {
public:
    HiddenPresetSpawner(PresetSpawner::Pool& pool, Core::Controllers::EditorControlsController& controls,
                        PresetSpawner::Source<PresetMenuItemView::HiddenControlCallback> onHiddenControlClick,
                        PresetSpawner::Source<PresetMenuItemView::HiddenControlMenuCallback> dropdownHiddenControlOpenCallback,
                        PresetsMenuPanelOrientationVariables& orientationVariables);

    void ResetToStart();
    PresetMenuItemView& SpawnHiddenPreset(const PresetMenuItemView::Control& control);

private:
    // No preview's cell is larger; nothing lowers it, so each control keeps its own cell size.
    double smallestCellSize = std::numeric_limits<double>::max();
    PresetSpawner::Pool& _pool;
    Core::Controllers::EditorControlsController& controls_;
    // Asked at every spawn: each entry of the presets state gives the panel new callbacks.
    PresetSpawner::Source<PresetMenuItemView::HiddenControlCallback> _onHiddenControlClick;
    PresetSpawner::Source<PresetMenuItemView::HiddenControlMenuCallback> _dropdownHiddenControlOpenCallback;
    PresetsMenuPanelOrientationVariables& _orientationVariables;
    PresetSpawner::ItemLimits limits_;
};

} // namespace PVA::GUI
