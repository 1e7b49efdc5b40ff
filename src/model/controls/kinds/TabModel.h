#pragma once

#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

// One page of a tabs control: a panel that holds controls. Its tabs place and show it.
class TabModel final : public ControlModelOf<TabModel> {
public:
    TabModel() : ControlModelOf("", ControlType::Tab) {}
    TabModel(const TabModel&) = default;

    bool CanBeParent() const override { return true; }
    bool CanBeDeleted() const override { return false; }
    bool CanBeMoved() const override;
    bool CanBeResized() const override;
    bool IsHideOnDeleteInEditor() const override { return false; }
    // A page hidden only because another tab is selected does not count as hidden.
    bool IsHidden() const override;

private:
    bool InTabs() const;
};

} // namespace PVA::Core::Models
