#pragma once

#include "model/contracts/IScreenHelper.h"

namespace PVA::GUI {

// The shared screen service of the view layer.
class ScreenHelper : public Core::Models::IScreenHelper {};

} // namespace PVA::GUI
