#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"

#include <functional>

namespace engine {
class Scene;
} // namespace engine

namespace PVA::GUI {

class IGuiScreenHelper;

// Polls the first touch every 50 ms on the scene's scheduler and reports how it moved.
class InputTaskService {
public:
    struct TaskData {
        // Disposing it stops the polling.
        engine::Subscription Disposer;
    };
    using Delta = std::function<void(engine::Vector2)>;

    InputTaskService(engine::Scene& scene, const IGuiScreenHelper& screen) : _scene(scene), _screen(screen) {}

    // Each poll calls delta(previous GUI position - current one); the other two callbacks, when
    // given, get the current screen and GUI positions first.
    TaskData StartTask(Delta deltaCallback, Delta screenPosCallback = nullptr, Delta guiPosCallback = nullptr);

    static constexpr int kIntervalMs = 50;

private:
    engine::Scene& _scene;
    const IGuiScreenHelper& _screen;
};

} // namespace PVA::GUI
