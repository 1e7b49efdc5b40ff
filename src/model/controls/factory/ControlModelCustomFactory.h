#pragma once

#include "engine/container/Inject.h"
#include "model/controls/factory/ControlModelFactory.h"

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::Models {

class IControlsCloneController;

// Makes the control kind of each ControlType and attaches it: role, widget link, parent. A type
// it does not build gives an unattached DefaultControlModel and the error line
// "Control type {0} is not supported in ControlModel factory.".
class ControlModel::CustomFactory final : public ControlModel::Factory {
public:
    using Inject = engine::Inject<engine::Container&, IControlsCloneController*>;
    // The clone controller goes to the tabs and toggle-bar kinds.
    CustomFactory(engine::Container& container, IControlsCloneController* controlsCloneController)
        : container_(container), controlsCloneController_(controlsCloneController)
    {
    }

    std::shared_ptr<ControlModel> Create(ControlType type, const std::shared_ptr<IWidget>& widget,
                                         const std::shared_ptr<IEntityModel>& parent,
                                         PVA::Control::Dynamic::ControlRole role) override;
    // The container's validation hook: builds one DefaultControlModel and makes no control.
    void Validate();

private:
    // The kind for the type; null for a type that is not built.
    std::shared_ptr<ControlModel> MakeKind(ControlType type) const;

    engine::Container& container_;
    IControlsCloneController* controlsCloneController_;
};

} // namespace PVA::Core::Models
