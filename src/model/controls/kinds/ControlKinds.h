#pragma once

// Every control kind, for the control factory. By ControlType:
//   None (0)                   DefaultControlModel        model/controls/DefaultControlModel.h
//   MainPanel (1)              MainPanelModel
//   Panel (2)                  PanelModel
//   Button (4)                 ButtonModel
//   Label (5)                  LabelModel
//   ProgressBar (13)           ProgressBarModel
//   BarGraph (14)              BarGraphModel
//   Slider (15)                SliderModel
//   Checkbox (16)              CheckboxModel
//   Radiobutton (17)           RadiobuttonModel
//   InputField (18)            InputFieldModel
//   Toggle (19)                ToggleModel (takes its type; Toggle by default)
//   Switch (21)                SwitchModel
//   RadioButtonGroup (22)      RadioButtonGroupModel
//   ToggleSwitch (23)          ToggleSwitchModel
//   KeyboardInputEmulator (24) KeyboardInputEmulatorModel
//   TouchpadInputEmulator (25) TouchpadInputEmulatorModel
//   Tabs (26)                  TabsModel(ControlsCloneController*)
//   Tab (27)                   TabModel
//   ToggleBar (28)             ToggleBarModel(ControlsCloneController*)
//   Stepper (29)               StepperModel
//   Line (30)                  LineModel
// Every kind is made with ControlModel::Make<Kind>(...) and has an empty uid.

#include "model/controls/DefaultControlModel.h"
#include "model/controls/kinds/BarGraphModel.h"
#include "model/controls/kinds/ButtonModel.h"
#include "model/controls/kinds/CheckboxModel.h"
#include "model/controls/kinds/InputFieldModel.h"
#include "model/controls/kinds/KeyboardInputEmulatorModel.h"
#include "model/controls/kinds/LabelModel.h"
#include "model/controls/kinds/LineModel.h"
#include "model/controls/kinds/MainPanelModel.h"
#include "model/controls/kinds/PanelModel.h"
#include "model/controls/kinds/ProgressBarModel.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "model/controls/kinds/SliderModel.h"
#include "model/controls/kinds/StepperModel.h"
#include "model/controls/kinds/SwitchModel.h"
#include "model/controls/kinds/TabModel.h"
#include "model/controls/kinds/TabsModel.h"
#include "model/controls/kinds/ToggleBarModel.h"
#include "model/controls/kinds/ToggleModel.h"
#include "model/controls/kinds/ToggleSwitchModel.h"
#include "model/controls/kinds/TouchpadInputEmulatorModel.h"
