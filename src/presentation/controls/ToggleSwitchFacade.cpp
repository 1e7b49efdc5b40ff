#include "presentation/controls/ToggleSwitchFacade.h"

#include "model/controls/kinds/ToggleSwitchModel.h"

namespace PVA::GUI {

std::shared_ptr<Core::Models::ToggleSwitchModel> ToggleSwitchFacade::ToggleSwitchModel() const
{
    return std::dynamic_pointer_cast<Core::Models::ToggleSwitchModel>(Control());
}

} // namespace PVA::GUI
