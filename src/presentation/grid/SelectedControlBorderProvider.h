#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/pool/ViewObjectPool.h"

#include <memory>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ScreenHelper;
class SelectedControlBorderView;

// Lends the editor's selection frames from a small pool. Idle frames wait inactive under the pool
// base. Main thread only; published as Instance while it lives.
class SelectedControlBorderProvider : public Core::Controllers::Singleton<SelectedControlBorderProvider> {
public:
    // The frame's look; the theme's selection settings fill it in the app.
    struct Look {
        engine::Color color{0.31F, 0.765F, 0.969F, 1};
        engine::Vector2 circleSize{12, 12};
        engine::Vector2 resizeCircleSize{20, 20};
        engine::Vector2 touchAreaSize{48, 48};
        float frameWidth = 2;
    };
    static constexpr int PreparedBorders = 3;
    // The dark band along the frame and around its circles (the circles' own icon draws it too).
    static constexpr engine::Color ContrastColor{0.043F, 0.102F, 0.141F, 1};

    SelectedControlBorderProvider(engine::Scene& scene, Look look, const ScreenHelper* screen = nullptr);
    ~SelectedControlBorderProvider();

    const Look& GetLook() const { return look_; }
    // A frame over parent, filling it, active: in the selection layer of the view layer above
    // parent (so it draws above every control), or under parent when no view layer holds it.
    SelectedControlBorderView& Get(engine::SceneObject& parent);
    // Back under the pool base, its resize listener removed, inactive.
    void Return(SelectedControlBorderView& view);

private:
    Look look_;
    const ScreenHelper* screen_;
    engine::ObjectHandle poolBase_;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<SelectedControlBorderView>> pool_;
};

} // namespace PVA::GUI
