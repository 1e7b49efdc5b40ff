/*
 * Restricts a page while its parent is a tabs control: it can then be neither moved nor resized on
 * its own.
 */
#include "model/controls/kinds/TabModel.h"

#include "model/contracts/IControlFacade.h"
#include "model/controls/kinds/TabsModel.h"

namespace PVA::Core::Models {

bool TabModel::InTabs() const
{
    return std::dynamic_pointer_cast<TabsModel>(ParentControl()) != nullptr;
}

bool TabModel::CanBeMoved() const
{
    return !InTabs() && ControlModel::CanBeMoved();
}

bool TabModel::CanBeResized() const
{
    return !InTabs() && ControlModel::CanBeResized();
}

bool TabModel::IsHidden() const
{
    const auto& facade = Facade();
    // Only an existing view that is not visible is answered here; otherwise the base class
    // decides.
    if (facade && facade->HasView() && !facade->IsViewVisible()) {
        return false;
    }
    return ControlModel::IsHidden();
}

} // namespace PVA::Core::Models
