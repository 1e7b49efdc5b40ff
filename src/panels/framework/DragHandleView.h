#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// The grip drawn as a grid of dots, sized and coloured by the theme when it wakes.
class DragHandleView : public engine::Component {
public:
    // Columns and rows of the dots that Create makes.
    static constexpr int DotColumns = 2;
    static constexpr int DotRows = 3;

    // A new grip under the parent, centred in it, that takes presses over its whole square.
    static DragHandleView& Create(engine::Scene& scene, engine::SceneObject& parent);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragHandleView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { Layout(); }

    engine::Handle<engine::GridLayoutGroup> _grid;
    std::vector<engine::Handle<engine::Image>> _dots;

private:
    void Layout();
};

} // namespace PVA::GUI
