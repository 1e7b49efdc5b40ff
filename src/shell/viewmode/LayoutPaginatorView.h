#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class PaginatorCurtainHandler;

// The strip above the tool bar: its pull handle at the top, below it a row of dots, one per
// visible widget, the current one lit.
class LayoutPaginatorView final : public engine::Component {
public:
    static constexpr float DotSizeDpi = 8;
    static constexpr float DotSpacingDpi = 8;
    // The handle's grip, and how far it is pulled to count.
    static constexpr float GripWidthDpi = 32;
    static constexpr float GripHeightDpi = 4;
    static constexpr float PullDistanceDpi = 48;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LayoutPaginatorView>(); }

    // The strip's height in pixels: the grip's band and the dots' row under it.
    static float Height();

    // Along the bottom of `layer`, `bottom` pixels up (the tool bar's height).
    static LayoutPaginatorView& Build(engine::Scene& scene, engine::SceneObject& layer, float bottom);

    engine::ObjectHandle DotContainer;
    engine::Handle<PaginatorCurtainHandler> Puller;

    // `count` dots, the one at `active` lit; none for fewer than two.
    void ShowDots(int count, int active, engine::Color lit, engine::Color dim);
    int DotCount() const;
};

} // namespace PVA::GUI
