/*
 * Moves a small set of shared tooltip cards between slider thumbs. Rent picks a card by
 * orientation and free room, hangs it under the thumb and shows it; UpdateLabelValue and Return
 * then find that card again through ViewOf. Those two receive only an orientation, so the vertical
 * card chosen by Rent is remembered in _rentedVertical. Rent should therefore come first, and a
 * new rent of the same card takes it away from the thumb that had it.
 */
#include "shell/viewmode/SliderTooltipService.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/android/AndroidMetrics.h"
#include "model/controls/ControlModel.h"
#include "model/controls/kinds/SliderModel.h"
#include "shell/viewmode/SliderTooltipView.h"

namespace PVA::GUI {
namespace {

using Core::Models::Orientation;

// A handle can still resolve while its object is already queued for destruction, so both are
// checked.
bool Alive(const engine::Handle<SliderTooltipView>& view) { return view.Get() && !view.Get()->Owner().IsDestroyPending(); }

} // namespace

SliderTooltipService::SliderTooltipService(engine::Scene& scene) : _scene(scene) { Initialize(); }

void SliderTooltipService::Initialize()
{
    _horizontalView = &SliderTooltipView::Build(_scene, SliderTooltipDirection::Top);
    _verticalView = &SliderTooltipView::Build(_scene, SliderTooltipDirection::Left);
    _verticalViewRight = &SliderTooltipView::Build(_scene, SliderTooltipDirection::Right);
}

// Prefers the left card and falls back to the right one when the left would not fit. With cells 40
// wide, a slider at x = 3 has (3 - 1) * 40 = 80 of room, so a card 96 wide goes right; at x = 4
// the room is 120 and it goes left.
SliderTooltipView* SliderTooltipService::ChooseVertical(const Core::Models::SliderModel& model) const
{
    SliderTooltipView* left = _verticalView.Get();
    const auto parent = std::dynamic_pointer_cast<Core::Models::ControlModel>(model.GetParent());
    // Without a ControlModel parent the cell size is 0, which leaves no room on the left and
    // selects the right card.
    const float cell = parent ? parent->CellSize().Value() : 0;
    // The room between the parent's left edge and the slider, its grid position counted from 1.
    const float leftRoom = (model.Position().Value().x - 1) * cell;
    if (!left || leftRoom < left->RectTransform().GetRect().width) {
        return _verticalViewRight.Get();
    }
    return left;
}

SliderTooltipView* SliderTooltipService::Choose(const Core::Models::SliderModel& model, Orientation orientation) const
{
    return orientation == Orientation::Vertical ? ChooseVertical(model) : _horizontalView.Get();
}

bool SliderTooltipService::Rent(engine::SceneObject& thumb, const Core::Models::SliderModel& model, Orientation orientation)
{
    // Other orientation values are refused here, because Choose would treat them as horizontal.
    if (orientation != Orientation::Vertical && orientation != Orientation::Horizontal) {
        return false;
    }
    try {
        if (!Alive(_horizontalView) || !Alive(_verticalView) || !Alive(_verticalViewRight)) {
            Initialize();
        }
        SliderTooltipView* view = Choose(model, orientation);
        if (!view) {
            return false;
        }
        const float gap = 4 * Core::AndroidMetrics::Density();
        auto& rect = view->RectTransform();
        view->Owner().SetParent(&thumb, false);
        if (orientation == Orientation::Vertical) {
            // The card already touches the thumb's edge through its anchor and pivot; the gap
            // pushes it further out, which is negative x on the left side.
            rect.SetAnchoredPosition({view->Direction == SliderTooltipDirection::Left ? -gap : gap, 0});
            // Left or right depended on the slider's position, which ViewOf cannot work out again
            // later.
            _rentedVertical = view;
        } else {
            rect.SetAnchoredPosition({0, gap});
        }
        rect.SetLocalScale({1, 1, 1});
        view->Owner().SetActive(true);
        // Puts the card after the thumb's other children.
        view->Owner().SetAsLastSibling();
        return true;
    } catch (const std::exception&) {
        // A slider without its tooltip still slides.
        return false;
    }
}

// Before the first vertical rent the remembered handle is empty, so updating or returning a
// vertical tooltip does nothing.
SliderTooltipView* SliderTooltipService::ViewOf(Orientation orientation) const
{
    return orientation == Orientation::Vertical ? _rentedVertical.Get() : _horizontalView.Get();
}

void SliderTooltipService::UpdateLabelValue(Orientation orientation, const std::string& text)
{
    if (SliderTooltipView* view = ViewOf(orientation)) {
        view->UpdateLabelValue(text);
    }
}

void SliderTooltipService::Return(Orientation orientation)
{
    if (SliderTooltipView* view = ViewOf(orientation)) {
        // Takes the shared card out of the thumb's subtree before hiding it. _rentedVertical stays
        // set, so a repeated call just detaches and hides the same card again.
        view->Owner().SetParent(nullptr, false);
        view->Owner().SetActive(false);
    }
}

} // namespace PVA::GUI
