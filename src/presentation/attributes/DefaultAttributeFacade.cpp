/*
 * Gives the abstract base an empty Draw, so redraw signals end here.
 */
#include "presentation/attributes/DefaultAttributeFacade.h"

namespace PVA::GUI {

void DefaultAttributeFacade::Draw() {}

} // namespace PVA::GUI
