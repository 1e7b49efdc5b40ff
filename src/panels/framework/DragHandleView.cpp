/*
 * Builds a small grid of dots on a transparent square and styles it from the theme. Create makes
 * the square, the grid and the dots, and Layout then applies sizes, padding, spacing and colour.
 * Layout runs on waking and again at the end of Create, so it has to cope with a grid or dots that
 * are not there yet.
 */
#include "panels/framework/DragHandleView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "toolkit/theme/PanelsUiSettings.h"

namespace PVA::GUI {

DragHandleView& DragHandleView::Create(engine::Scene& scene, engine::SceneObject& parent)
{
    auto& grip = PanelViewParts::Box(scene, "DragHandle", parent);
    // A clear ground that takes the press, for a drag handle put on the grip.
    PanelViewParts::Fill(grip, {0, 0, 0, 0});
    auto& view = grip.AddComponent<DragHandleView>();
    auto& grid = grip.AddComponent<engine::GridLayoutGroup>();
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(DotColumns);
    grid.SetChildAlignment(engine::TextAnchor::MiddleCenter);
    view._grid = grid;
    // Two columns by three rows make six dots. The grid fixes only the column count, so the three
    // rows follow from the number of dots.
    for (int dot = 0; dot < DotColumns * DotRows; ++dot) {
        auto& image = PanelViewParts::Fill(scene.CreateObject("Dot", &grip), {1, 1, 1, 1});
        // The dots only show.
        image.SetRaycastTarget(false);
        view._dots.emplace_back(image);
    }
    // Woken already when made under an active parent: laid out again now that it has its dots.
    view.Layout();
    return view;
}

// Points the copy's handles at its own grid and dots. Without this, Layout on the copy would
// restyle the original's parts.
void DragHandleView::RemapReferences(const engine::CloneMap& map)
{
    _grid = map.MapComponent(_grid.Get());
    for (auto& dot : _dots) {
        dot = map.MapComponent(dot.Get());
    }
}

void DragHandleView::Layout()
{
    const auto* theme = PanelsUiSettings::Instance();
    // Without a theme the grip keeps the sizes and colours it already has.
    if (theme == nullptr) {
        return;
    }
    const auto size = theme->GetDragHandleSize();
    Transform().SetSizeDelta({size.width, size.height});
    if (auto* grid = _grid.Get()) {
        grid->SetPadding(theme->GetDragHandlePadding());
        const auto dot = theme->GetDragHandleDotsSize();
        grid->SetCellSize({dot.width, dot.height});
        grid->SetSpacing(theme->GetDragHandleDotsSpacing());
    }
    for (const auto& dot : _dots) {
        if (auto* image = dot.Get()) {
            image->SetColor(theme->GetDragHandleDotsColor());
        }
    }
}

} // namespace PVA::GUI
