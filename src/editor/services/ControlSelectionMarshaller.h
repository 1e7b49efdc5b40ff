#pragma once

#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

class ControlInputManager;

// Follows the editor machine: the control a state works on becomes the cached selection and its
// facade is selected through the selection registry; leaving the state deselects it; a tap in the
// multi-selection toggles both marks. Main thread only.
class ControlSelectionMarshaller : public engine::IInitializable, public engine::IDisposable {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Inject = engine::Inject<ControlInputManager&>;

    explicit ControlSelectionMarshaller(ControlInputManager& input) : input_(input) {}

    void Initialize() override;
    void Dispose() override { subscriptions_.clear(); }

    void SelectControl(const ControlPtr& model);
    void DeselectControl(const ControlPtr& model);
    void DeselectAll();

private:
    ControlInputManager& input_;
    std::vector<engine::Subscription> subscriptions_;
};

} // namespace PVA::Core::Services
