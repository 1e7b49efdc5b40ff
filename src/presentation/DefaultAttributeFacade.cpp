/*
 * Supplies a Draw that does nothing, so calling it has no effect.
 */
#include "presentation/DefaultAttributeFacade.h"

namespace PVA::GUI {

void DefaultAttributeFacade::Draw() {}

} // namespace PVA::GUI
