#pragma once

#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"

#include <chrono>
#include <string>

namespace engine {

class Canvas;

// A headless scene for tests and tools: a manual clock, a scheduler, a scene of the given screen
// size with one root canvas ("Canvas", with a GraphicRaycaster), and helpers that step frames
// and inject pointers. Every helper runs whole frames, so input reaches handlers as it would live.
class SceneHarness {
public:
    static constexpr Duration kFrame = std::chrono::microseconds(16667);

    explicit SceneHarness(Vector2 screen = {1080, 1920}, float scaleFactor = 1);

    ManualClock& Clock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    Scene& GetScene() { return scene_; }
    SceneObject& RootCanvas() { return *canvasObject_; }
    Canvas& GetCanvas();

    // Advances the clock by `frame` and runs one scheduler frame, `frames` times.
    void Step(int frames = 1, Duration frame = kFrame);
    void PointerDown(Vector2 screen, int pointerId = 0);
    void PointerMove(Vector2 screen, int pointerId = 0);
    void PointerUp(Vector2 screen, int pointerId = 0);
    // Down, one frame, up, one frame.
    void Tap(Vector2 screen, int pointerId = 0);
    // Down, then `steps` moves in a straight line one frame apart, then up.
    void Drag(Vector2 from, Vector2 to, int steps = 10, int pointerId = 0);
    // Like Drag but leaves the pointer down at `to`.
    void DragAndHold(Vector2 from, Vector2 to, int steps = 10, int pointerId = 0);
    // SceneJson of the whole scene.
    std::string DumpJson(int indent = 2) const;

private:
    ManualClock clock_;
    Scheduler scheduler_{clock_};
    Scene scene_{scheduler_};
    SceneObject* canvasObject_ = nullptr;
};

} // namespace engine
