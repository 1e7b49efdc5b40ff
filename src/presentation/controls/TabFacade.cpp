/*
 * Hands back the tab itself; the cast is there because a const method returns a mutable pointer.
 */
#include "presentation/controls/TabFacade.h"

namespace PVA::GUI {

std::shared_ptr<ControlFacade> TabFacade::GetFacadeToDrawGridOnSelect() const
{
    return std::const_pointer_cast<ControlFacade>(std::static_pointer_cast<const ControlFacade>(shared_from_this()));
}

} // namespace PVA::GUI
