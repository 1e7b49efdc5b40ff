#pragma once

#include "toolkit/theme/ThemeEnums.h"

namespace PVA::GUI {

// No transition reports Transitioning: the state flips when an enter or exit starts.
enum class TransitionAnimationState { Entered = 0, Transitioning = 1, Exited = 2 };
enum class SlideTransitionOrigin { Left = 0, Right = 1, Top = 2, Bottom = 3 };

} // namespace PVA::GUI
