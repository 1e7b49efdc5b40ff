/*
 * Turns a preset into a filled list item: SpawnPreset builds a preview at a cell size bounded by
 * the theme, rents an item from the pool, wires it to the panel's callbacks and places it at the
 * next free position. That position lives in the shared orientation variables and the sibling
 * index in count, so a list filled anew has to begin with ResetToStart. A preview that cannot be
 * made gives a null facade, and the item is still placed and counted.
 */
#include "panels/presets/PresetSpawner.h"

#include "editor/controllers/EditorControlsController.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "model/enums/GridPropType.h"
#include "model/presets/IControlModelPreset.h"
#include "panels/presets/PresetsMenuPanelOrientationVariables.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/facades/EntityFacade.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <algorithm>

namespace PVA::GUI {

PresetSpawner::ItemLimits PresetSpawner::ItemLimits::FromTheme()
{
    // With no theme all three limits are 0, so every cell size calculated from them is 0 too.
    const auto* theme = PanelsUiSettings::Instance();
    if (!theme) {
        return {};
    }
    return {theme->GetPresetsPanelMenuItemMaxWidth(), theme->GetPresetsPanelMenuItemMaxHeight(), theme->GetPresetsPanelMenuItemMaxCellSize()};
}

// The pool, the controller and the orientation variables are held by reference and must outlive
// the spawner. The limits are read once here, so a later change of the theme does not reach this
// object.
PresetSpawner::PresetSpawner(Pool& pool, Core::Controllers::EditorControlsController& controls, Source<PresetMenuItemView::PresetCallback> onPresetDragged,
                             Source<PresetMenuItemView::PresetCallback> onPresetClick,
                             Source<PresetMenuItemView::PresetMenuCallback> dropdownPresetOpenCallback,
                             PresetsMenuPanelOrientationVariables& orientationVariables)
    : _pool(pool), controls_(controls), _onPresetDragged(std::move(onPresetDragged)), _onPresetClick(std::move(onPresetClick)),
      _dropdownPresetOpenCallback(std::move(dropdownPresetOpenCallback)), _orientationVariables(orientationVariables),
      limits_(ItemLimits::FromTheme())
{
}

void PresetSpawner::ResetToStart()
{
    _orientationVariables.ResetNextElementPosition();
    count = 0;
}

// With limits of 200 wide, 100 high and 40 per cell, a 4x3 preset is wide: 200 / 4 = 50 is cut to
// 40, then 3 * 40 = 120 passes the height, so the cell ends at 100 / 3, about 33.3.
float PresetSpawner::CalculateCellSize(const ItemLimits& limits, float outerWidth, float outerHeight)
{
    const bool wide = outerWidth > outerHeight;
    const float limit = wide ? limits.MaxWidth : limits.MaxHeight;
    const float measure = wide ? outerWidth : outerHeight;
    float cell = measure == 0 ? 0.0f : std::min(limit / measure, limits.MaxCellSize);
    // Needed for wide presets, which were measured by width alone. A height of 0 cells gives 0
    // here and does not reach the division.
    if (outerHeight * cell > limits.MaxHeight) {
        cell = limits.MaxHeight / outerHeight;
    }
    return cell;
}

std::shared_ptr<EntityFacade> PresetSpawner::CalculateCellSizeAndCreateFacade(const Preset& preset)
{
    const auto outer = preset->OuterSize();
    return GeneratePresetFacade(preset, CalculateCellSize(limits_, outer.width, outer.height));
}

std::shared_ptr<EntityFacade> PresetSpawner::GeneratePresetFacade(const Preset& preset, float cellSize)
{
    // Copied before the fake model is made, because the last step writes this size back to the
    // preset.
    const auto outer = preset->OuterSize();
    const auto size = CalculatePresetSize(outer.width, outer.height, cellSize);
    const auto model = controls_.CreateFakePresetModel(preset, size, nullptr, false);
    std::shared_ptr<EntityFacade> facade;
    if (model) {
        model->SetVisibility(true);
        facade = controls_.CreateFacadeForPopup(model, nullptr);
        if (auto* view = facade ? facade->GetRectTransform() : nullptr) {
            view->SetSizeDelta(size);
        }
    }
    // Making the preview may have fitted the preset's cells to the box.
    preset->SetOuterSize(outer);
    return facade;
}

PresetMenuItemView& PresetSpawner::SpawnPreset(const Preset& preset)
{
    // Comes first, so that the size read for the preview and the preview itself come from the
    // synced preset.
    preset->SyncOrientationPropertiesFromPropertyToPreset();
    auto facade = CalculateCellSizeAndCreateFacade(preset);
    auto& item = _pool.Rent();
    // The items stay shown between two entries of the presets state: each call asks the panel for
    // the callback of the state entered now, never one of a state that is gone.
    item.SubscribeForPresetClick(Forward(_onPresetClick));
    item.SubscribeForPresetDrag(Forward(_onPresetDragged));
    item.SubscribeForPresetOpenMenu(Forward(_dropdownPresetOpenCallback));
    item.Owner().SetActive(true);
    item.AssignPreset(preset, facade);
    item.RectTransform().SetAnchoredPosition(_orientationVariables.GetElementPosition());
    // Measures the item's rectangle, so it has to follow AssignPreset, which sizes the item around
    // its preview. It also has to follow the placing above, or this item would land on the next
    // one's position.
    _orientationVariables.IncrementNextElementPosition(item.RectTransform());
    item.Owner().SetSiblingIndex(count);
    // Null when there is no facade or its model is not a control; the grid and the parsing end are
    // then skipped.
    const auto model = facade ? std::dynamic_pointer_cast<Core::Models::ControlModel>(facade->Model()) : nullptr;
    if (model && preset->ControlType() == Core::Models::ControlType::Panel) {
        if (const auto control = ControlFacade::Of(*model)) {
            control->DrawGrid(Core::Models::GridPropType::All);
        }
    }
    if (model) {
        model->OnParsingEnd();
    }
    ++count;
    return item;
}

} // namespace PVA::GUI
