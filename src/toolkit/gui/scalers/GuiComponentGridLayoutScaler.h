/*
 * Declares a component that sizes a grid's cells through Recalculate. OnEnable calls it directly,
 * and Awake and Update are the other engine hooks it overrides. A clone is a copy whose Parent
 * still names the source's object until RemapReferences runs.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"
#include "model/enums/GSizeProp.h"

namespace engine {
class GridLayoutGroup;
} // namespace engine

namespace PVA::GUI {

// Sizes the cells of the grid on its object to its container (or to Parent), again whenever the
// container's size changes.
class GuiComponentGridLayoutScaler : public engine::Component {
public:
    GuiComponentGridLayoutScaler() = default;
    // Leaves out _transform, _layoutGroup and _rectSize, so a clone starts with their defaults
    // instead of the source's objects and last size.
    GuiComponentGridLayoutScaler(const GuiComponentGridLayoutScaler& other)
        : engine::Component(other), Direction(other.Direction), WidthPercentMargin(other.WidthPercentMargin),
          HeightPercentForCell(other.HeightPercentForCell), Parent(other.Parent)
    {
    }
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<GuiComponentGridLayoutScaler>(*this);
    }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;
    // Runs on each enable, so the cells do not have to wait for Update.
    void OnEnable() override { Recalculate(); }
    void Update() override;

    void Recalculate();

    Core::Models::GSizeProp Direction = Core::Models::GSizeProp::None;
    float WidthPercentMargin = 0.08f;
    float HeightPercentForCell = 0;
    engine::ObjectHandle Parent;

private:
    engine::Vector2 ContainerSize() const;

    engine::ObjectHandle _transform;
    engine::Handle<engine::GridLayoutGroup> _layoutGroup;
    engine::Vector2 _rectSize;
};

} // namespace PVA::GUI
