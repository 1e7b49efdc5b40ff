#pragma once

#include "engine/qt/QtPlatform.h"

namespace engine::qt::testing {

// The one offscreen QGuiApplication of the test process. It lives from before the first test
// to after the last one (a global test environment), not into static destruction, where Qt's
// own globals are already gone.
QtPlatform& TestPlatform();

// Set in the environment of a test process that runs on a real (virtual) X display.
inline constexpr const char* XvfbChildVariable = "PVA_XVFB_CHILD";

} // namespace engine::qt::testing
