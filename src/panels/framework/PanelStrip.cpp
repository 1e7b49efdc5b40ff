#include "panels/framework/PanelStrip.h"

#include "engine/scene/ContentSizeFitter.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"
#include "panels/framework/PanelViewParts.h"
#include "shell/GuiRect.h"

#include <cmath>

namespace PVA::GUI {

void PanelStrip::Build(engine::Scene& scene, engine::SceneObject& parent)
{
    viewport_ = &PanelViewParts::Stretch(scene, "Strip", parent);
    viewport_->AddComponent<engine::RectMask2D>();
    // A clear graphic, so a drag anywhere in the strip scrolls it.
    PanelViewParts::Fill(*viewport_, {0, 0, 0, 0});
    scroll_ = &viewport_->AddComponent<engine::ScrollRect>();
    scroll_->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    content_ = &GuiRect::Create(scene, "Content", *viewport_, {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    grid_ = &content_->AddComponent<engine::GridLayoutGroup>();
    auto& fitter = content_->AddComponent<engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    fitter.SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll_->SetContent(content_);
    scroll_->SetViewport(viewport_);
}

void PanelStrip::Layout(bool landscape, int lines, engine::Vector2 cell, engine::Vector2 spacing, bool exchangeInLandscape)
{
    using Grid = engine::GridLayoutGroup;
    grid_->SetCellSize(landscape && exchangeInLandscape ? engine::Vector2{cell.y, cell.x} : cell);
    grid_->SetSpacing(spacing);
    grid_->SetStartCorner(Grid::Corner::UpperLeft);
    grid_->SetStartAxis(landscape ? Grid::Axis::Vertical : Grid::Axis::Horizontal);
    grid_->SetConstraint(landscape ? Grid::Constraint::FixedColumnCount : Grid::Constraint::FixedRowCount);
    grid_->SetConstraintCount(lines);
    scroll_->SetHorizontal(!landscape);
    scroll_->SetVertical(landscape);
    content_->Transform().SetAnchoredPosition({0, 0});
}

void PanelStrip::Inset(const engine::RectOffset& margin) { PanelViewParts::Inset(*viewport_, margin); }

engine::Vector2 PanelStrip::SpacingForWholeTiles(bool landscape, engine::Vector2 cell, engine::Vector2 spacing, int tilesAlong) const
{
    const auto rect = viewport_->Transform().GetRect();
    const float length = landscape ? rect.height : rect.width;
    const float tile = landscape ? cell.y : cell.x;
    const float gap = landscape ? spacing.y : spacing.x;
    const int fit = tile + gap > 0 ? static_cast<int>(std::floor((length + gap) / (tile + gap))) : 0;
    if (fit < 2 || fit >= tilesAlong) {
        return spacing;
    }
    const float spread = (length - static_cast<float>(fit) * tile) / static_cast<float>(fit - 1);
    return landscape ? engine::Vector2{spacing.x, spread} : engine::Vector2{spread, spacing.y};
}

void PanelStrip::ResetScroll() { content_->Transform().SetAnchoredPosition({0, 0}); }

} // namespace PVA::GUI
