#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

namespace PVA::GUI {

class PanelItemViewBase;

// Makes its items behave as radio buttons: the tapped one is Selected, every other one that is
// not Disabled goes back to Enabled; each change is reported through OnItemSelected.
class PanelItemGroup : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override;

    void SearchItemsAndAdd();
    void AddItem(PanelItemViewBase& item);
    void ClearItems();
    const std::vector<PanelItemViewBase*>& Items() const { return items_; }

    std::function<void(PanelItemViewBase&, bool)> OnItemSelected;

private:
    void OnItemClicked(PanelItemViewBase& clicked);

    std::vector<PanelItemViewBase*> items_;
    std::vector<engine::Subscription> clicks_;
    bool isAwaked_ = false;
};

} // namespace PVA::GUI
