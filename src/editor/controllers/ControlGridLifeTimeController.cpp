/*
 * Forwards the selected flag of a selection event to the event's facade, which switches its grid
 * accordingly; an event without a facade is ignored.
 */
#include "editor/controllers/ControlGridLifeTimeController.h"

#include "model/events/ControlEvents.h"
#include "presentation/facades/ControlFacade.h"

namespace PVA::Core::Controllers {

void ControlGridLifeTimeController::Initialize()
{
    selections_ = Signals::ControlSelectedEvent::SubscribeToken([](const Signals::ControlSelectedEvent::SignalData& data) {
        if (data.Facade) {
            data.Facade->EnableGridOnSelect(data.Selected);
        }
    });
}

} // namespace PVA::Core::Controllers
