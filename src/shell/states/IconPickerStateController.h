#pragma once

#include "foundation/states/StateController.h"

namespace PVA::GUI {

class IconPickerStateController : public Core::Controllers::StateController {
};

} // namespace PVA::GUI
