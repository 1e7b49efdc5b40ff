#pragma once

#include "engine/scene/Vector2.h"
#include "foundation/pool/ViewObjectPool.h"
#include "panels/presets/PresetMenuItemView.h"

#include <functional>
#include <memory>
#include <utility>

namespace PVA::Core::Controllers {
class EditorControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::GUI {

class EntityFacade;
class PresetsMenuPanelOrientationVariables;

// Fills items of the presets panel's pool with previews of presets and places them along the list.
class PresetSpawner {
public:
    using Pool = Merrowin::Utils::ViewObjectPool<PresetMenuItemView>;
    using Preset = PresetMenuItemView::Preset;
    // Each asked at every call: the panel may have been given a new callback since.
    template <class Callback>
    using Source = std::function<Callback()>;
    // A callback that runs the source's callback of the moment, if any.
    template <class Callback>
    static Callback Forward(const Source<Callback>& source)
    {
        return [source](auto&&... args) {
            if (const auto callback = source ? source() : Callback()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

    // What bounds a preview, in pixels.
    struct ItemLimits {
        float MaxWidth = 0;
        float MaxHeight = 0;
        float MaxCellSize = 0;
        // The presets panel's values of the theme, density-scaled.
        static ItemLimits FromTheme();
    };

    PresetSpawner(Pool& pool, Core::Controllers::EditorControlsController& controls, Source<PresetMenuItemView::PresetCallback> onPresetDragged,
                  Source<PresetMenuItemView::PresetCallback> onPresetClick, Source<PresetMenuItemView::PresetMenuCallback> dropdownPresetOpenCallback,
                  PresetsMenuPanelOrientationVariables& orientationVariables);

    void ResetToStart();
    PresetMenuItemView& SpawnPreset(const Preset& preset);
    std::shared_ptr<EntityFacade> CalculateCellSizeAndCreateFacade(const Preset& preset);
    std::shared_ptr<EntityFacade> GeneratePresetFacade(const Preset& preset, float cellSize);

    // The on-screen size of one cell of a preview `outerWidth` x `outerHeight` cells: the longer
    // side fits the item (height for a square), no cell is larger than the largest cell size, and
    // the height never passes the item's maximum height. 0 for a measured side of 0 cells.
    static float CalculateCellSize(const ItemLimits& limits, float outerWidth, float outerHeight);
    static engine::Vector2 CalculatePresetSize(float outerWidth, float outerHeight, float cellSize)
    {
        return {outerWidth * cellSize, outerHeight * cellSize};
    }

private:
    Pool& _pool;
    Core::Controllers::EditorControlsController& controls_;
    Source<PresetMenuItemView::PresetCallback> _onPresetDragged;
    Source<PresetMenuItemView::PresetCallback> _onPresetClick;
    Source<PresetMenuItemView::PresetMenuCallback> _dropdownPresetOpenCallback;
    PresetsMenuPanelOrientationVariables& _orientationVariables;
    ItemLimits limits_;
    int count = 0;
};

} // namespace PVA::GUI
