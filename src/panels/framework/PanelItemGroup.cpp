#include "panels/framework/PanelItemGroup.h"

#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelItemViewBase.h"

namespace PVA::GUI {

void PanelItemGroup::Awake()
{
    if (isAwaked_) {
        return;
    }
    isAwaked_ = true;
    items_.clear();
}

void PanelItemGroup::SearchItemsAndAdd()
{
    std::vector<PanelItemViewBase*> found;
    Owner().ForEachInHierarchy([&found, this](engine::SceneObject& object) {
        if (&object == &Owner()) {
            return;
        }
        for (auto* item : object.GetComponents<PanelItemViewBase>()) {
            found.push_back(item);
        }
    });
    for (auto* item : found) {
        AddItem(*item);
    }
}

void PanelItemGroup::AddItem(PanelItemViewBase& item)
{
    clicks_.push_back(item.OnItemClicked.Subscribe([this](PanelItemViewBase& clicked) { OnItemClicked(clicked); }));
    items_.push_back(&item);
}

void PanelItemGroup::ClearItems()
{
    clicks_.clear();
    for (auto* item : items_) {
        item->RemoveAllListeners();
    }
    items_.clear();
}

void PanelItemGroup::OnItemClicked(PanelItemViewBase& clicked)
{
    // A snapshot: a report may change the list.
    const auto items = items_;
    for (auto* item : items) {
        if (item == &clicked) {
            item->UpdateState(InteractableComponentStateType::Selected);
            if (OnItemSelected) {
                OnItemSelected(*item, true);
            }
        } else if (item->State != InteractableComponentStateType::Disabled) {
            item->UpdateState(InteractableComponentStateType::Enabled);
            if (OnItemSelected) {
                OnItemSelected(*item, false);
            }
        }
    }
}

} // namespace PVA::GUI
