/*
 * Keeps selection frames above a view layer's widgets while they follow their controls. Above
 * finds or creates the selection layer inside the nearest view layer, Hold makes a holder object
 * for a frame and records it with its target, and Update copies each target's visibility and place
 * to its holder until Release removes it. The holders live in this layer and not under the
 * controls, so they have to be placed anew whenever a control moves.
 */
#include "presentation/grid/SelectionLayer.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "presentation/grid/SelectedControlBorderView.h"
#include "presentation/rendering/AppLayerBaseView.h"

#include <algorithm>

namespace PVA::GUI {

// The search starts at the control's parent, so a view layer never counts as its own. Returns null
// if no ancestor is one.
SelectionLayer* SelectionLayer::Above(engine::SceneObject& control)
{
    engine::SceneObject* layer = control.Parent();
    while (layer && !layer->GetComponent<AppLayerBaseView>()) {
        layer = layer->Parent();
    }
    if (!layer) {
        return nullptr;
    }
    engine::SceneObject* own = nullptr;
    // Only direct children are searched; one selection layer per view layer is created on first
    // need and then reused.
    for (int i = 0; i < layer->ChildCount() && !own; ++i) {
        if (layer->GetChild(i).GetComponent<SelectionLayer>()) {
            own = &layer->GetChild(i);
        }
    }
    if (!own) {
        own = &layer->GetScene().CreateObject(Name, layer);
        own->Transform().StretchToFill();
        own->AddComponent<SelectionLayer>();
    }
    // Widgets drawn after the layer was made come before it again.
    own->SetAsLastSibling();
    return own->GetComponent<SelectionLayer>();
}

// Both anchors are at the layer's centre, which is the point Place measures its offsets from; the
// two must change together. Placing at once spares the holder from waiting for the next Update.
engine::SceneObject& SelectionLayer::Hold(engine::SceneObject& target, SelectedControlBorderView& frame)
{
    engine::SceneObject& holder = Owner().GetScene().CreateObject("SelectionFrame", &Owner());
    holder.Transform().SetAnchorMin({0.5F, 0.5F});
    holder.Transform().SetAnchorMax({0.5F, 0.5F});
    holder.Transform().SetPivot({0.5F, 0.5F});
    held_.push_back({&holder, &target, &frame});
    Place(held_.back());
    return holder;
}

// Destroys the holder with whatever is still under it, so the frame must have been moved out
// before.
void SelectionLayer::Release(engine::SceneObject& holder)
{
    std::erase_if(held_, [&holder](const Held& each) { return each.holder.Get() == &holder; });
    Owner().GetScene().Destroy(holder);
}

// Visibility is written only when it changes, and a hidden holder isn't placed; it catches up in
// the same pass that shows it again.
void SelectionLayer::Update()
{
    for (const Held& each : held_) {
        engine::SceneObject* holder = each.holder.Get();
        const engine::SceneObject* target = each.target.Get();
        if (!holder) {
            continue;
        }
        // A control gone or hidden shows no frame; its view returns the frame when it lets go.
        const bool shown = target && target->ActiveInHierarchy() && !target->IsDestroyPending();
        if (holder->ActiveSelf() != shown) {
            holder->SetActive(shown);
        }
        if (shown) {
            Place(each);
        }
    }
}

// Takes the target's opposite corners into the layer's coordinates and measures them from its
// centre. In a 360 by 640 layer whose origin is a corner, the centre is (180, 320), so a corner at
// (130, 340) gives the offset (-50, 20).
void SelectionLayer::Place(const Held& held) const
{
    engine::SceneObject* holder = held.holder.Get();
    const engine::SceneObject* target = held.target.Get();
    if (!holder || !target) {
        return;
    }
    const auto corners = target->Transform().GetWorldCorners();
    const auto& layer = Owner().Transform();
    const engine::Vector2 centre = layer.GetRect().Center();
    holder->Transform().SetOffsetMin(layer.InverseTransformPoint(corners[0]) - centre);
    holder->Transform().SetOffsetMax(layer.InverseTransformPoint(corners[2]) - centre);
    // Comes after the offsets, because the circles' places depend on the holder's new size.
    if (SelectedControlBorderView* frame = held.frame.Get()) {
        frame->KeepCirclesInSight();
    }
}

} // namespace PVA::GUI
