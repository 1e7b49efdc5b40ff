#include "toolkit/gui/dropdown/DropdownListUtil.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void DropdownListUtil::OnTransformChildrenChanged()
{
    engine::SceneObject* list = nullptr;
    Owner().ForEachInHierarchy([&](engine::SceneObject& o) {
        if (!list && &o != &Owner() && o.Name() == kListName) {
            list = &o;
        }
    });
    if (!list) {
        return;
    }
    if (auto* canvas = list->GetComponent<engine::Canvas>()) {
        // A nested canvas keeps its parent's batch unless it sorts on its own.
        canvas->SetOverrideSorting(true);
        canvas->SetSortingLayerName(kSortingLayer);
        canvas->SetSortingOrder(sortingOrder);
    }
}

} // namespace PVA::GUI
