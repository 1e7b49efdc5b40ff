/*
 * Counts two timers while the press lasts: the first holds back repeats, the second spaces them.
 */
#include "toolkit/gui/ButtonPressComponent.h"

#include "engine/scene/Scene.h"

#include <chrono>

namespace PVA::GUI {

void ButtonPressComponent::Update()
{
    if (!_pressed) {
        _delayTimer = 0;
        return;
    }
    const float frame = std::chrono::duration<float>(GetScene().GetScheduler().DeltaTime()).count();
    _delayTimer += frame;
    if (_delayTimer < DelayBeforeAction) {
        return;
    }
    _timer += frame;
    if (_timer >= FireEventIntervalInSec) {
        if (OnPressUpdated) {
            OnPressUpdated();
        }
        // Back to zero, not less one interval, so a long frame fires once.
        _timer = 0;
    }
}

} // namespace PVA::GUI
