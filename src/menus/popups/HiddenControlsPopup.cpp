/*
 * Fills the popup's grid with scaled previews of the hidden controls and makes the chosen control
 * visible again. Showing clones each hidden model, builds a facade for the clone and puts it in a
 * new cell; facades_ and views_ record what has to be torn down. A choice is traced back to the
 * widget's control by uid, then the popup asks to be hidden. Hiding and destruction share one
 * cleanup that empties both lists.
 */
#include "menus/popups/HiddenControlsPopup.h"

#include "editor/controllers/EditorControlsController.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "menus/popups/HiddenControlView.h"
#include "menus/popups/HiddenControls.h"
#include "menus/popups/HiddenControlsPopupView.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/EntityFacade.h"

#include <algorithm>

namespace PVA::GUI {

using Core::Models::ControlModel;

HiddenControlsPopup::HiddenControlsPopup(HiddenControlsPopupView& view, engine::Scene& scene, Core::Controllers::EditorController* editor,
                                         Core::Controllers::EditorControlsController& controls)
    : Popup(view, Core::Signals::PopupType::HiddenControlsMenu, PopupMode::Popup, scene), editorController_(editor), layoutView_(view),
      controlsController_(controls)
{
    OnShow.emplace_back([this] { OnShowEvent(); });
    OnHide.emplace_back([this] { OnHideEvent(); });
}

void HiddenControlsPopup::OnShowEvent()
{
    auto* base = layoutView_.ControlsBase.Get();
    auto* cellTemplate = layoutView_.HiddenControlTemplate.Get();
    if (!base || !cellTemplate) {
        return;
    }
    const auto* grid = base->GetComponent<engine::GridLayoutGroup>();
    // Without a grid component the previews are fitted to a side of one unit.
    const float cellHeight = grid ? grid->CellSize().y : 1.0f;
    for (const auto& control : HiddenControls::Of(editorController_)) {
        // The preview is made from a clone, so making it visible and resizing it leaves the
        // widget's own control hidden until it is chosen.
        const auto copy = control->Clone();
        if (!copy) {
            continue;
        }
        copy->SetVisibility(true);
        // A parentless preview the size of a cell, so its view has a size to scale by.
        controlsController_.PrepareModelForHiddenMenu(copy, {cellHeight, cellHeight}, false);
        const auto facade = controlsController_.CreateFacadeForPopup(copy, nullptr);
        auto* previewRect = facade ? facade->GetRectTransform() : nullptr;
        if (!previewRect) {
            if (facade) {
                facade->Dispose();
            }
            continue;
        }
        auto& cell = base->GetScene().Instantiate(*cellTemplate, base, true);
        // The template is kept inactive, so its clone has to be switched on.
        cell.Owner().SetActive(true);
        cell.Initialize(facade);
        cell.OnControlSelected = [this](HiddenControlView& chosen) { OnHiddenControlSelected(chosen); };
        if (auto* holder = cell.ControlBase.Get()) {
            previewRect->Owner().SetParent(holder, false);
        }
        const auto rect = previewRect->GetRect();
        // The longer side is fitted to the cell height and the proportions are kept: with a cell
        // height of 112, a preview of 224 by 56 at scale 1 gets the factor 112 / 224 = 0.5 and
        // appears as 112 by 28.
        float size = std::max(rect.width, rect.height);
        // A preview without any size would otherwise divide by zero below.
        size = size == 0 ? 1 : size;
        const auto scale = previewRect->LocalScale();
        const float factor = cellHeight / size;
        previewRect->SetLocalScale({scale.x * factor, scale.y * factor, scale.z});
        previewRect->SetLocalPosition({0, 0, 0});
        previewRect->SetAnchoredPosition({0, 0});
        facades_.push_back(facade);
        views_.emplace_back(cell);
    }
}

void HiddenControlsPopup::OnHiddenControlSelected(HiddenControlView& cell)
{
    // A copy of the pointer, not a reference: the cell that holds the original is destroyed
    // further down.
    const auto facade = cell.ControlFacade();
    const auto copy = facade ? std::dynamic_pointer_cast<ControlModel>(facade->Model()) : nullptr;
    // Read before the facade and its model are disposed. The lookup below relies on the clone
    // having the same uid as its original.
    const std::string uid = copy ? copy->Uid() : std::string();
    if (facade) {
        // The preview is the popup's own copy (each showing leaked its copies before).
        facade->DisposeWithOwnModel();
    }
    // The handle leaves the list before the cell is disposed, so the cleanup on hiding does not
    // dispose this cell a second time.
    std::erase_if(views_, [&cell](const engine::Handle<HiddenControlView>& each) { return each.Get() == &cell; });
    cell.Dispose();
    HiddenControls::ShowAgain(HiddenControls::Find(editorController_, uid));
    Hide();
}

// After an ordinary hide both lists are already empty and this does nothing.
HiddenControlsPopup::~HiddenControlsPopup() { OnHideEvent(); }

void HiddenControlsPopup::OnHideEvent()
{
    // Hiding always completes: a preview that fails to go is left to the scene.
    try {
        for (const auto& facade : facades_) {
            if (facade) {
                facade->DisposeWithOwnModel();
            }
        }
    } catch (const std::exception&) {
    }
    facades_.clear();
    for (auto& cell : views_) {
        // A cell the scene has already destroyed gives null here and is skipped.
        if (auto* view = cell.Get()) {
            view->Dispose();
        }
    }
    views_.clear();
}

} // namespace PVA::GUI
