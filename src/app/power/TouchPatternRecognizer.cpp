/*
 * Counts clicks while a repeating timer, alive between OnEnable and OnDisable, sets the count back
 * to zero; the click that completes the count spawns the template beside the owner.
 */
#include "app/power/TouchPatternRecognizer.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <chrono>

namespace PVA::Core::Services {

void TouchPatternRecognizer::OnEnable()
{
    counter_ = 0;
    const auto period = std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(PeriodSeconds));
    disposable_ = GetScene().GetScheduler().Every(period, [this] { counter_ = 0; }, engine::TimeKind::Unscaled);
}

void TouchPatternRecognizer::OnDisable() { disposable_.Dispose(); }

void TouchPatternRecognizer::OnPointerClick(engine::PointerEventData&)
{
    // counter_ holds the clicks before this one, so the tenth click finds 9, and 9 >= 10 - 1
    // holds.
    if (counter_ >= ClicksToReveal - 1) {
        GetScene().Instantiate(spawnOnFound_, Owner().Parent());
        GetScene().Destroy(*this);
        return;
    }
    ++counter_;
}

} // namespace PVA::Core::Services
