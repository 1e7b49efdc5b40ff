/*
 * Sets up a stepper's model as a compound control that can hold children and lets them be
 * selected.
 */
#include "presentation/controls/StepperFacade.h"

#include "model/controls/ControlModel.h"

namespace PVA::GUI {

void StepperFacade::Initialize()
{
    ControlFacade::Initialize();
    Control()->IsCompound = true;
    Control()->SetCanBeParent(true);
    Control()->IsCompoundAllowSelectingChild = true;
}

} // namespace PVA::GUI
