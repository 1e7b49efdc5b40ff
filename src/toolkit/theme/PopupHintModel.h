#pragma once

#include "toolkit/theme/PopupHintSettingsInstaller.h"

namespace PVA::GUI {

// The hint to show: the authored setting with its title filled in for the attribute it is about.
struct PopupHintModel : PopupHintSettingsInstaller::HintSetting {};

} // namespace PVA::GUI
