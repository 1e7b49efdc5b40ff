/*
 * Answers both queries straight from the scene's touch list, keeping no state between calls.
 */
#include "foundation/text/InputUtils.h"

namespace PVA::Core::Utils {

engine::Vector2 InputUtils::GetInputPosition(const engine::Scene& scene)
{
    const auto& touches = scene.Touches();
    return touches.empty() ? engine::Vector2{} : touches.front().position;
}

bool InputUtils::IsFingerDown(const engine::Scene& scene)
{
    return !scene.Touches().empty();
}

} // namespace PVA::Core::Utils
