/*
 * Tests whether the current input position falls inside the component's own rectangle or that of a
 * listed object, reading the position afresh on each call.
 */
#include "toolkit/gui/input/UiInputPreventDeselectFor.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/InputUtils.h"

namespace PVA::GUI {

void UiInputPreventDeselectFor::RemapReferences(const engine::CloneMap& map)
{
    for (auto& object : _objects) {
        object = map.Map(object.Get());
    }
}

bool UiInputPreventDeselectFor::ShouldPreventDeselect() const
{
    const engine::Vector2 touch = Core::Utils::InputUtils::GetInputPosition(GetScene());
    if (Transform().ContainsScreenPoint(touch)) {
        return true;
    }
    for (const auto& handle : _objects) {
        // A handle that yields null is skipped, so an empty entry in the list does no harm.
        if (const auto* object = handle.Get(); object && object->Transform().ContainsScreenPoint(touch)) {
            return true;
        }
    }
    return false;
}

} // namespace PVA::GUI
