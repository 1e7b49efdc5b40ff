/*
 * Keeps a grid's cell size in proportion to a container, which is Parent or else the owner. Awake
 * looks up container and grid, Recalculate sets the cells, and Update repeats that when the
 * container's size changes.
 */
#include "toolkit/gui/scalers/GuiComponentGridLayoutScaler.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

void GuiComponentGridLayoutScaler::RemapReferences(const engine::CloneMap& map)
{
    Parent = map.Map(Parent.Get());
}

void GuiComponentGridLayoutScaler::Awake()
{
    // Resolved once here, so a Parent assigned later is not picked up by this lookup.
    _transform = Parent ? Parent.Get() : &Owner();
    _layoutGroup = Owner().GetComponent<engine::GridLayoutGroup>();
}

engine::Vector2 GuiComponentGridLayoutScaler::ContainerSize() const
{
    const engine::SceneObject* container = _transform.Get();
    return container ? container->Transform().GetRect().Size() : engine::Vector2{0, 0};
}

void GuiComponentGridLayoutScaler::Recalculate()
{
    engine::GridLayoutGroup* grid = _layoutGroup.Get();
    // Stored even without a grid, so Update does not see the same change again on the next frame.
    _rectSize = ContainerSize();
    if (!grid) {
        return;
    }
    // Both settings are fractions: a 400 by 300 container with margin 0.1 and cell height 0.5
    // gives 360 and 150. Width then makes cells of 360 by 360, Both 360 by 150.
    const float width = _rectSize.x - _rectSize.x * WidthPercentMargin;
    const float height = _rectSize.y * HeightPercentForCell;
    switch (Direction) {
    case Core::Models::GSizeProp::Width:
        grid->SetCellSize({width, width});
        break;
    case Core::Models::GSizeProp::Height:
        grid->SetCellSize({height, height});
        break;
    case Core::Models::GSizeProp::Both:
        grid->SetCellSize({width, height});
        break;
    case Core::Models::GSizeProp::None:
        grid->SetCellSize({0, 0});
        break;
    }
}

void GuiComponentGridLayoutScaler::Update()
{
    // The limit is on the squared length, so it ignores changes shorter than 0.00001.
    if ((_rectSize - ContainerSize()).SqrMagnitude() >= 1e-10f) {
        Recalculate();
    }
}

} // namespace PVA::GUI
