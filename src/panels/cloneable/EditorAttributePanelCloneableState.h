#pragma once

#include "engine/reactive/Disposable.h"
#include "model/enums/Orientation.h"
#include "panels/states/EditorAttributePanelState.h"

#include <memory>
#include <vector>

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::GUI {

class CloneablePanelView;

// Makes a control cloneable or single, and sets the scroll direction of its container. A control
// with links to desktop plugins asks first, and the links go with the change.
class EditorAttributePanelCloneableState final : public EditorAttributePanelState {
public:
    using EditorAttributePanelState::EditorAttributePanelState;
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void OnResetAccepted() override;

    void OnCloneableChanged(bool multiple);
    void OnOrientationChanged(Core::Models::Orientation direction);
    // Vertical when the control, its parent, the parent's Scroll property or its Orientation is missing.
    Core::Models::Orientation GetParentPanelOrientationValue() const;
    // The control's gateways that carry a desktop route: external ones and context-menu ones.
    std::vector<std::shared_ptr<Network::GatewayParamItemWrapper>> ExternalLinks() const;
    CloneablePanelView* Panel() const { return rentedPanel_; }

private:
    void SetCloneableAttributeValue(bool multiple);
    void RemoveLinksThenSet(bool multiple);
    std::shared_ptr<Core::Models::IAttribute> ParentOrientation() const;

    CloneablePanelView* rentedPanel_ = nullptr;
    engine::Subscription redraw_;
};

} // namespace PVA::GUI
