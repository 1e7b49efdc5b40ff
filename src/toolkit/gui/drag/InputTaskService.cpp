/*
 * Turns a repeating scheduler job into movement steps: the position is sampled once when the task
 * starts, and each tick then compares the current GUI position with the last one.
 */
#include "toolkit/gui/drag/InputTaskService.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/text/InputUtils.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"

#include <chrono>
#include <memory>

namespace PVA::GUI {

InputTaskService::TaskData InputTaskService::StartTask(Delta deltaCallback, Delta screenPosCallback, Delta guiPosCallback)
{
    // The shared pointer lets the poll, and any copy of it, update one last position.
    auto previous = std::make_shared<engine::Vector2>(_screen.ScreenPosToGui(Core::Utils::InputUtils::GetInputPosition(_scene)));
    auto poll = [this, previous, delta = std::move(deltaCallback), screenPos = std::move(screenPosCallback),
                 guiPos = std::move(guiPosCallback)] {
        const engine::Vector2 screen = Core::Utils::InputUtils::GetInputPosition(_scene);
        const engine::Vector2 gui = _screen.ScreenPosToGui(screen);
        if (screenPos) {
            screenPos(screen);
        }
        if (guiPos) {
            guiPos(gui);
        }
        // With y up, going from y 100 to 88 gives +12, so a downward move is positive.
        const engine::Vector2 moved = *previous - gui;
        *previous = gui;
        if (delta) {
            delta(moved);
        }
    };
    return {_scene.GetScheduler().Every(std::chrono::milliseconds(kIntervalMs), std::move(poll))};
}

} // namespace PVA::GUI
