/*
 * Redraws the whole line, found through the control's facade; a missing control or a facade of
 * another kind is left alone.
 */
#include "presentation/attributes/ThicknessAttributeFacade.h"

#include "model/controls/ControlModel.h"
#include "presentation/controls/LineFacade.h"

namespace PVA::GUI {

void ThicknessAttributeFacade::Draw()
{
    const auto control = Control();
    if (const auto line = control ? std::dynamic_pointer_cast<LineFacade>(control->Facade()) : nullptr) {
        line->Draw(Core::Models::GridPropType::All);
    }
}

} // namespace PVA::GUI
