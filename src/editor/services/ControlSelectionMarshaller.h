#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// Follows the editor machine: the control a state works on becomes the cached selection and its
// facade is marked selected; leaving the state clears the mark; a tap in the multi-selection
// toggles both marks. A control in a radio-button group is never marked; a slave clone marks its
// master. Main thread only.
class ControlSelectionMarshaller : public engine::IInitializable, public engine::IDisposable {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;

    void Initialize() override;
    void Dispose() override { subscriptions_.clear(); }

    void SelectControl(const ControlPtr& model);
    void DeselectControl(const ControlPtr& model);

private:
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Core::Services
