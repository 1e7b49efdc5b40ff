#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"

namespace PVA::Core::Controllers {

// Shows the grid a selected control is placed on while it is selected, and hides it when the
// control is deselected. Listens from the container's initialise hook to its dispose hook.
class ControlGridLifeTimeController final : public engine::IInitializable, public engine::IDisposable {
public:
    void Initialize() override;
    void Dispose() override { selections_.Dispose(); }

private:
    engine::Subscription selections_;
};

} // namespace PVA::Core::Controllers
