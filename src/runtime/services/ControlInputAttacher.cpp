/*
 * Creates a trigger for a facade, wires its hooks to the facade's methods and returns a
 * subscription that ends it.
 */
#include "runtime/services/ControlInputAttacher.h"

#include "presentation/facades/ControlFacade.h"

#include <memory>

namespace PVA::GUI::Services {

engine::Subscription ControlInputAttacher::Attach(ControlFacade& facade) const
{
    auto trigger = std::make_shared<ControlEventInputTrigger>(scheduler_, settings_);
    trigger->Initialize(facade.Control(), facade.GetControlView(), &facade);
    trigger->SetHooks({{}, [&facade] { facade.OnClickUp(); }, [&facade] { facade.OnPointerPress(); },
                       [&facade] { facade.OnPointerBeginMove(); }, [&facade] { facade.OnPointerEndMove(); }});
    // The captured pointer is what keeps the trigger alive. The hooks refer to the facade
    // directly, so the subscription must end before the facade does.
    return engine::Subscription([trigger] { trigger->Dispose(); });
}

} // namespace PVA::GUI::Services
