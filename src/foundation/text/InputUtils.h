#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Vector2.h"

namespace PVA::Core::Utils {

// The raw touches of the current frame.
class InputUtils {
public:
    // Screen position of the first touch; (0, 0) when no finger is down.
    static engine::Vector2 GetInputPosition(const engine::Scene& scene);
    static bool IsFingerDown(const engine::Scene& scene);
};

} // namespace PVA::Core::Utils
