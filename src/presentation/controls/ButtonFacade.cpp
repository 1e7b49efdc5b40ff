#include "presentation/controls/ButtonFacade.h"

#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsModel.h"
#include "presentation/controls/TabsFacade.h"

namespace PVA::GUI {

std::shared_ptr<ControlFacade> ButtonFacade::GetFacadeToDrawGridOnSelect() const
{
    const auto tabs = std::dynamic_pointer_cast<TabsFacade>(Parent());
    if (!tabs) {
        return ControlFacade::GetFacadeToDrawGridOnSelect();
    }
    const auto model = std::dynamic_pointer_cast<Core::Models::TabsModel>(tabs->Control());
    const auto panel = model ? model->ChoosePanel(Control()) : nullptr;
    return panel ? ControlFacade::Of(*panel) : nullptr;
}

} // namespace PVA::GUI
