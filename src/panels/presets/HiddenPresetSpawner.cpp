/*
 * Makes a menu item for each hidden control: the control is cloned, scaled to a cell size, given a
 * facade and put into an item rented from the pool. Positions come from the shared orientation
 * variables, which advance after each spawn, so ResetToStart belongs before a new run of items.
 * The item receives the clone and its facade and disposes of them when it is cleared.
 */
#include "panels/presets/HiddenPresetSpawner.h"

#include "editor/controllers/EditorControlsController.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "panels/presets/PresetsMenuPanelOrientationVariables.h"
#include "presentation/facades/EntityFacade.h"

#include <algorithm>

namespace PVA::GUI {

HiddenPresetSpawner::HiddenPresetSpawner(PresetSpawner::Pool& pool, Core::Controllers::EditorControlsController& controls,
                                         PresetSpawner::Source<PresetMenuItemView::HiddenControlCallback> onHiddenControlClick,
                                         PresetSpawner::Source<PresetMenuItemView::HiddenControlMenuCallback> dropdownHiddenControlOpenCallback,
                                         PresetsMenuPanelOrientationVariables& orientationVariables)
    : _pool(pool), controls_(controls), _onHiddenControlClick(std::move(onHiddenControlClick)),
      _dropdownHiddenControlOpenCallback(std::move(dropdownHiddenControlOpenCallback)), _orientationVariables(orientationVariables),
      limits_(PresetSpawner::ItemLimits::FromTheme())
{
}

void HiddenPresetSpawner::ResetToStart()
{
    smallestCellSize = std::numeric_limits<double>::max();
    _orientationVariables.ResetNextElementPosition();
}

PresetMenuItemView& HiddenPresetSpawner::SpawnHiddenPreset(const PresetMenuItemView::Control& control)
{
    // Visibility and preview size are changed on this clone, so the widget's own control stays
    // hidden and keeps its size.
    const auto copy = control->Clone();
    const auto outer = copy->OuterSize().Value();
    const double cell = std::min(static_cast<double>(PresetSpawner::CalculateCellSize(limits_, outer.width, outer.height)), smallestCellSize);
    const auto size = PresetSpawner::CalculatePresetSize(outer.width, outer.height, static_cast<float>(cell));
    copy->SetVisibility(true);
    controls_.PrepareModelForHiddenMenu(copy, size, false);
    const auto facade = controls_.CreateFacadeForPopup(copy, nullptr);
    // A facade may be missing or have no rect; the item is spawned all the same, with its minimum
    // size and no preview.
    if (auto* view = facade ? facade->GetRectTransform() : nullptr) {
        view->SetSizeDelta(size);
    }
    auto& item = _pool.Rent();
    // A rented item may have served before, so both callbacks are set again at each spawn.
    item.SubscribeForHiddenControlClick(PresetSpawner::Forward(_onHiddenControlClick));
    item.SubscribeForHiddenControlOpenMenu(PresetSpawner::Forward(_dropdownHiddenControlOpenCallback));
    item.Owner().SetActive(true);
    // Assigning comes before placing because it sets the item's size, and the step to the next
    // position is given that rect. The position is read before it is advanced, or the first slot
    // would be skipped.
    item.AssignHiddenControl(copy, facade);
    item.RectTransform().SetAnchoredPosition(_orientationVariables.GetElementPosition());
    _orientationVariables.IncrementNextElementPosition(item.RectTransform());
    return item;
}

} // namespace PVA::GUI
